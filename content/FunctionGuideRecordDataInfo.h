#pragma once
// Saved flag: the function introduction of a level has been shown.
#include "common/JsonRecord.h"

namespace game {

struct FunctionGuideRecordDataInfo {
  int level = 0;
  bool isThroughGuide = false;
};
GAME_JSON_RECORD(FunctionGuideRecordDataInfo, level, isThroughGuide)

}  // namespace game
