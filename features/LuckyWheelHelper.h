#pragma once
// The lucky wheel's rules: one free spin refilled once each local calendar day, at the first
// start of the day or when the day turns during a run (a clock set back before the last refill
// gives none), spins by video (up to a daily limit when the record sets one), and the weighted
// draw of a slot.
#include <cstdint>
#include <optional>
#include <vector>

#include "features/LuckyWheelSettings.h"

namespace engine {
class Random;
}

namespace game {

class LuckyWheelHelper {
 public:
  static bool IsExistFreeCount();
  // Whether the refill at `now` is due after one at `last` (0: never refilled).
  static bool IsRefillDue(int64_t last, int64_t now);
  // Refills when due: one free spin (they do not accumulate) and no video spins watched yet.
  // Answers whether it refilled.
  static bool CheckDailyRefill();
  // Spins videos can still buy today; none for no limit.
  static std::optional<int> VideoSpinsLeft(const LuckyWheelSettings& settings);
  static bool CanSpinByVideo(const LuckyWheelSettings& settings);
  // A slot index drawn by weight; uniform when every weight is equal. None for a wheel without
  // a slot that can land.
  static std::optional<int> DrawSlot(const std::vector<LuckyWheelSlot>& slots, engine::Random& random);
};

}  // namespace game
