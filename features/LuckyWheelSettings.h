#pragma once
// The settings record "FunctionManagementSettings/LuckyWheelSettings": the slots in slot order,
// each a prize with a draw weight (1 unless authored; 0 never lands), and how many spins a day
// videos buy (-1 or absent: no limit).
#include <vector>

#include "common/JsonRecord.h"
#include "economy/RewardType.h"

namespace game {

struct LuckyWheelSlot {
  RewardType type = RewardType::None;
  int rewardCount = 0;
  int weight = 1;
};
GAME_JSON_RECORD_WITH_DEFAULT(LuckyWheelSlot, type, rewardCount, weight)

struct LuckyWheelSettings {
  std::vector<LuckyWheelSlot> rewards;
  int videoSpinDailyLimit = -1;
};
GAME_JSON_RECORD_WITH_DEFAULT(LuckyWheelSettings, rewards, videoSpinDailyLimit)

}  // namespace game
