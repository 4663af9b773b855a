/*
 * Applies the life rules directly to the saved count and refill clock, keeping no state of its
 * own. Callers with fields to update, such as HealthManager, pass isNotify as false and send the
 * event themselves.
 */
#include "economy/HealthHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "common/Date.h"
#include "economy/HealthConstants.h"
#include "economy/HealthDataManager.h"
#include "economy/HealthEvents.h"
#include "engine/Engine.h"

namespace game {
namespace {

// Any count, however large, lands in 0..5 without wrapping on the way.
void StoreCount(int64_t count) {
  HealthDataManager::SetHealthCount(static_cast<int>(std::clamp<int64_t>(count, 0, HealthConstants::MAX_HEALTH_COUNT)));
}

}  // namespace

// The count and the refill clock of one change land in one commit.
void HealthHelper::AddHealth(int count, bool isNotify) {
  engine::PreferenceStore::Transaction add(engine::Engine::Current().prefs);
  StoreCount(int64_t{HealthDataManager::GetHealthCount()} + count);
  const int stored = HealthDataManager::GetHealthCount();
  if (stored >= HealthConstants::MAX_HEALTH_COUNT) HealthDataManager::SetHealthUseTime(0);
  if (isNotify) HealthEvents::Instance().HealthChanged.Send(stored);
}

void HealthHelper::SpendHealth(int count, bool isNotify) {
  engine::PreferenceStore::Transaction spend(engine::Engine::Current().prefs);
  StoreCount(int64_t{HealthDataManager::GetHealthCount()} - count);
  // A clock already running is kept, so another loss does not restart the wait: with lives lost at
  // 100 and 700, the next one is still due at 1900.
  if (HealthDataManager::GetHealthUseTime() == 0) HealthDataManager::SetHealthUseTime(Date::GetEpochTimeSeconds());
  if (isNotify) HealthEvents::Instance().HealthChanged.Send(HealthDataManager::GetHealthCount());
}

bool HealthHelper::CanAfford(int cost) { return HealthDataManager::GetHealthCount() >= cost; }

std::string HealthHelper::SecondToString2(int64_t seconds) {
  if (seconds <= 0) return "00:00";
  // Minutes are not split into hours: 3725 seconds give "62:05".
  return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60);
}

}  // namespace game
