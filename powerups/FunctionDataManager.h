#pragma once
// Saved function stocks and the "not enough" counters. Every call reads or writes the store.
#include <string>

#include "economy/FunctionType.h"

namespace game {

class FunctionDataManager {
 public:
  // The stock of a kind ("HintAmount" ... "MagicStickAmount"): the first-launch stock while the
  // key was never written; 0 for a kind without a key, whose saves are ignored.
  static int GetFunctionAmount(FunctionType type);
  static void SetFunctionAmount(FunctionType type, int amount);
  // JSON text of the "not enough" counters; empty when never written.
  static std::string GetFunctionNotEnoughUseData();
  static void SetFunctionNotEnoughUseData(const std::string& json);
  // Whether the player switched "Hints and undo" on.
  static bool GetAssistFunctions();
  static void SetAssistFunctions(bool on);
};

}  // namespace game
