/*
 * Gives each challenge track its own save file; ChallengeLevelDataHelper takes the empty path of
 * other types as having no file.
 */
#include "content/ChallengeLevelConstants.h"

namespace game {

std::string ChallengeLevelConstants::GetLevelDataSaveFilePath(ChallengeLevelType type) {
  switch (type) {
    case ChallengeLevelType::Hard: return "Game/HardLevelData";
    case ChallengeLevelType::SuperHard: return "Game/SuperHardLevelData";
    default: return {};
  }
}

}  // namespace game
