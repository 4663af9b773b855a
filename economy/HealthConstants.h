#pragma once
// Keys and fixed values of the lives module.

namespace game {

struct HealthConstants {
  static constexpr int MAX_HEALTH_COUNT = 5;
  static constexpr int HEALTH_GET_INTERVAL = 1800;  // seconds per regained life

  static constexpr const char* HEALTH_COUNT_KEY = "health_count";
  static constexpr const char* HEALTH_USE_TIME_KEY = "health_use_time";
  static constexpr const char* INFINITY_HEALTH_START_TIME_KEY = "infinity_health_start_time";
  static constexpr const char* INFINITY_HEALTH_END_TIME_KEY = "infinity_health_end_time";
};

}  // namespace game
