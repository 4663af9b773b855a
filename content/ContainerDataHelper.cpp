/*
 * Passes container records to and from SavedValues as JSON, as one whole map under the single key
 * kKey, and keeps no copy itself.
 */
#include "content/ContainerDataHelper.h"

namespace game {

RecordsByKey<ContainerRecordDataInfo> ContainerDataHelper::GetContainerRecordDataInfosByContainer() { return SavedValues::ReadJson<RecordsByKey<ContainerRecordDataInfo>>(kKey); }

bool ContainerDataHelper::IsEmptyData() { return SavedValues::IsEmptyJson(kKey); }

void ContainerDataHelper::SaveContainerData(const RecordsByKey<ContainerRecordDataInfo>& records) { SavedValues::SaveJson(kKey, records); }

}  // namespace game
