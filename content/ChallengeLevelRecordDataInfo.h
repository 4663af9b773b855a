#pragma once
// Saved state of one challenge level, kept in its track's save file.
#include "common/JsonRecord.h"

namespace game {

struct ChallengeLevelRecordDataInfo {
  int level = 0;
  int bestScore = 0;
  int unlockProgress = 0;
  bool isUnlocked = false;
  bool isCompleted = false;
};
GAME_JSON_RECORD(ChallengeLevelRecordDataInfo, level, bestScore, unlockProgress, isUnlocked, isCompleted)

}  // namespace game
