#pragma once
// Rules of the function inventory: the "not enough" counters and when the bar offers a function.
#include "economy/FunctionType.h"

namespace game {

class FunctionHelper {
 public:
  // Each rewrites the whole saved list.
  static void IncreaseFunctionNotEnoughUseInfo(FunctionType type);
  static void ResetFunctionNotEnoughUseInfo(FunctionType type);
  static int GetFunctionNotEnoughUseCount(FunctionType type);

  // The level from which the in-game bar offers a board function; 0 for the other kinds.
  static int GetUnlockLevel(FunctionType type);
  // Unlocked from its level on; always on a challenge track.
  static bool IsFunctionUnlocked(FunctionType type, int currentLevel, bool isChallengeTrack);
};

}  // namespace game
