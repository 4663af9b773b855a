/*
 * Keeps builders by name and splits a scene change in two: LoadScene stores a checked name, and
 * ApplyPendingLoad later clears the world and runs that builder.
 */
#include "engine/Scenes.h"

#include "engine/Engine.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) { _builders[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) const { return _builders.find(name) != _builders.end(); }

void SceneManager::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    LogError("SceneManager: no scene '{}'", name);
    return;
  }
  _pending = std::string(name);
}

void SceneManager::ApplyPendingLoad(Engine& engine) {
  if (_pending.empty()) return;
  const std::string name = std::move(_pending);
  // Emptied before the builder runs, so a LoadScene made inside it stays pending.
  _pending.clear();
  engine.world.DestroyNonPersistent();
  _active = name;
  LogInfo("Scene loaded: {}", name);
  _builders.find(name)->second(engine);
}

}  // namespace engine
