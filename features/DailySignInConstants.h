#pragma once
// Keys, resources and fixed values of the daily sign-in.
namespace game {

struct DailySignInConstants {
  static constexpr const char* TOTAL_DAY_COUNT_KEY = "daily_signin_total_day_count";
  static constexpr const char* WEEK_DAY_COUNT_KEY = "daily_signin_week_day_count";
  static constexpr const char* LAST_SIGN_IN_TIME_KEY = "last_daily_signin_time";
  static constexpr const char* SETTINGS_PATH = "FunctionManagementSettings/DailySignInRewardSettings";
  static constexpr const char* MULTIPLE_REWARD_PLACEMENT = "DailySignInMultipleReward";
  static constexpr int DAYS_IN_CYCLE = 7;
};

}  // namespace game
