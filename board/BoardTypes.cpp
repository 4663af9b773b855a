/*
 * Gives the names of board states and fail reasons as string literals. Neither switch has a
 * default, so compilers can warn about an unlisted enumerator, and a value outside the enum ends
 * at "Unknown".
 */
#include "board/BoardTypes.h"

#include "board/PlayFlow.h"

namespace game {

const char* ToString(GoodsSortLevelStatus status) {
  switch (status) {
    case GoodsSortLevelStatus::Initializing: return "Initializing";
    case GoodsSortLevelStatus::Normal: return "Normal";
    case GoodsSortLevelStatus::InBooster: return "InBooster";
    case GoodsSortLevelStatus::InFunction: return "InFunction";
  }
  return "Unknown";
}

const char* ToString(LevelFailReason reason) {
  switch (reason) {
    case LevelFailReason::None: return "None";
    case LevelFailReason::OutOfSpace: return "OutOfSpace";
    case LevelFailReason::TimeUp: return "TimeUp";
  }
  return "Unknown";
}

}  // namespace game
