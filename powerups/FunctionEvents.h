#pragma once
// A function stock changed: the kind and its new stock.
#include "economy/FunctionType.h"
#include "engine/EventHub.h"
#include "engine/Service.h"

namespace game {

struct FunctionEvents : engine::Service<FunctionEvents> {
  engine::EventHub<FunctionType, int> FunctionAmountChanged;
};

}  // namespace game
