#pragma once
// The designer's plan of every shipped level (docs/levels/plan.json): generator parameters and
// seed per level, and the table settings of each track. levelgen turns it into the content.
#include <string>
#include <vector>

#include "tools/levelgen/LevelGenerator.h"

namespace game {

struct PlannedLevel {
  int name = 0;  // layout name
  GeneratorParams params;
  int difficulty = 0;  // LevelConfigDesign.Difficulty: above 0 marks a boss level
  std::string remark;
  // Challenge tracks only.
  int levelGroupId = 0, unlockType = 0, unlockConditions = 0, openType = 0, openCondition = 0;
  std::string rewards;
};

struct LevelPlan {
  std::vector<PlannedLevel> campaign;
  std::vector<PlannedLevel> hard;
  std::vector<PlannedLevel> superHard;

  // Throws std::runtime_error naming the entry and field on a bad plan.
  static LevelPlan Load(const std::string& path);
};

}  // namespace game
