/*
 * Keeps no state of its own: reading, the empty test and saving go straight to SavedValues under
 * the one key kKey.
 */
#include "content/EnvironmentDataHelper.h"

namespace game {

RecordsByKey<EnvironmentRecordDataInfo> EnvironmentDataHelper::GetEnvironmentRecordDataInfosByEnvironment() { return SavedValues::ReadJson<RecordsByKey<EnvironmentRecordDataInfo>>(kKey); }

bool EnvironmentDataHelper::IsEmptyData() { return SavedValues::IsEmptyJson(kKey); }

void EnvironmentDataHelper::SaveEnvironmentData(const RecordsByKey<EnvironmentRecordDataInfo>& records) { SavedValues::SaveJson(kKey, records); }

}  // namespace game
