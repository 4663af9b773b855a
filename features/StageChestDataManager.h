#pragma once
// Saved stage-chest state. Every call reads or writes the preference store.
#include <cstdint>

namespace game {

class StageChestDataManager {
 public:
  // The level threshold at which the level chest was last opened; 0 before the first.
  static int GetLevelChestLastGetLevel();
  static void SetLevelChestLastGetLevel(int level);
  // Videos watched for chests today.
  static int GetTodayAdsCount();
  static void SetTodayAdsCount(int count);
  // Unix seconds of the last daily reset; 0 before the first.
  static int64_t GetLastCheckTime();
  static void SetLastCheckTime(int64_t seconds);
};

}  // namespace game
