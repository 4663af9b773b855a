#pragma once
// The coin balance changed; carries the new balance.
#include "engine/EventHub.h"
#include "engine/Service.h"

namespace game {

struct CoinEvents : engine::Service<CoinEvents> {
  engine::EventHub<int> CoinChanged;
};

}  // namespace game
