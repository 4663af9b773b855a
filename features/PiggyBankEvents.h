#pragma once
// The piggy bank's amount changed; carries the amount after the change.
#include "engine/EventHub.h"

namespace game {

struct PiggyBankEvents {
  static inline engine::EventHub<int> PiggyBankCoinChanged;
};

}  // namespace game
