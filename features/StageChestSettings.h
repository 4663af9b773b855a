#pragma once
// The settings record "FunctionManagementSettings/StageChestSettings": the star chest's
// threshold, the level chest's interval and the reward pool both chests draw from.
#include <vector>

#include "common/JsonRecord.h"
#include "economy/RewardType.h"

namespace game {

struct StageChestReward {
  RewardType type = RewardType::None;
  int rewardCount = 0;
};
GAME_JSON_RECORD_WITH_DEFAULT(StageChestReward, type, rewardCount)

struct StageChestSettings {
  int starChestCondition = 500;
  int levelChestConditionInterval = 5;
  std::vector<StageChestReward> rewards;
};
GAME_JSON_RECORD_WITH_DEFAULT(StageChestSettings, starChestCondition, levelChestConditionInterval, rewards)

}  // namespace game
