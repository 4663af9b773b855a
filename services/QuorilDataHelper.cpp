/*
 * Compares the saved launch times with the clock by local day number and updates the launch
 * counters from the result. LaunchGame has to run before the other two methods, since they read
 * the first launch time and login streak it saves. Neither of them writes anything, and both fall
 * back to 1 when no later day can be shown.
 */
#include "services/QuorilDataHelper.h"

#include <algorithm>

#include "common/Date.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/QuorilDataManager.h"

namespace game {
namespace {
int64_t DayOf(int64_t seconds) { return Date::ConvertLongToDateTime(seconds).DayNumber(); }
}  // namespace

QuorilDataHelper::Launch QuorilDataHelper::LaunchGame() {
  using D = QuorilDataManager;
  Launch launch;
  const int64_t now = Date::GetEpochTimeSeconds();
  // Every counter of the launch lands in one commit.
  engine::PreferenceStore::Transaction counters(engine::Engine::Current().prefs);
  launch.first = D::GetFirstLaunchGameTime() == 0;
  if (launch.first) D::SetFirstLaunchGameTime(now);
  // Read before the new time is saved below; afterwards every launch would look like a second one
  // today.
  const int64_t last = D::GetLastLaunchGameTime();
  // A day counts once: only a day later than every launch before (a store from before the key
  // existed has the last launch as its latest).
  const int64_t latest = std::max(D::GetLatestLaunchGameTime(), last);
  // With launches on day 10, then 8 after a clock change, then 10 again, the last adds no day,
  // because latest stayed at 10.
  const bool newDay = latest == 0 || DayOf(now) > DayOf(latest);
  const bool sameDay = last > 0 && DayOf(last) == DayOf(now);
  launch.todayFirst = !sameDay;
  if (launch.todayFirst) {
    // Day 11 after day 10 extends the streak; a gap or a backward step restarts it at 1.
    const bool consecutive = last > 0 && DayOf(now) == DayOf(last) + 1;
    engine::LogInfo("是否是连续登录：{}", consecutive ? "True" : "False");
    D::SetContinuousLoginDays(consecutive ? D::GetContinuousLoginDays() + 1 : 1);
  }
  const int count = sameDay ? D::GetTodayLaunchGameCount() + 1 : 1;
  engine::LogInfo("今天启动游戏次数：{}", count);
  D::SetLastLaunchGameTime(now);
  D::SetTodayLaunchGameCount(count);
  D::SetTotalLaunchGameCount(D::GetTotalLaunchGameCount() + 1);
  D::SetLatestLaunchGameTime(std::max(latest, now));
  if (newDay) {
    D::SetTotalLaunchDayCount(D::GetTotalLaunchDayCount() + 1);
    engine::LogInfo("累计启动游戏天数：{}", D::GetTotalLaunchDayCount());
  }
  return launch;
}

// First launch on day 100 and now on day 102 gives 3.
int QuorilDataHelper::RetentionDay(int64_t now) {
  const int64_t first = QuorilDataManager::GetFirstLaunchGameTime();
  int day = 1;
  if (first > 0 && DayOf(now) > DayOf(first)) {
    day = static_cast<int>(DayOf(now) - DayOf(first)) + 1;
    const DateTime a = Date::ConvertLongToDateTime(first), b = Date::ConvertLongToDateTime(now);
    engine::LogInfo("玩家留存：firstLaunchDateTime：{}-{:02}-{:02}", a.year, a.month, a.day);
    engine::LogInfo("玩家留存：currentDateTime：{}-{:02}-{:02}", b.year, b.month, b.day);
  }
  engine::LogInfo("玩家留存：{}日", day);
  return day;
}

int QuorilDataHelper::ConsecutiveDaysFromFirst(int64_t now) {
  const int64_t first = QuorilDataManager::GetFirstLaunchGameTime();
  const int days = QuorilDataManager::GetContinuousLoginDays();
  int value = 1;
  // From day 100 to day 104 the streak must be exactly 5; a streak of 3 means a missed day and
  // gives 1.
  if (first > 0 && DayOf(now) > DayOf(first) && DayOf(now) - DayOf(first) + 1 == days) value = days;
  engine::LogInfo("玩家距离首日的连续登录：{}", value);
  return value;
}

}  // namespace game
