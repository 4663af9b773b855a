#pragma once
// Campaign best scores by level number text ("level_data") and the list of levels marked
// unlocked ("unlocked_levels").
#include <vector>

#include "common/SavedValues.h"
#include "content/LevelRecordDataInfo.h"

namespace game {

class LevelDataHelper {
 public:
  static constexpr const char* kLevelDataKey = "level_data";
  static constexpr const char* kUnlockedLevelsKey = "unlocked_levels";

  static RecordsByKey<LevelRecordDataInfo> GetLevelRecordDataInfosByLevel();
  static bool IsEmptyData();
  static void SaveLevelData(const RecordsByKey<LevelRecordDataInfo>& records);

  static std::vector<int> GetUnlockedLevels();
  static bool IsEmptyUnlockedLevelsData();
  static void SaveUnlockedLevelsData(const std::vector<int>& levels);
};

}  // namespace game
