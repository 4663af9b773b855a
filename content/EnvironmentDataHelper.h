#pragma once
// Environment unlock records, by environment id text.
#include "common/SavedValues.h"
#include "content/EnvironmentRecordDataInfo.h"

namespace game {

class EnvironmentDataHelper {
 public:
  static constexpr const char* kKey = "environment_data";

  static RecordsByKey<EnvironmentRecordDataInfo> GetEnvironmentRecordDataInfosByEnvironment();
  static bool IsEmptyData();
  static void SaveEnvironmentData(const RecordsByKey<EnvironmentRecordDataInfo>& records);
};

}  // namespace game
