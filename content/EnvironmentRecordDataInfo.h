#pragma once
// Saved unlock state of one environment.
#include "common/JsonRecord.h"

namespace game {

struct EnvironmentRecordDataInfo {
  int id = 0;
  int unlockProgress = 0;
  bool isUnlocked = false;
};
GAME_JSON_RECORD(EnvironmentRecordDataInfo, id, unlockProgress, isUnlocked)

}  // namespace game
