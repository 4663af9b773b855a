/*
 * Turns a function kind into its name by using the enum value as an array index, so names must
 * stay in enum order without gaps.
 */
#include "economy/FunctionType.h"

#include <array>

namespace game {

std::optional<const char*> FunctionTypeName(FunctionType type) {
  static constexpr std::array<const char*, 19> kNames = {
      "None",    "Hint",     "Recall",    "Random",          "TimeFreeze", "RemoveItems", "AddContainer",
      "Smash",   "Swap",     "Bomb",      "Magnet",          "ViewZoom",   "ExtraSpeed",  "ScoreMultiplier",
      "Refresh", "Movement", "ExtraHole", "DoubleContainer", "MagicStick"};
  const auto index = static_cast<int32_t>(type);
  // Smash is 7 and finds the eighth entry; 19 or -1 gives no name.
  if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return std::nullopt;
  return kNames[static_cast<size_t>(index)];
}

}  // namespace game
