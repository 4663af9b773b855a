#include "economy/RewardHelper.h"

namespace game {

std::optional<FunctionType> RewardHelper::GetFunctionType(RewardType type) {
  switch (type) {
    case RewardType::TimeFreeze: return FunctionType::TimeFreeze;
    case RewardType::Smash: return FunctionType::Smash;
    case RewardType::Refresh: return FunctionType::Refresh;
    case RewardType::MagicStick: return FunctionType::MagicStick;
    default: return std::nullopt;
  }
}

}  // namespace game
