#pragma once
// Notifications of the challenge tracks: a level completed, a level unlocked (track, level).
#include "content/ChallengeLevelType.h"
#include "engine/EventHub.h"

namespace game {

class ChallengeLevelEvents {
 public:
  static engine::EventHub<ChallengeLevelType, int>& CompleteLevel();
  static engine::EventHub<ChallengeLevelType, int>& UnlockLevel();
  static void SendCompleteLevelEvent(ChallengeLevelType type, int level) { CompleteLevel().Send(type, level); }
  static void SendUnlockLevelEvent(ChallengeLevelType type, int level) { UnlockLevel().Send(type, level); }
};

}  // namespace game
