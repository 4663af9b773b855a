/*
 * Passes each prize to the manager for its kind, chosen by the reward type and, for coins and
 * diamonds, also by the feature that pays it.
 */
#include "features/HomeRewardGrant.h"

#include "economy/CoinManager.h"
#include "economy/DiamondManager.h"
#include "engine/Engine.h"
#include "powerups/FunctionManager.h"

namespace game {

bool HomeRewardGrant::Grant(const RewardInfo& reward, RewardSource source) {
  // An empty or negative count never reaches a manager.
  if (reward.RewardCount() <= 0) return false;
  switch (reward.Type()) {
    case RewardType::Coin:
      CoinManager::Instance()->AddCoin(reward.RewardCount(), false, source == RewardSource::StageChest);
      return true;
    case RewardType::Diamond:
      if (source != RewardSource::LuckyWheel) return false;
      DiamondManager::Instance()->AddDiamond(reward.RewardCount(), false);
      return true;
    default: return FunctionManager::Instance()->AddRewardFunction(reward);
  }
}

void HomeRewardGrant::GrantAll(const std::vector<RewardInfo>& rewards, RewardSource source) {
  engine::PreferenceStore::Transaction grant(engine::Engine::Current().prefs);
  // The answers are ignored, so a prize that grants nothing does not stop the ones after it.
  for (const RewardInfo& reward : rewards) Grant(reward, source);
}

}  // namespace game
