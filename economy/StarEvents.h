#pragma once
// The star balance changed; carries the new balance.
#include "engine/EventHub.h"

namespace game {

struct StarEvents {
  static inline engine::EventHub<int> StarChanged;
};

}  // namespace game
