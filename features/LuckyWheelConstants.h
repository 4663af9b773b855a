#pragma once
// Keys, resources and fixed values of the lucky wheel.
namespace game {

struct LuckyWheelConstants {
  static constexpr const char* LUCKY_WHEEL_COUNT_KEY = "lucky_wheel_count";
  static constexpr const char* LAST_CHANCE_GET_TIME_KEY = "last_lucky_wheel_chance_get_time";
  // Spins watched for today; reset by the daily refill.
  static constexpr const char* TODAY_VIDEO_COUNT_KEY = "lucky_wheel_today_video_count";
  static constexpr const char* SETTINGS_PATH = "FunctionManagementSettings/LuckyWheelSettings";
  static constexpr const char* VIDEO_PLACEMENT = "LuckyWheel";
  static constexpr int DEFAULT_FREE_COUNT = 1;
  static constexpr float SLOT_DEGREES = 45;
  static constexpr float SPIN_DEGREES = 5040;  // fourteen whole turns before the result
  static constexpr double SPIN_DELAY = 0.1;
  static constexpr double SPIN_SECONDS = 4.5;
  static constexpr int LAMP_COUNT = 16;
  static constexpr float LAMP_DEGREES = 22;
};

}  // namespace game
