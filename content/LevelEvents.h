#pragma once
// Notifications of the level catalogue.
#include "engine/EventHub.h"

namespace game {

class LevelEvents {
 public:
  // A campaign level was completed (its number).
  static engine::EventHub<int>& LevelComplete();
  static void SendLevelCompleteEvent(int level) { LevelComplete().Send(level); }
};

}  // namespace game
