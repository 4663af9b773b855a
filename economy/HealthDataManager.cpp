/*
 * Keeps the life count and its timestamps in the preference store. The count is an integer limited
 * to 0 through MAX_HEALTH_COUNT, while times are 64-bit seconds saved as text through SavedValues.
 * No regeneration is worked out here; callers combine the values.
 */
#include "economy/HealthDataManager.h"

#include <algorithm>

#include "common/SavedValues.h"
#include "economy/HealthConstants.h"
#include "engine/Engine.h"

namespace game {
namespace {

int ClampCount(int count) { return std::clamp(count, 0, HealthConstants::MAX_HEALTH_COUNT); }

}  // namespace

int HealthDataManager::GetHealthCount() {
  // Clamping on read also covers a stored value out of range: 9 reads as 5. An absent key means
  // full lives.
  return ClampCount(
      engine::Engine::Current().prefs.GetInt(HealthConstants::HEALTH_COUNT_KEY, HealthConstants::MAX_HEALTH_COUNT));
}

void HealthDataManager::SetHealthCount(int count) {
  engine::Engine::Current().prefs.SetInt(HealthConstants::HEALTH_COUNT_KEY, ClampCount(count));
}

// An absent or malformed time reads as 0, as do the infinity times below.
int64_t HealthDataManager::GetHealthUseTime() { return SavedValues::GetTime(HealthConstants::HEALTH_USE_TIME_KEY); }

void HealthDataManager::SetHealthUseTime(int64_t seconds) {
  SavedValues::SetTime(HealthConstants::HEALTH_USE_TIME_KEY, seconds);
}

int64_t HealthDataManager::GetInfinityHealthStartTime() {
  return SavedValues::GetTime(HealthConstants::INFINITY_HEALTH_START_TIME_KEY);
}

void HealthDataManager::SetInfinityHealthStartTime(int64_t seconds) {
  SavedValues::SetTime(HealthConstants::INFINITY_HEALTH_START_TIME_KEY, seconds);
}

int64_t HealthDataManager::GetInfinityHealthEndTime() {
  return SavedValues::GetTime(HealthConstants::INFINITY_HEALTH_END_TIME_KEY);
}

void HealthDataManager::SetInfinityHealthEndTime(int64_t seconds) {
  // Start and end are saved by separate calls, so a caller changing the period must set both.
  SavedValues::SetTime(HealthConstants::INFINITY_HEALTH_END_TIME_KEY, seconds);
}

}  // namespace game
