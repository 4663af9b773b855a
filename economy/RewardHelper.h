#pragma once
// Rules over prize kinds.
#include <optional>

#include "economy/FunctionType.h"
#include "economy/RewardType.h"

namespace game {

class RewardHelper {
 public:
  // The function a prize grants, matched by name (the two enumerations number their members
  // differently); none for every kind that is not a granted function.
  static std::optional<FunctionType> GetFunctionType(RewardType type);
};

}  // namespace game
