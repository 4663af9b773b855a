#pragma once
// The settings record "FunctionManagementSettings/DailySignInRewardSettings": special reward
// lists for the first weeks, then the normal list. Each list holds one entry per day of the
// cycle; a shorter list is padded with empty days (logged) when loaded.
#include <optional>
#include <string>
#include <vector>

#include "common/JsonRecord.h"
#include "economy/RewardType.h"

namespace engine {
class Resources;
}

namespace game {

struct DailySignInRewardInfo {
  int day = 0;  // shown in the authored data only
  RewardType type = RewardType::None;
  int count = 1;
  int videoMultipleCount = 1;  // below 2: no video offer
  std::string extraImage;      // shown instead of the icon for RoleSkin rewards
  std::string extraData;
};
GAME_JSON_RECORD_WITH_DEFAULT(DailySignInRewardInfo, day, type, count, videoMultipleCount, extraImage, extraData)

struct CustomWeekRewards {
  std::vector<DailySignInRewardInfo> rewards;
};
GAME_JSON_RECORD_WITH_DEFAULT(CustomWeekRewards, rewards)

struct DailySignInRewardSettings {
  std::vector<CustomWeekRewards> customWeekRewards;
  std::vector<DailySignInRewardInfo> normalRewards;
  int currencyType = 0;

  // None (logged) when the record is missing or damaged.
  static std::optional<DailySignInRewardSettings> Load(const engine::Resources& resources);
  // The list the claims take after `totalDayCount` claims: custom week totalDayCount / 7 while
  // one is left, the normal list after them.
  const std::vector<DailySignInRewardInfo>& ChooseRewardList(int totalDayCount) const;
};
GAME_JSON_RECORD_WITH_DEFAULT(DailySignInRewardSettings, customWeekRewards, normalRewards, currencyType)

}  // namespace game
