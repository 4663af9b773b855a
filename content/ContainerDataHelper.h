#pragma once
// Container style unlock records, by style id text.
#include "common/SavedValues.h"
#include "content/ContainerRecordDataInfo.h"

namespace game {

class ContainerDataHelper {
 public:
  static constexpr const char* kKey = "container_data";

  static RecordsByKey<ContainerRecordDataInfo> GetContainerRecordDataInfosByContainer();
  static bool IsEmptyData();
  static void SaveContainerData(const RecordsByKey<ContainerRecordDataInfo>& records);
};

}  // namespace game
