#pragma once
// The star balance changed; carries the new balance.
#include "engine/EventHub.h"
#include "engine/Service.h"

namespace game {

struct StarEvents : engine::Service<StarEvents> {
  engine::EventHub<int> StarChanged;
};

}  // namespace game
