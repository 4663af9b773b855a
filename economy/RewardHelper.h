#pragma once
// Rules over prize kinds.
#include <optional>
#include <string_view>

#include "economy/FunctionType.h"
#include "economy/RewardType.h"

namespace game {

class RewardHelper {
 public:
  // The function a prize grants, matched by name (the two enumerations number their members
  // differently); none for every kind that is not a granted function.
  static std::optional<FunctionType> GetFunctionType(RewardType type);
  // The member name ("Coin", "MagicStick"); "Unknown" for a value outside the enumeration.
  static std::string_view TypeName(RewardType type);
};

}  // namespace game
