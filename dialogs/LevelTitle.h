#pragma once
// The term of a level's title on its track: "Level {0}", "Hard {0}", "Super Hard {0}".
#include "board/BoardTypes.h"

namespace game {

constexpr const char* LevelTitleTerm(LevelType track) {
  switch (track) {
    case LevelType::Hard: return "Game/Level/HardTitle";
    case LevelType::SuperHard: return "Game/Level/SuperHardTitle";
    case LevelType::Normal: break;
  }
  return "Game/Level/Title";
}

}  // namespace game
