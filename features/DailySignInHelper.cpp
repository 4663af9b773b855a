#include "features/DailySignInHelper.h"

#include "common/Date.h"
#include "economy/SaturatingAdd.h"
#include "engine/Engine.h"
#include "features/DailySignInDataManager.h"

namespace game {

bool DailySignInHelper::IsCanDailySignIn() {
  const int64_t last = DailySignInDataManager::GetLastSignInTime();
  if (last == 0) return true;
  const int64_t now = Date::GetEpochTimeSeconds();
  if (last > now) {
    // A claim ahead of the clock (set ahead, then corrected) counts as made today: saved as now,
    // it blocks until the next local day instead of until the clock passes it again.
    DailySignInDataManager::SetLastSignInTime(now);
    return false;
  }
  return Date::IsLaterLocalDay(last, now);
}

void DailySignInHelper::DailySignIn() {
  engine::PreferenceStore::Transaction claim(engine::Engine::Current().prefs);
  DailySignInDataManager::SetTotalDayCount(SaturatingAdd(DailySignInDataManager::GetTotalDayCount(), 1));
  DailySignInDataManager::SetWeekDayCount(DailySignInDataManager::GetWeekDayCount() + 1);
  DailySignInDataManager::SetLastSignInTime(Date::GetEpochTimeSeconds());
}

int64_t DailySignInHelper::GetNextDailySignInCountdown() {
  const int64_t last = DailySignInDataManager::GetLastSignInTime();
  if (last == 0) return 0;
  // Counts from the midnight after the last claim, not after now, so once that midnight has passed
  // the difference is no longer positive and 0 is returned.
  const int64_t left = Date::NextLocalMidnight(last) - Date::GetEpochTimeSeconds();
  return left > 0 ? left : 0;
}

std::string DailySignInHelper::GetNextDailySignInCountdownShow() {
  return Date::SecondToString(GetNextDailySignInCountdown());
}

}  // namespace game
