#pragma once
// Conversions between Unix timestamps, local date-times and countdown texts. The current time
// comes from the engine's wall clock, so tests and replays can move it.
#include <cstdint>
#include <string>

namespace game {

// A calendar value in the device's time zone.
struct DateTime {
  int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;
  int dayOfWeek = 4;  // 0 Sunday .. 6 Saturday
  auto operator<=>(const DateTime&) const = default;
  // Same calendar day (local time).
  bool SameDay(const DateTime& o) const { return year == o.year && month == o.month && day == o.day; }
  // Days since 1970-01-01 of this local calendar date.
  int64_t DayNumber() const;
};

class Date {
 public:
  static constexpr int64_t MS_IN_DAYS = 86400000;

  static int64_t GetEpochTimeMills();
  static int64_t GetEpochTimeSeconds();
  static DateTime ConvertLongToDateTime(int64_t seconds);
  static DateTime ConvertIntDateTime(double d, bool isSeconds = true);
  // Whether the local calendar day of `later` comes after that of `earlier` (a new year counts
  // even when its day of the year is smaller). Both are read in the current time zone.
  static bool IsLaterLocalDay(int64_t earlier, int64_t later);
  // Unix seconds of the local midnight that begins the day after `seconds`.
  static int64_t NextLocalMidnight(int64_t seconds);
  // "HH:MM:SS", hours not wrapped at 24; "00:00:00" for zero or less.
  static std::string SecondToString(int64_t seconds);
};

}  // namespace game
