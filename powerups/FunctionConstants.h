#pragma once
// Keys, first-launch stocks and unlock levels of the function inventory.
#include <optional>
#include <string_view>

#include "economy/FunctionType.h"

namespace game {

struct FunctionConstants {
  // The saved stock of one function kind and what a fresh install holds.
  struct StockKey {
    FunctionType type;
    std::string_view key;
    int initialCount;
  };
  // Every kind but None has a key; none otherwise.
  static std::optional<StockKey> GetStockKey(FunctionType type);

  static constexpr const char* FUNCTION_NOT_ENOUGH_USE_DATA_KEY = "function_not_enough_use_data";
  // The player's "Hints and undo" switch (0 off, the default; 1 on).
  static constexpr const char* ASSIST_FUNCTIONS_KEY = "assist_functions";

  // Levels from which the in-game function bar offers the board functions.
  static constexpr int SMASH_FUNCTION_UNCLOCKED_LEVEL = 2;
  static constexpr int MAGIC_STICK_FUNCTION_UNCLOCKED_LEVEL = 4;
  static constexpr int TIME_FREEZE_FUNCTION_UNCLOCKED_LEVEL = 6;
  static constexpr int REFRESH_FUNCTION_UNCLOCKED_LEVEL = 8;
  // The assist functions, offered only while the player has switched them on.
  static constexpr int RECALL_FUNCTION_UNCLOCKED_LEVEL = 3;
  static constexpr int HINT_FUNCTION_UNCLOCKED_LEVEL = 5;

  static constexpr const char* BTN_IMAGE_FOLDER = "Textures/UI/FunctionBtn/";
};

}  // namespace game
