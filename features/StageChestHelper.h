#pragma once
// The stage chests' rules: the level chest follows the saved campaign level, the star chest the
// saved stars; a chest opens once its value reaches its threshold, and opening records it at
// once (the level threshold moves on, the stars are spent).
#include "features/StageChestConstants.h"

namespace game {

class StageChestHelper {
 public:
  static int GetCurrentValue(StageChestType type);
  static bool CanOpenChest(StageChestType type);
  static void ClaimChest(StageChestType type);
  // Clears today's video count when the last check lies on another local day (or never was), or
  // when forced.
  static void CheckAndResetStageChestData(bool isForceCheck);
};

}  // namespace game
