#pragma once
// Lives notifications: the new count, and whether an unlimited period runs.
#include "engine/EventHub.h"

namespace game {

struct HealthEvents {
  static inline engine::EventHub<int> HealthChanged;
  static inline engine::EventHub<bool> InfinityHealthChanged;
};

}  // namespace game
