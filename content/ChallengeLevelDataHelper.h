#pragma once
// Challenge level records in each track's save file under the data folder
// ("Game/HardLevelData.json"), one keyed value "level_data": level number text -> record.
// A missing, damaged or unreadable file reads as no records.
#include <map>
#include <optional>

#include "content/ChallengeLevelRecordDataInfo.h"
#include "content/ChallengeLevelType.h"
#include "engine/KeyedSaveFile.h"

namespace game {

using ChallengeLevelRecords = std::map<int, ChallengeLevelRecordDataInfo>;

class ChallengeLevelDataHelper {
 public:
  static ChallengeLevelRecords GetLevelRecordDataInfosByLevel(ChallengeLevelType type);
  static void SaveLevelData(ChallengeLevelType type, const ChallengeLevelRecords& records);
  static void DeleteLevelData(ChallengeLevelType type);

 private:
  // None for a type without a file or when the game runs without a data folder.
  static std::optional<engine::KeyedSaveFile> File(ChallengeLevelType type);
};

}  // namespace game
