#pragma once
// Fixed names of the challenge tracks' saved state.
#include <string>

#include "content/ChallengeLevelType.h"

namespace game {

class ChallengeLevelConstants {
 public:
  static constexpr const char* kLevelDataKey = "level_data";

  // The save file of a track relative to the data folder, without extension; empty for other types.
  static std::string GetLevelDataSaveFilePath(ChallengeLevelType type);
};

}  // namespace game
