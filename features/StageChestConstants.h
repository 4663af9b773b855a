#pragma once
// Keys, resources and fixed values of the stage chests.
namespace game {

enum class StageChestType { Level = 0, Star = 1 };

struct StageChestConstants {
  static constexpr int LEVEL_CHEST_CONDITION_INTERVAL = 5;
  static constexpr int STAR_CHEST_CONDITION = 500;
  static constexpr const char* LEVEL_CHEST_LAST_GET_LEVEL_KEY = "LevelChestLastGetLevel";
  static constexpr const char* TODAY_ADS_COUNT_KEY = "stage_chest_today_ads_count";
  static constexpr const char* LAST_CHECK_TIME_KEY = "last_stage_chest_check_time";
  // The rewards of the chest last opened, until they are granted.
  static constexpr const char* PENDING_REWARDS_KEY = "stage_chest_pending_rewards";
  static constexpr const char* SETTINGS_PATH = "FunctionManagementSettings/StageChestSettings";
  static constexpr const char* MULTIPLE_REWARD_PLACEMENT = "UnlockChestRewardMultipleReward";
  static constexpr int REWARDS_PER_CHEST = 2;
};

}  // namespace game
