#pragma once
// A function stock changed: the kind and its new stock.
#include "economy/FunctionType.h"
#include "engine/EventHub.h"

namespace game {

struct FunctionEvents {
  static inline engine::EventHub<FunctionType, int> FunctionAmountChanged;
};

}  // namespace game
