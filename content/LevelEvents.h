#pragma once
// Notifications of the level catalogue.
#include "engine/EventHub.h"
#include "engine/Service.h"

namespace game {

struct LevelEvents : engine::Service<LevelEvents> {
  // A campaign level was completed (its number).
  engine::EventHub<int> LevelComplete;
  static void SendLevelCompleteEvent(int level) { Instance().LevelComplete.Send(level); }
};

}  // namespace game
