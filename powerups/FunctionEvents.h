#pragma once
// A function stock changed: the kind and its new stock. The hint and recall buttons were
// switched on or off in the settings.
#include "economy/FunctionType.h"
#include "engine/EventHub.h"
#include "engine/Service.h"

namespace game {

struct FunctionEvents : engine::Service<FunctionEvents> {
  engine::EventHub<FunctionType, int> FunctionAmountChanged;
  engine::EventHub<bool> AssistFunctionsSwitched;
};

}  // namespace game
