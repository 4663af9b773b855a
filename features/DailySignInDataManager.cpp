/*
 * Reads and writes the saved sign-in values directly in the preferences and keeps no copy, so each
 * read reflects the latest write. Only the cycle count is checked for range, both when read and
 * when written.
 */
#include "features/DailySignInDataManager.h"

#include "common/SavedValues.h"
#include "engine/Engine.h"
#include "features/DailySignInConstants.h"

namespace game {
namespace {

bool InCycle(int count) { return count >= 0 && count < DailySignInConstants::DAYS_IN_CYCLE; }

}  // namespace

int DailySignInDataManager::GetTotalDayCount() { return Prefs().GetInt(DailySignInConstants::TOTAL_DAY_COUNT_KEY, 0); }

void DailySignInDataManager::SetTotalDayCount(int count) {
  Prefs().SetInt(DailySignInConstants::TOTAL_DAY_COUNT_KEY, count);
}

int DailySignInDataManager::GetWeekDayCount() {
  const int count = Prefs().GetInt(DailySignInConstants::WEEK_DAY_COUNT_KEY, 0);
  return InCycle(count) ? count : 0;
}

void DailySignInDataManager::SetWeekDayCount(int count) {
  // This is what wraps the cycle: after the seventh claim a caller passes 6 + 1 = 7, which is out
  // of range and is stored as 0.
  Prefs().SetInt(DailySignInConstants::WEEK_DAY_COUNT_KEY, InCycle(count) ? count : 0);
}

int64_t DailySignInDataManager::GetLastSignInTime() {
  return SavedValues::GetTime(DailySignInConstants::LAST_SIGN_IN_TIME_KEY);
}

void DailySignInDataManager::SetLastSignInTime(int64_t seconds) {
  SavedValues::SetTime(DailySignInConstants::LAST_SIGN_IN_TIME_KEY, seconds);
}

}  // namespace game
