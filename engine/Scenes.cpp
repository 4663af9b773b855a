/*
 * Keeps scene builders by name and splits a switch in two: a checked request, then a later swap of
 * nodes.
 */
#include "engine/Scenes.h"

#include "engine/Engine.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

void SceneManager::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    LogError("SceneManager: no scene '{}'", name);
    return;
  }
  pending_ = std::string(name);
}

void SceneManager::ApplyPendingLoad(Engine& engine) {
  if (pending_.empty()) return;
  // Emptying pending_ first lets a LoadScene made during the teardown or by the builder survive
  // for the next call.
  const std::string name = std::move(pending_);
  pending_.clear();
  engine.world.DestroyNonPersistent();
  active_ = name;
  LogInfo("Scene loaded: {}", name);
  builders_.find(name)->second(engine);
}

}  // namespace engine
