#pragma once
// A booster stock changed: the type and its paid stock (listeners re-read both stocks).
#include "content/BoosterType.h"
#include "engine/EventHub.h"
#include "engine/Service.h"

namespace game {

struct BoosterEvents : engine::Service<BoosterEvents> {
  engine::EventHub<BoosterType, int> BoosterAmountChanged;
};

}  // namespace game
