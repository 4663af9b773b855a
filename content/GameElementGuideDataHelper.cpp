/*
 * Carries the board-element introduction records to and from SavedValues; the key differs from
 * that of the function introductions, so the two sets stay independent.
 */
#include "content/GameElementGuideDataHelper.h"

namespace game {

RecordsByKey<GameElementGuideRecordDataInfo> GameElementGuideDataHelper::GetGameElementGuideRecordDataInfosByLevel() { return SavedValues::ReadJson<RecordsByKey<GameElementGuideRecordDataInfo>>(kKey); }

bool GameElementGuideDataHelper::IsEmptyData() { return SavedValues::IsEmptyJson(kKey); }

void GameElementGuideDataHelper::SaveGameElementGuideData(const RecordsByKey<GameElementGuideRecordDataInfo>& records) { SavedValues::SaveJson(kKey, records); }

}  // namespace game
