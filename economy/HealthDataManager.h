#pragma once
// Saved lives state. Every call reads or writes the preference store.
#include <cstdint>

namespace game {

class HealthDataManager {
 public:
  // Lives, read and written clamped to 0..MAX_HEALTH_COUNT (a fresh install has them all).
  static int GetHealthCount();
  static void SetHealthCount(int count);
  // Start of the running regeneration period; 0 while lives are full.
  static int64_t GetHealthUseTime();
  static void SetHealthUseTime(int64_t seconds);
  // The unlimited-lives period; both 0 when none.
  static int64_t GetInfinityHealthStartTime();
  static void SetInfinityHealthStartTime(int64_t seconds);
  static int64_t GetInfinityHealthEndTime();
  static void SetInfinityHealthEndTime(int64_t seconds);
};

}  // namespace game
