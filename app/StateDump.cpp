#include "app/StateDump.h"

#include "board/BaseContainer.h"
#include "board/ContainerLayer.h"
#include "board/ContainerLock.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "engine/Engine.h"
#include "flow/GameManager.h"
#include "flow/OpenPanels.h"

namespace app {

using nlohmann::ordered_json;

namespace {

ordered_json LayerIds(const game::ContainerLayer& layer) {
  ordered_json ids = ordered_json::array();
  for (int slot = 0; slot < layer.Capacity(); ++slot) {
    const game::Item* item = layer.GetItemByIndex(slot);
    ids.push_back(item != nullptr ? item->ItemId() : 0);
  }
  return ids;
}

ordered_json Container(const game::BaseContainer& c) {
  ordered_json layers = ordered_json::array();
  for (const game::ContainerLayer* layer : c.ContainerLayerList()) layers.push_back(LayerIds(*layer));
  ordered_json queue = ordered_json::array();
  for (const game::ItemsInLayer& waiting : c.WaitItemsInLayerList()) queue.push_back(waiting.items);
  const engine::Vec3 p = c.GetNode().Position();
  const game::ContainerLock* lock = c.GetContainerLock();
  return {{"index", c.Index()},
          {"row", c.CurrentPoint().row},
          {"column", c.CurrentPoint().column},
          {"type", static_cast<int>(c.Type())},
          {"moveType", static_cast<int>(c.MoveType())},
          {"unlocked", c.IsUnlocked()},
          {"position", {p.x, p.y}},
          {"layers", layers},
          {"queue", queue},
          {"lock", lock != nullptr && !c.IsUnlocked() ? ordered_json(lock->RemainUnlockCount()) : ordered_json()}};
}

// How the attempt ended: "passed", the fail reason, or null while it runs.
ordered_json Ended(const game::GameManager* flow) {
  if (flow == nullptr) return {};
  if (flow->GetStatus() == game::GameStatus::LevelPassed) return "passed";
  if (flow->GetStatus() == game::GameStatus::LevelFailed) return game::ToString(flow->LastLevelFailReason());
  return {};
}

ordered_json Prefs(const engine::PreferenceStore& prefs) {
  ordered_json all = ordered_json::object();
  for (const auto& entry : prefs.All()) std::visit([&](const auto& v) { all[entry.key] = v; }, entry.value);
  return all;
}

}  // namespace

std::string JsonText(const ordered_json& json) {
  return json.dump(1, ' ', false, ordered_json::error_handler_t::replace);
}

ordered_json BuildStateDump(engine::Engine& engine, const game::GameManager* flow) {
  ordered_json j;
  j["frame"] = engine.time.frameCount;
  j["scene"] = engine.scenes.ActiveScene();
  const game::GameLevelManager* levels = game::GameLevelManager::TryInstance();
  const game::GoodsSortLevel* board = levels != nullptr ? levels->CurrentLevelModel() : nullptr;
  j["levelStatus"] = board != nullptr ? game::ToString(board->LevelStatus()) : "Initializing";
  j["countdown"] = board != nullptr ? board->Countdown() : 0;
  j["totalTime"] = board != nullptr ? board->TotalTime() : 0;
  j["starCount"] = board != nullptr ? board->StarCount() : 0;
  j["showStarCount"] = board != nullptr ? board->ShowStarCount() : 0;
  j["comboCount"] = board != nullptr ? board->ComboCount() : 0;
  j["comboCountdown"] = board != nullptr ? board->ComboCountdown() : 0.0f;
  j["isTimeFreeze"] = board != nullptr && board->IsTimeFreeze();
  j["ended"] = Ended(flow);
  ordered_json containers = ordered_json::array();
  if (board != nullptr)
    for (const game::BaseContainer* c : board->IdleContainerList()) containers.push_back(Container(*c));
  j["containers"] = containers;
  j["gameStatus"] = game::ToString(flow != nullptr ? flow->GetStatus() : game::GameStatus::Idle);
  j["prefs"] = Prefs(engine.prefs);
  j["panels"] = game::OpenPanels::Names(engine);
  j["buttons"] = game::OpenPanels::PressableButtons(engine);
  return j;
}

}  // namespace app
