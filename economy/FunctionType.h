#pragma once
// The in-level function kinds. Shared by the reward vocabulary and the function inventory; the
// values are saved and authored, so they never change.
#include <cstdint>
#include <optional>

namespace game {

enum class FunctionType : int32_t {
  None = 0,
  Hint = 1,
  Recall = 2,
  Random = 3,
  TimeFreeze = 4,
  RemoveItems = 5,
  AddContainer = 6,
  Smash = 7,
  Swap = 8,
  Bomb = 9,
  Magnet = 10,
  ViewZoom = 11,
  ExtraSpeed = 12,
  ScoreMultiplier = 13,
  Refresh = 14,
  Movement = 15,
  ExtraHole = 16,
  DoubleContainer = 17,
  MagicStick = 18,
};

// The member name ("Smash"); none for a value outside the enumeration.
std::optional<const char*> FunctionTypeName(FunctionType type);

}  // namespace game
