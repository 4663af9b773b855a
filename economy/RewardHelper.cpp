/*
 * Maps prize kinds to granted functions with a switch, and to printable names with a table indexed
 * by the enum value.
 */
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

std::string_view RewardHelper::TypeName(RewardType type) {
  // The entries must follow the values of RewardType without gaps: MagicStick = 24 reads the 25th.
  // A new last kind needs an entry here and a raised kLastRewardType, which bounds the index.
  static constexpr std::string_view kNames[] = {
      "None",      "Coin",     "Diamond",     "Star",       "Container",   "Hint",
      "Undo",      "Shuffle",  "SwitchImage", "TimeFreeze", "RemoveItems", "Smash",
      "Swap",      "Bomb",     "Magnet",      "ViewZoom",   "ExtraSpeed",  "ScoreMultiplier",
      "Refresh",   "Movement", "RoleSkin",    "Exp",        "ExtraHole",   "DoubleContainer",
      "MagicStick"};
  const auto index = static_cast<int32_t>(type);
  return index >= 0 && index <= kLastRewardType ? kNames[index] : "Unknown";
}

}  // namespace game
