#pragma once
// The "not enough" counters of the boosters, saved as a JSON list of {boosterType, useCount}
// under "booster_not_enough_use_data".
#include "content/BoosterType.h"

namespace game {

struct BoosterUseInfo {
  BoosterType boosterType = BoosterType::None;
  int useCount = 0;
};

class BoosterHelper {
 public:
  static void IncreaseBoosterNotEnoughUseInfo(BoosterType type);
  static void ResetBoosterNotEnoughUseInfo(BoosterType type);
  static int GetBoosterNotEnoughUseCount(BoosterType type);
};

}  // namespace game
