#pragma once
// Environment style notifications: an item unlocked, and a new selection (with the id).
#include "engine/EventHub.h"
#include "engine/Service.h"

namespace game {

struct EnvironmentEvents : engine::Service<EnvironmentEvents> {
  engine::EventHub<int> Unlock;
  engine::EventHub<int> Change;
};

}  // namespace game
