#pragma once
// The diamond balance: only earned (level rewards, the lucky wheel).
#include "economy/CurrencyAccount.h"
#include "engine/Singleton.h"

namespace game {

class DiamondManager : public engine::SceneSingleton<DiamondManager, false> {
 public:
  // Shows the balance on the bars once the scene exists.
  void Start() override { NotifyUpdateDiamond(); }

  void AddDiamond(int amount, bool isBuy, bool isNoticeChange = true) const;
  bool CanAfford(int cost) const;
  void SpendDiamond(int cost) const;
  int GetDiamond() const;
  int GetGivingDiamond() const;
  int GetBuyDiamond() const;
  void NotifyUpdateDiamond() const;

 private:
  static CurrencyAccount Account();
};

}  // namespace game
