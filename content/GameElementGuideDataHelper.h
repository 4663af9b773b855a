/*
 * Static access to one saved map with no copy held here; saving takes the full map, so callers
 * start from the one they read.
 */
#pragma once
// Board-element introductions shown, by level number text.
#include "common/SavedValues.h"
#include "content/GameElementGuideRecordDataInfo.h"

namespace game {

class GameElementGuideDataHelper {
 public:
  static constexpr const char* kKey = "game_element_guide_data";

  static RecordsByKey<GameElementGuideRecordDataInfo> GetGameElementGuideRecordDataInfosByLevel();
  static bool IsEmptyData();
  static void SaveGameElementGuideData(const RecordsByKey<GameElementGuideRecordDataInfo>& records);
};

}  // namespace game
