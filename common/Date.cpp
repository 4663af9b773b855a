/*
 * Converts Unix times to local calendar values and back through the C library's time zone rules.
 * The present comes from the engine's clock or, without an engine, from the system's. Day
 * comparisons use DayNumber, a running count, so month and year ends need no special case.
 */
#include "common/Date.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "engine/Engine.h"

namespace game {

int64_t DateTime::DayNumber() const {
  // Days from civil (proleptic Gregorian), Howard Hinnant's algorithm.
  const int y = year - (month <= 2 ? 1 : 0);
  // Integer division truncates toward zero; the shift by 399 makes it round down, so year -1 falls
  // in era -1.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Months count from March (0) to February (11), which puts the leap day last.
  const unsigned mp = static_cast<unsigned>(month + (month > 2 ? -3 : 9));
  const unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(day) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 this is 4 * 146097 + 135080 - 719468 = 0.
  return static_cast<int64_t>(era) * 146097 + static_cast<int64_t>(doe) - 719468;
}

int64_t Date::GetEpochTimeMills() {
  engine::Engine* e = engine::Engine::TryCurrent();
  return e != nullptr ? e->Clock().NowMillis() : engine::SystemWallClock().NowMillis();
}

int64_t Date::GetEpochTimeSeconds() { return GetEpochTimeMills() / 1000; }

DateTime Date::ConvertLongToDateTime(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

DateTime Date::ConvertIntDateTime(double d, bool isSeconds) {
  const double seconds = isSeconds ? d : d / 1000.0;
  // Floor, not truncation, keeps times before 1970 in the right second: -500 ms becomes -1.
  return ConvertLongToDateTime(static_cast<int64_t>(std::floor(seconds)));
}

bool Date::IsLaterLocalDay(int64_t earlier, int64_t later) {
  return ConvertLongToDateTime(later).DayNumber() > ConvertLongToDateTime(earlier).DayNumber();
}

int64_t Date::NextLocalMidnight(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  // mktime carries an overflowing day into the next month: January 32 becomes February 1.
  tm.tm_mday += 1;
  tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
  tm.tm_isdst = -1;  // the zone's rule for that date decides
  return static_cast<int64_t>(std::mktime(&tm));
}

std::string Date::SecondToString(int64_t seconds) {
  if (seconds <= 0) return "00:00:00";
  // 90061 seconds gives "25:01:01".
  return fmt::format("{:02d}:{:02d}:{:02d}", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

}  // namespace game
