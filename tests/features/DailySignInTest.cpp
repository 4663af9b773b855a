// The daily sign-in rules: one claim per local calendar day in the process's time zone, a clock
// set back blocking claims, the countdown to the next local midnight, the seven-day cycle and
// the choice of the special weeks then the normal list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "features/DailySignInDataManager.h"
#include "features/DailySignInHelper.h"
#include "features/DailySignInRewardSettings.h"
#include "support/TestEngine.h"

using namespace game;

namespace {

// Sets TZ for the test and restores the previous zone after it.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) _old = old;
    Set(zone);
  }
  ~TimeZone() { _old.empty() ? (::unsetenv("TZ"), ::tzset()) : Set(_old.c_str()); }
  static void Set(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
  }

 private:
  std::string _old;
};

// Unix seconds of a local date-time in the current zone.
int64_t Local(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm));
}

class DailySignInTest : public ::testing::Test {
 protected:
  DailySignInTest() {
    auto clock = std::make_unique<engine::ManualWallClock>(0);
    _clock = clock.get();
    _t->SetWallClock(std::move(clock));
  }
  void Now(int64_t seconds) { _clock->Set(seconds * 1000); }
  void ClaimAt(int64_t seconds) {
    Now(seconds);
    DailySignInHelper::DailySignIn();
  }

  testing_support::TestEngine _t;
  engine::ManualWallClock* _clock = nullptr;
};

// Claims across local midnight, a new year, a clock set back or moved on by days, in zones east
// and west of Greenwich (POSIX zone strings, so no time-zone database is needed).
TEST_F(DailySignInTest, OneClaimPerLocalDayWhateverTheClockDoes) {
  for (const char* zone : {"UTC0", "JST-9", "EST5EDT,M3.2.0,M11.1.0"}) {
    SCOPED_TRACE(zone);
    TimeZone tz(zone);
    struct Case {
      const char* what;
      int64_t last, now;
      bool canClaim;
    };
    const Case cases[] = {
        {"same day, a second later", Local(2026, 6, 10, 8, 0, 0), Local(2026, 6, 10, 8, 0, 1), false},
        {"same day, last second", Local(2026, 6, 10, 0, 0, 0), Local(2026, 6, 10, 23, 59, 59), false},
        {"local midnight passed", Local(2026, 6, 10, 23, 59, 59), Local(2026, 6, 11, 0, 0, 0), true},
        {"a new year, smaller day of the year", Local(2026, 12, 31, 12, 0, 0), Local(2027, 1, 1, 0, 0, 1), true},
        {"clock set back a day", Local(2026, 6, 10, 9, 0, 0), Local(2026, 6, 9, 9, 0, 0), false},
        {"clock set back to the claim itself", Local(2026, 6, 10, 9, 0, 0), Local(2026, 6, 10, 9, 0, 0), false},
        {"clock moved on by days", Local(2026, 6, 10, 9, 0, 0), Local(2026, 6, 14, 1, 0, 0), true},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      _t->prefs.SetString("last_daily_signin_time", std::to_string(c.last));
      Now(c.now);
      EXPECT_EQ(DailySignInHelper::IsCanDailySignIn(), c.canClaim);
    }
  }
}

TEST_F(DailySignInTest, TheCountdownRunsToTheNextLocalMidnight) {
  TimeZone tz("JST-9");
  EXPECT_EQ(DailySignInHelper::GetNextDailySignInCountdown(), 0) << "never claimed";
  ClaimAt(Local(2026, 6, 10, 23, 59, 59));
  EXPECT_EQ(DailySignInHelper::GetNextDailySignInCountdown(), 1);
  EXPECT_EQ(DailySignInHelper::GetNextDailySignInCountdownShow(), "00:00:01");
  Now(Local(2026, 6, 11, 0, 0, 0));
  EXPECT_EQ(DailySignInHelper::GetNextDailySignInCountdown(), 0);
  EXPECT_TRUE(DailySignInHelper::IsCanDailySignIn());
  ClaimAt(Local(2026, 6, 11, 10, 0, 0));
  EXPECT_EQ(DailySignInHelper::GetNextDailySignInCountdownShow(), "14:00:00");
  Now(Local(2026, 6, 9, 10, 0, 0));  // set back: the whole wait is still ahead
  EXPECT_FALSE(DailySignInHelper::IsCanDailySignIn());
}

// A clock set ahead for a claim and then corrected: the claim counts as today's for one local day.
TEST_F(DailySignInTest, AClaimAheadOfTheClockBlocksOnlyUntilTheNextLocalDay) {
  TimeZone tz("UTC0");
  ClaimAt(Local(2026, 9, 1, 12, 0, 0));
  Now(Local(2026, 6, 10, 12, 0, 0));  // corrected: the claim lies almost three months ahead
  EXPECT_FALSE(DailySignInHelper::IsCanDailySignIn()) << "claimed today, as far as the player can tell";
  Now(Local(2026, 6, 10, 23, 59, 59));
  EXPECT_FALSE(DailySignInHelper::IsCanDailySignIn());
  Now(Local(2026, 6, 11, 0, 0, 0));
  EXPECT_TRUE(DailySignInHelper::IsCanDailySignIn()) << "the next local day opens the claim";
}

// A change of zone reads the last claim in the new zone: a claim just before midnight in one
// zone, read just after midnight in a zone east of it, falls on the same local day.
TEST_F(DailySignInTest, AChangeOfTimeZoneDoesNotOpenASecondClaim) {
  int64_t claim = 0;
  {
    TimeZone tz("UTC0");
    claim = Local(2026, 6, 10, 23, 30, 0);
    ClaimAt(claim);
  }
  TimeZone tz("JST-9");  // 08:30 on 11 June there
  Now(claim + 600);
  EXPECT_FALSE(DailySignInHelper::IsCanDailySignIn());
  Now(Local(2026, 6, 12, 0, 0, 0));
  EXPECT_TRUE(DailySignInHelper::IsCanDailySignIn());
}

TEST_F(DailySignInTest, TheCycleCountsClaimsAndWrapsAfterTheSeventh) {
  TimeZone tz("UTC0");
  int64_t day = Local(2026, 6, 1, 12, 0, 0);
  for (int claim = 1; claim <= 7; ++claim, day += 3 * 86400) ClaimAt(day);  // skipped days do not count
  EXPECT_EQ(DailySignInDataManager::GetTotalDayCount(), 7);
  EXPECT_EQ(DailySignInDataManager::GetWeekDayCount(), 0);
  EXPECT_EQ(_t->prefs.GetInt("daily_signin_week_day_count", -1), 0);
  ClaimAt(day);
  EXPECT_EQ(DailySignInDataManager::GetWeekDayCount(), 1);
  EXPECT_EQ(_t->prefs.GetString("last_daily_signin_time"), std::to_string(day));
  // Values outside 0..6 read and are stored as 0.
  _t->prefs.SetInt("daily_signin_week_day_count", 9);
  EXPECT_EQ(DailySignInDataManager::GetWeekDayCount(), 0);
  DailySignInDataManager::SetWeekDayCount(-1);
  EXPECT_EQ(_t->prefs.GetInt("daily_signin_week_day_count", -1), 0);
  // A total at the top of the range stays there instead of wrapping below zero.
  DailySignInDataManager::SetTotalDayCount(std::numeric_limits<int>::max());
  ClaimAt(day + 86400);
  EXPECT_EQ(DailySignInDataManager::GetTotalDayCount(), std::numeric_limits<int>::max());
}

TEST(DailySignInRewardSettingsTest, TheSpecialWeeksComeFirstThenTheNormalList) {
  DailySignInRewardSettings settings;
  for (int week = 0; week < 2; ++week) {
    settings.customWeekRewards.emplace_back();
    DailySignInRewardInfo reward;
    reward.count = 10 * (week + 1);
    settings.customWeekRewards.back().rewards.assign(7, reward);
  }
  DailySignInRewardInfo normal;
  normal.count = 99;
  settings.normalRewards.assign(7, normal);
  for (const auto& [total, count] : {std::pair{0, 10}, {6, 10}, {7, 20}, {13, 20}, {14, 99}, {400, 99}})
    EXPECT_EQ(settings.ChooseRewardList(total).front().count, count) << total;
  settings.customWeekRewards.clear();
  EXPECT_EQ(settings.ChooseRewardList(0).front().count, 99);
}

TEST(DailySignInRewardSettingsTest, TheShippedRecordHasSevenDaysEverywhere) {
  testing_support::TestEngine t;
  const auto settings = DailySignInRewardSettings::Load(t->resources);
  ASSERT_TRUE(settings);
  EXPECT_FALSE(settings->customWeekRewards.empty());
  for (const CustomWeekRewards& week : settings->customWeekRewards) EXPECT_EQ(week.rewards.size(), 7u);
  EXPECT_EQ(settings->normalRewards.size(), 7u);
  EXPECT_FALSE(t->log.Contains("DailySignInRewardSettings"));
}

}  // namespace
