/*
 * Each hub is a function-local static, built on its first call, so senders and listeners share one
 * instance.
 */
#include "content/ChallengeLevelEvents.h"

namespace game {

engine::EventHub<ChallengeLevelType, int>& ChallengeLevelEvents::CompleteLevel() {
  static engine::EventHub<ChallengeLevelType, int> hub;
  return hub;
}

engine::EventHub<ChallengeLevelType, int>& ChallengeLevelEvents::UnlockLevel() {
  static engine::EventHub<ChallengeLevelType, int> hub;
  return hub;
}

}  // namespace game
