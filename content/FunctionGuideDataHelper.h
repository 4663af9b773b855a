/*
 * Static access to one saved map; the class caches nothing, so a caller reads the map, changes its
 * copy and saves it back.
 */
#pragma once
// Function introductions shown, by level number text.
#include "common/SavedValues.h"
#include "content/FunctionGuideRecordDataInfo.h"

namespace game {

class FunctionGuideDataHelper {
 public:
  static constexpr const char* kKey = "function_guide_data";

  static RecordsByKey<FunctionGuideRecordDataInfo> GetFunctionGuideRecordDataInfosByLevel();
  static bool IsEmptyData();
  static void SaveFunctionGuideData(const RecordsByKey<FunctionGuideRecordDataInfo>& records);
};

}  // namespace game
