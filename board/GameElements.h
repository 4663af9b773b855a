#pragma once
// Where the board elements occur in the level content: whether a layout has an element, and the
// first campaign level that has it (the level of its introduction).
#include <map>

#include "board/LevelConfig.h"
#include "guides/GameElementType.h"

namespace game {

class GameElements {
 public:
  static bool Has(const LevelConfig& layout, GameElementType element);
  // Per element, the first campaign level (in level order) whose layout has it; elements no
  // level has are absent. Reads the campaign layouts in level order until every element is found.
  static std::map<GameElementType, int> FirstCampaignLevels();
};

}  // namespace game
