/*
 * Reads and writes each saved counter under its own fixed key, keeping no copy in memory, so a
 * getter sees what the store holds at that moment. Plain counts go straight to the preference
 * store, while times and the rated flag pass through SavedValues. Setters pass on the value they
 * are given; stepping, comparing and resetting are left to the callers.
 */
#include "services/QuorilDataManager.h"

#include "common/SavedValues.h"
#include "engine/Engine.h"

namespace game {
namespace {
// The engine is looked up on every call, so no reference to its store is held here.
int GetInt(const char* key, int fallback) { return engine::Engine::Current().prefs.GetInt(key, fallback); }
void SetInt(const char* key, int value) { engine::Engine::Current().prefs.SetInt(key, value); }
}  // namespace

using K = QuorilConstants;

int64_t QuorilDataManager::GetFirstLaunchGameTime() { return SavedValues::GetTime(K::FIRST_LAUNCH_GAME_TIME); }
void QuorilDataManager::SetFirstLaunchGameTime(int64_t s) { SavedValues::SetTime(K::FIRST_LAUNCH_GAME_TIME, s); }
int64_t QuorilDataManager::GetLastLaunchGameTime() { return SavedValues::GetTime(K::LAST_LAUNCH_GAME_TIME); }
void QuorilDataManager::SetLastLaunchGameTime(int64_t s) { SavedValues::SetTime(K::LAST_LAUNCH_GAME_TIME, s); }
int64_t QuorilDataManager::GetLatestLaunchGameTime() { return SavedValues::GetTime(K::LATEST_LAUNCH_GAME_TIME); }
void QuorilDataManager::SetLatestLaunchGameTime(int64_t s) { SavedValues::SetTime(K::LATEST_LAUNCH_GAME_TIME, s); }
// The launch bookkeeping reads this only for a repeat launch on the same day, so a missing key
// stands for one earlier launch and the next saved count is 2.
int QuorilDataManager::GetTodayLaunchGameCount() { return GetInt(K::TODAY_LAUNCH_GAME_COUNT, 1); }
void QuorilDataManager::SetTodayLaunchGameCount(int n) { SetInt(K::TODAY_LAUNCH_GAME_COUNT, n); }
int QuorilDataManager::GetTotalLaunchGameCount() { return GetInt(K::TOTAL_LAUNCH_GAME_COUNT, 0); }
void QuorilDataManager::SetTotalLaunchGameCount(int n) { SetInt(K::TOTAL_LAUNCH_GAME_COUNT, n); }
int QuorilDataManager::GetTotalLaunchDayCount() { return GetInt(K::TOTAL_LAUNCH_DAY_COUNT, 0); }
void QuorilDataManager::SetTotalLaunchDayCount(int n) { SetInt(K::TOTAL_LAUNCH_DAY_COUNT, n); }
// Falls back to 1 because a streak includes its own first day.
int QuorilDataManager::GetContinuousLoginDays() { return GetInt(K::CONTINUOUS_LOGIN_DAYS, 1); }
void QuorilDataManager::SetContinuousLoginDays(int n) { SetInt(K::CONTINUOUS_LOGIN_DAYS, n); }
int QuorilDataManager::GetWinningStreakGameCount() { return GetInt(K::WINNING_STREAK_GAME_COUNT, 0); }
void QuorilDataManager::SetWinningStreakGameCount(int n) { SetInt(K::WINNING_STREAK_GAME_COUNT, n); }
bool QuorilDataManager::GetIsRated() { return SavedValues::GetBoolNonZero(K::IS_RATED); }
void QuorilDataManager::SetIsRated(bool rated) { SavedValues::SetBool(K::IS_RATED, rated); }

}  // namespace game
