#pragma once
// Saved booster stocks (paid and free) and the "not enough" counters. Every call reads or writes
// the store; a key never written reads as the first-launch stock. A type without keys reads 0 and
// its saves are ignored.
#include <string>

#include "content/BoosterType.h"

namespace game {

class BoosterDataManager {
 public:
  static int GetBoosterAmount(BoosterType type);
  static void SetBoosterAmount(BoosterType type, int amount);
  static int GetFreeBoosterAmount(BoosterType type);
  static void SetFreeBoosterAmount(BoosterType type, int amount);
  static std::string GetBoosterNotEnoughUseData();
  static void SetBoosterNotEnoughUseData(const std::string& json);
};

}  // namespace game
