#pragma once
// Prize kinds of the reward features. Coins, diamonds and four functions are granted; the other
// kinds exist in authored data and grant nothing. The values are authored, so they never change.
#include <cstdint>

namespace game {

enum class RewardType : int32_t {
  None = 0,
  Coin = 1,
  Diamond = 2,
  Star = 3,
  Container = 4,
  Hint = 5,
  Undo = 6,
  Shuffle = 7,
  SwitchImage = 8,
  TimeFreeze = 9,
  RemoveItems = 10,
  Smash = 11,
  Swap = 12,
  Bomb = 13,
  Magnet = 14,
  ViewZoom = 15,
  ExtraSpeed = 16,
  ScoreMultiplier = 17,
  Refresh = 18,
  Movement = 19,
  RoleSkin = 20,
  Exp = 21,
  ExtraHole = 22,
  DoubleContainer = 23,
  MagicStick = 24,
};

inline constexpr int32_t kLastRewardType = static_cast<int32_t>(RewardType::MagicStick);

}  // namespace game
