#pragma once
// The coin balance changed; carries the new balance.
#include "engine/EventHub.h"

namespace game {

struct CoinEvents {
  static inline engine::EventHub<int> CoinChanged;
};

}  // namespace game
