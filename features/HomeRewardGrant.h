#pragma once
// How the home screen grants the prizes of its reward features. Coins and the four reward
// functions are granted by every feature, diamonds by the lucky wheel only; every other kind
// grants nothing. Sign-in and wheel coins are added without the coin-changed notification (their
// flight refreshes the counter: the wheel's prize is granted when the spin starts); the chests'
// coins notify at once.
#include <vector>

#include "economy/RewardInfo.h"

namespace game {

enum class RewardSource { DailySignIn, LuckyWheel, StageChest };

class HomeRewardGrant {
 public:
  // Answers whether anything was granted.
  static bool Grant(const RewardInfo& reward, RewardSource source);
  // Every prize of the list inside one preference transaction, so a kill grants all or none.
  static void GrantAll(const std::vector<RewardInfo>& rewards, RewardSource source);
};

}  // namespace game
