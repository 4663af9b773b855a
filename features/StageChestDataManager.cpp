/*
 * Keeps the stage chests' progress under fixed preference keys: the level threshold and the video
 * count as integers that read 0 when unset, the check time as 64-bit seconds through SavedValues.
 * No setter opens a transaction, so a caller that must change several values together opens one
 * itself, as StageChestHelper does.
 */
#include "features/StageChestDataManager.h"

#include "common/SavedValues.h"
#include "engine/Engine.h"
#include "features/StageChestConstants.h"

namespace game {

int StageChestDataManager::GetLevelChestLastGetLevel() {
  return Prefs().GetInt(StageChestConstants::LEVEL_CHEST_LAST_GET_LEVEL_KEY, 0);
}

void StageChestDataManager::SetLevelChestLastGetLevel(int level) {
  Prefs().SetInt(StageChestConstants::LEVEL_CHEST_LAST_GET_LEVEL_KEY, level);
}

int StageChestDataManager::GetTodayAdsCount() { return Prefs().GetInt(StageChestConstants::TODAY_ADS_COUNT_KEY, 0); }

void StageChestDataManager::SetTodayAdsCount(int count) {
  Prefs().SetInt(StageChestConstants::TODAY_ADS_COUNT_KEY, count);
}

int64_t StageChestDataManager::GetLastCheckTime() {
  return SavedValues::GetTime(StageChestConstants::LAST_CHECK_TIME_KEY);
}

void StageChestDataManager::SetLastCheckTime(int64_t seconds) {
  SavedValues::SetTime(StageChestConstants::LAST_CHECK_TIME_KEY, seconds);
}

}  // namespace game
