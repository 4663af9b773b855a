#pragma once
// Saved best score of one campaign level.
#include "common/JsonRecord.h"

namespace game {

struct LevelRecordDataInfo {
  int level = 0;
  int bestScore = 0;
};
GAME_JSON_RECORD(LevelRecordDataInfo, level, bestScore)

}  // namespace game
