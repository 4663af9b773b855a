#pragma once
// Saved lucky-wheel state. Every call reads or writes the preference store.
#include <cstdint>

namespace game {

class LuckyWheelDataManager {
 public:
  // Free spins waiting (1 on a fresh installation).
  static int GetLuckyWheelCount();
  static void SetLuckyWheelCount(int count);
  // Unix seconds of the last daily refill; 0 before the first.
  static int64_t GetLastChanceGetTime();
  static void SetLastChanceGetTime(int64_t seconds);
  static int GetTodayVideoCount();
  static void SetTodayVideoCount(int count);
};

}  // namespace game
