/*
 * Applies the chest rules on top of the saved level, the stars and the manager's thresholds,
 * without keeping state of its own.
 */
#include "features/StageChestHelper.h"

#include <algorithm>

#include "common/Date.h"
#include "content/LevelDataManager.h"
#include "economy/StarManager.h"
#include "features/StageChestDataManager.h"
#include "features/StageChestManager.h"

namespace game {

int StageChestHelper::GetCurrentValue(StageChestType type) {
  switch (type) {
    case StageChestType::Level: return LevelDataManager::GetLevel();
    case StageChestType::Star: return StarManager::Instance()->GetStar();
  }
  return 0;
}

bool StageChestHelper::CanOpenChest(StageChestType type) {
  return GetCurrentValue(type) >= StageChestManager::Instance()->GetChestCondition(type);
}

void StageChestHelper::ClaimChest(StageChestType type) {
  // Read before anything is saved, because saving the level moves the threshold. At level 12 with
  // an interval of 5, successive claims record 5 and then 10, after which the next threshold is
  // 15.
  const int condition = StageChestManager::Instance()->GetChestCondition(type);
  if (type == StageChestType::Level) {
    StageChestDataManager::SetLevelChestLastGetLevel(condition);
    return;
  }
  StarManager* stars = StarManager::Instance();
  // The cost is capped at the stars owned, so a claim never asks for more than the balance.
  stars->SpendStar(std::min(condition, stars->GetStar()));
}

void StageChestHelper::CheckAndResetStageChestData(bool isForceCheck) {
  const int64_t last = StageChestDataManager::GetLastCheckTime();
  const int64_t now = Date::GetEpochTimeSeconds();
  // Days are compared for equality, so a clock set back to an earlier day also counts as another
  // day.
  const bool otherDay = last == 0 || !Date::ConvertLongToDateTime(last).SameDay(Date::ConvertLongToDateTime(now));
  if (!isForceCheck && !otherDay) return;
  StageChestDataManager::SetTodayAdsCount(0);
  StageChestDataManager::SetLastCheckTime(now);
}

}  // namespace game
