/*
 * Checks duration text, whole epoch seconds read from a replaceable clock, and the turning of
 * timestamps into local dates.
 */
#include <gtest/gtest.h>

#include "common/Date.h"
#include "support/TestEngine.h"

namespace {

using game::Date;

TEST(DateTest, SecondToStringFormats) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  // Negative durations clamp to zero, and hours never roll into days: 90061 seconds reads
  // 25:01:01.
  for (const Case& c : {Case{0, "00:00:00"}, Case{-5, "00:00:00"}, Case{59, "00:00:59"}, Case{3661, "01:01:01"},
                        Case{25 * 3600 + 61, "25:01:01"}, Case{100 * 3600, "100:00:00"}})
    EXPECT_EQ(Date::SecondToString(c.seconds), c.text) << c.seconds;
}

TEST(DateTest, EpochSecondsTruncateTheReplaceableClock) {
  testing_support::TestEngine t;
  auto clock = std::make_unique<engine::ManualWallClock>(1'700'000'001'999);
  // The engine takes ownership of the clock, so a raw pointer is kept to advance it.
  auto* raw = clock.get();
  t->SetWallClock(std::move(clock));
  EXPECT_EQ(Date::GetEpochTimeSeconds(), 1'700'000'001);
  raw->Advance(1);
  EXPECT_EQ(Date::GetEpochTimeSeconds(), 1'700'000'002);
}

TEST(DateTest, LocalDateTimesOfTheEpoch) {
  // The conversion is local, so the zone is pinned to UTC.
  setenv("TZ", "UTC", 1);
  tzset();
  const game::DateTime epoch = Date::ConvertLongToDateTime(0);
  EXPECT_EQ(epoch, (game::DateTime{1970, 1, 1, 0, 0, 0, 4}));
  EXPECT_EQ(epoch.DayNumber(), 0);
  // With false the argument counts milliseconds.
  EXPECT_EQ(Date::ConvertIntDateTime(86'400'500, false).DayNumber(), 1);
  EXPECT_EQ(Date::ConvertLongToDateTime(1'703'289'600).DayNumber(), 1'703'289'600 / 86400);
}

}  // namespace
