#pragma once
// The coin balance: earned from levels and rewards, spent on power-ups, revives, lives and styles.
#include "economy/CurrencyAccount.h"
#include "engine/Singleton.h"

namespace game {

class CoinManager : public engine::SceneSingleton<CoinManager, false> {
 public:
  // Shows the balance on the bars once the scene exists.
  void Start() override { NotifyUpdate(); }

  void AddCoin(int amount, bool isBuy, bool isNoticeChange = true) const;
  bool CanAfford(int cost) const;
  void SpendCoin(int cost) const;
  int GetCoin() const;
  int GetGivingCoin() const;
  int GetBuyCoin() const;
  // For screens that added coins silently until their coin flight arrived.
  void NotifyUpdate() const;

 private:
  static CurrencyAccount Account();
};

}  // namespace game
