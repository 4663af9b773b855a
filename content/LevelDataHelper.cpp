/*
 * Stores two independent values through SavedValues: a map of score records and a plain list of
 * level numbers. Each has its own key and its own read, empty test and save, so saving one leaves
 * the other alone.
 */
#include "content/LevelDataHelper.h"

namespace game {

RecordsByKey<LevelRecordDataInfo> LevelDataHelper::GetLevelRecordDataInfosByLevel() {
  return SavedValues::ReadJson<RecordsByKey<LevelRecordDataInfo>>(kLevelDataKey);
}

bool LevelDataHelper::IsEmptyData() { return SavedValues::IsEmptyJson(kLevelDataKey); }

void LevelDataHelper::SaveLevelData(const RecordsByKey<LevelRecordDataInfo>& records) {
  SavedValues::SaveJson(kLevelDataKey, records);
}

std::vector<int> LevelDataHelper::GetUnlockedLevels() {
  return SavedValues::ReadJson<std::vector<int>>(kUnlockedLevelsKey);
}

bool LevelDataHelper::IsEmptyUnlockedLevelsData() { return SavedValues::IsEmptyJson(kUnlockedLevelsKey); }

// Takes the full list, not just the newly added level.
void LevelDataHelper::SaveUnlockedLevelsData(const std::vector<int>& levels) {
  SavedValues::SaveJson(kUnlockedLevelsKey, levels);
}

}  // namespace game
