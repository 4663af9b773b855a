#pragma once
// Saved unlock state of one container style.
#include "common/JsonRecord.h"

namespace game {

struct ContainerRecordDataInfo {
  int id = 0;
  int unlockProgress = 0;
  bool isUnlocked = false;
};
GAME_JSON_RECORD(ContainerRecordDataInfo, id, unlockProgress, isUnlocked)

}  // namespace game
