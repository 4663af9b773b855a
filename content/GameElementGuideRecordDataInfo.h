#pragma once
// Saved flag: the board-element introduction of a level has been shown.
#include "common/JsonRecord.h"

namespace game {

struct GameElementGuideRecordDataInfo {
  int level = 0;
  bool isThroughGuide = false;
};
GAME_JSON_RECORD(GameElementGuideRecordDataInfo, level, isThroughGuide)

}  // namespace game
