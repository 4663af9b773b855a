#pragma once
// The diamond balance changed; carries the new balance.
#include "engine/EventHub.h"

namespace game {

struct DiamondEvents {
  static inline engine::EventHub<int> DiamondChanged;
};

}  // namespace game
