#pragma once
// A paid change of a challenge track (an unlock bought with coins, or a completion whose prizes
// were paid), kept in the preference store from the payment until the track's own file holds it.
#include <vector>

#include "common/JsonRecord.h"

namespace game {

struct ChallengeLevelChange {
  int type = 0;  // ChallengeLevelType
  int level = 0;
  bool isCompleted = false;  // false: an unlock
};
GAME_JSON_RECORD(ChallengeLevelChange, type, level, isCompleted)

using ChallengeLevelChanges = std::vector<ChallengeLevelChange>;

}  // namespace game
