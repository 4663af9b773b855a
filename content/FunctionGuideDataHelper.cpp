/*
 * Passes the shown-introduction records between callers and SavedValues; all three functions use
 * kKey, so they read, test and write the same entry.
 */
#include "content/FunctionGuideDataHelper.h"

namespace game {

RecordsByKey<FunctionGuideRecordDataInfo> FunctionGuideDataHelper::GetFunctionGuideRecordDataInfosByLevel() { return SavedValues::ReadJson<RecordsByKey<FunctionGuideRecordDataInfo>>(kKey); }

bool FunctionGuideDataHelper::IsEmptyData() { return SavedValues::IsEmptyJson(kKey); }

void FunctionGuideDataHelper::SaveFunctionGuideData(const RecordsByKey<FunctionGuideRecordDataInfo>& records) { SavedValues::SaveJson(kKey, records); }

}  // namespace game
