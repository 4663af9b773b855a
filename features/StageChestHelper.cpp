/*
 * Decides when a stage chest opens and carries its rewards from opening to payment through the
 * preference store. OpenChest writes them under the pending key, PendingRewards reads them back,
 * and TakePendingRewards grants them and deletes the key, so the key's presence alone marks a
 * chest as unpaid. Each group of saves sits in a transaction that lasts until its scope ends.
 */
#include "features/StageChestHelper.h"

#include <algorithm>

#include "common/Date.h"
#include "common/SavedValues.h"
#include "content/LevelDataManager.h"
#include "economy/StarManager.h"
#include "features/StageChestDataManager.h"
#include "features/StageChestManager.h"
#include "features/StageChestSettings.h"

namespace game {
namespace {

constexpr const char* kPendingKey = StageChestConstants::PENDING_REWARDS_KEY;

}  // namespace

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

void StageChestHelper::OpenChest(StageChestType type, const std::vector<RewardInfo>& rewards) {
  // The level chest saves this threshold, not the player's level: opened at level 12 for a
  // threshold of 10, it records 10.
  const int condition = StageChestManager::Instance()->GetChestCondition(type);
  engine::PreferenceStore::Transaction open(engine::Engine::Current().prefs);
  std::vector<StageChestReward> pending;
  for (const RewardInfo& reward : rewards) pending.push_back({reward.Type(), reward.RewardCount()});
  SavedValues::SaveJson(kPendingKey, pending);
  if (type == StageChestType::Level) {
    StageChestDataManager::SetLevelChestLastGetLevel(condition);
    return;
  }
  StarManager* stars = StarManager::Instance();
  // CanOpenChest is not asked here, so the price is capped at the stars held: with 500 due and 320
  // held, 320 are spent.
  stars->SpendStar(std::min(condition, stars->GetStar()));
}


std::vector<RewardInfo> StageChestHelper::PendingRewards() {
  std::vector<RewardInfo> rewards;
  for (const StageChestReward& reward : SavedValues::ReadJson<std::vector<StageChestReward>>(kPendingKey))
    rewards.emplace_back(reward.type, reward.rewardCount);
  return rewards;
}

bool StageChestHelper::TakePendingRewards(const std::vector<RewardInfo>& rewards,
                                          const std::function<void(const std::vector<RewardInfo>&)>& grant) {
  engine::PreferenceStore& prefs = engine::Engine::Current().prefs;
  engine::PreferenceStore::Transaction take(prefs);
  if (!prefs.HasKey(kPendingKey)) return false;
  // Granting before the deletion, inside the same transaction, ties the payment to the record's
  // removal. An empty `grant` pays nothing, yet the record still goes.
  if (grant) grant(rewards);
  prefs.DeleteKey(kPendingKey);
  return true;
}

void StageChestHelper::CheckAndResetStageChestData(bool isForceCheck) {
  const int64_t last = StageChestDataManager::GetLastCheckTime();
  const int64_t now = Date::GetEpochTimeSeconds();
  // Only a different day counts, not a later one, so a clock set back to yesterday also resets the
  // count.
  const bool otherDay = last == 0 || !Date::ConvertLongToDateTime(last).SameDay(Date::ConvertLongToDateTime(now));
  if (!isForceCheck && !otherDay) return;
  engine::PreferenceStore::Transaction reset(engine::Engine::Current().prefs);
  StageChestDataManager::SetTodayAdsCount(0);
  StageChestDataManager::SetLastCheckTime(now);
}

}  // namespace game
