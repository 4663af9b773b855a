#pragma once
// Notifications of the challenge tracks: a level completed, a level unlocked (track, level).
#include "content/ChallengeLevelType.h"
#include "engine/EventHub.h"
#include "engine/Service.h"

namespace game {

struct ChallengeLevelEvents : engine::Service<ChallengeLevelEvents> {
  engine::EventHub<ChallengeLevelType, int> CompleteLevel;
  engine::EventHub<ChallengeLevelType, int> UnlockLevel;
  static void SendCompleteLevelEvent(ChallengeLevelType type, int level) { Instance().CompleteLevel.Send(type, level); }
  static void SendUnlockLevelEvent(ChallengeLevelType type, int level) { Instance().UnlockLevel.Send(type, level); }
};

}  // namespace game
