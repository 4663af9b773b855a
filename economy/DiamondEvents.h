#pragma once
// The diamond balance changed; carries the new balance.
#include "engine/EventHub.h"
#include "engine/Service.h"

namespace game {

struct DiamondEvents : engine::Service<DiamondEvents> {
  engine::EventHub<int> DiamondChanged;
};

}  // namespace game
