#pragma once
// The saved counters of the service layer: launches, days played, games, the winning streak,
// watched ads and whether the player has rated the app. One get/set pair per key; times are Unix
// seconds saved as decimal text.
#include <cstdint>

namespace game {

struct QuorilConstants {
  static constexpr const char* FIRST_LAUNCH_GAME_TIME = "first_launch_game_time";
  static constexpr const char* LAST_LAUNCH_GAME_TIME = "last_launch_game_time";
  static constexpr const char* TODAY_LAUNCH_GAME_COUNT = "today_launch_game_count";
  static constexpr const char* TOTAL_LAUNCH_GAME_COUNT = "total_launch_game_count";
  static constexpr const char* TOTAL_LAUNCH_DAY_COUNT = "total_launch_day_count";
  // The latest launch time ever seen: a clock set back and corrected counts no day twice.
  static constexpr const char* LATEST_LAUNCH_GAME_TIME = "latest_launch_game_time";
  static constexpr const char* CONTINUOUS_LOGIN_DAYS = "continuous_login_days";
  static constexpr const char* GAME_COUNT = "game_count";
  static constexpr const char* WINNING_STREAK_GAME_COUNT = "winning_streak_game_count";
  static constexpr const char* TOTAL_INTERSTITIAL_AD_REWARDED_COUNT = "total_interstitial_ad_rewarded_count";
  static constexpr const char* TOTAL_REWARD_VIDEO_AD_REWARDED_COUNT = "total_reward_video_ad_rewarded_count";
  static constexpr const char* IS_RATED = "is_rated";
};

class QuorilDataManager {
 public:
  static int64_t GetFirstLaunchGameTime();
  static void SetFirstLaunchGameTime(int64_t seconds);
  static int64_t GetLastLaunchGameTime();
  static void SetLastLaunchGameTime(int64_t seconds);
  static int64_t GetLatestLaunchGameTime();
  static void SetLatestLaunchGameTime(int64_t seconds);
  static int GetTodayLaunchGameCount();
  static void SetTodayLaunchGameCount(int count);
  static int GetTotalLaunchGameCount();
  static void SetTotalLaunchGameCount(int count);
  static int GetTotalLaunchDayCount();
  static void SetTotalLaunchDayCount(int count);
  static int GetContinuousLoginDays();
  static void SetContinuousLoginDays(int days);
  static int GetWinningStreakGameCount();
  static void SetWinningStreakGameCount(int count);
  static bool GetIsRated();
  static void SetIsRated(bool rated);
};

}  // namespace game
