#include "economy/HealthHelper.h"

#include <fmt/format.h>

#include "common/Date.h"
#include "economy/HealthConstants.h"
#include "economy/HealthDataManager.h"
#include "economy/HealthEvents.h"

namespace game {

void HealthHelper::AddHealth(int count, bool isNotify) {
  HealthDataManager::SetHealthCount(HealthDataManager::GetHealthCount() + count);
  const int stored = HealthDataManager::GetHealthCount();
  if (stored >= HealthConstants::MAX_HEALTH_COUNT) HealthDataManager::SetHealthUseTime(0);
  if (isNotify) HealthEvents::Instance().HealthChanged.Send(stored);
}

void HealthHelper::SpendHealth(int count, bool isNotify) {
  HealthDataManager::SetHealthCount(HealthDataManager::GetHealthCount() - count);
  if (HealthDataManager::GetHealthUseTime() == 0) HealthDataManager::SetHealthUseTime(Date::GetEpochTimeSeconds());
  if (isNotify) HealthEvents::Instance().HealthChanged.Send(HealthDataManager::GetHealthCount());
}

bool HealthHelper::CanAfford(int cost) { return HealthDataManager::GetHealthCount() >= cost; }

std::string HealthHelper::SecondToString2(int64_t seconds) {
  if (seconds <= 0) return "00:00";
  return fmt::format("{:02d}:{:02d}", seconds / 60, seconds % 60);
}

}  // namespace game
