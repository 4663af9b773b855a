#pragma once
// Lives notifications: the new count, and whether an unlimited period runs.
#include "engine/EventHub.h"
#include "engine/Service.h"

namespace game {

struct HealthEvents : engine::Service<HealthEvents> {
  engine::EventHub<int> HealthChanged;
  engine::EventHub<bool> InfinityHealthChanged;
};

}  // namespace game
