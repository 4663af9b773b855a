#pragma once
// The piggy bank's amount changed; carries the amount after the change.
#include "engine/EventHub.h"
#include "engine/Service.h"

namespace game {

struct PiggyBankEvents : engine::Service<PiggyBankEvents> {
  engine::EventHub<int> PiggyBankCoinChanged;
};

}  // namespace game
