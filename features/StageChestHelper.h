#pragma once
// The stage chests' rules: the level chest follows the saved campaign level, the star chest the
// saved stars; a chest opens once its value reaches its threshold. Opening records it and keeps
// its rewards as pending in one commit (the level threshold moves on, the stars are spent); the
// pending rewards are granted on Take or Close, or at the home screen's next start when the run
// ended before.
#include "features/StageChestConstants.h"

#include <functional>
#include <vector>

#include "economy/RewardInfo.h"

namespace game {

class StageChestHelper {
 public:
  static int GetCurrentValue(StageChestType type);
  static bool CanOpenChest(StageChestType type);
  // Opens the chest: records it and keeps its rewards pending (in place of any left), in one commit.
  static void OpenChest(StageChestType type, const std::vector<RewardInfo>& rewards);
  static std::vector<RewardInfo> PendingRewards();
  // Hands `rewards` (the pending ones, or their doubled copies) to `grant` and clears the pending
  // record, in one commit; does nothing and answers false when nothing is pending, so no chest
  // pays twice.
  static bool TakePendingRewards(const std::vector<RewardInfo>& rewards,
                                 const std::function<void(const std::vector<RewardInfo>&)>& grant);
  // Clears today's video count when the last check lies on another local day (or never was), or
  // when forced.
  static void CheckAndResetStageChestData(bool isForceCheck);
};

}  // namespace game
