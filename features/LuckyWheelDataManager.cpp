/*
 * Stores the wheel's free spins, refill time and video count as separate preferences, passing
 * values through without a range check.
 */
#include "features/LuckyWheelDataManager.h"

#include "common/SavedValues.h"
#include "engine/Engine.h"
#include "features/LuckyWheelConstants.h"

namespace game {

int LuckyWheelDataManager::GetLuckyWheelCount() {
  // The default applies only while the key is unwritten; a stored 0 stays 0.
  return Prefs().GetInt(LuckyWheelConstants::LUCKY_WHEEL_COUNT_KEY, LuckyWheelConstants::DEFAULT_FREE_COUNT);
}

void LuckyWheelDataManager::SetLuckyWheelCount(int count) {
  Prefs().SetInt(LuckyWheelConstants::LUCKY_WHEEL_COUNT_KEY, count);
}

int64_t LuckyWheelDataManager::GetLastChanceGetTime() {
  return SavedValues::GetTime(LuckyWheelConstants::LAST_CHANCE_GET_TIME_KEY);
}

void LuckyWheelDataManager::SetLastChanceGetTime(int64_t seconds) {
  SavedValues::SetTime(LuckyWheelConstants::LAST_CHANCE_GET_TIME_KEY, seconds);
}

// Does not look at the date: yesterday's count stands until the daily refill writes 0.
int LuckyWheelDataManager::GetTodayVideoCount() {
  return Prefs().GetInt(LuckyWheelConstants::TODAY_VIDEO_COUNT_KEY, 0);
}

void LuckyWheelDataManager::SetTodayVideoCount(int count) {
  Prefs().SetInt(LuckyWheelConstants::TODAY_VIDEO_COUNT_KEY, count);
}

}  // namespace game
