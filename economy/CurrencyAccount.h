#pragma once
// The rules shared by coins and diamonds: a balance with running totals of what was received free
// and as bought, each a saved integer reached through its data manager, and a change notification.
// Nothing is cached: every operation reads the store, so no stale copy can overwrite it.
#include "engine/EventHub.h"

namespace game {

struct SavedInt {
  int (*get)();
  void (*set)(int);
};

class CurrencyAccount {
 public:
  CurrencyAccount(SavedInt balance, SavedInt freeTotal, SavedInt buyTotal, engine::EventHub<int>& changed)
      : _balance(balance), _freeTotal(freeTotal), _buyTotal(buyTotal), _changed(changed) {}

  // A negative amount lowers the balance; no upper bound but the integer range.
  void Add(int amount, bool isBuy, bool isNoticeChange) const;
  bool CanAfford(int cost) const { return _balance.get() >= cost; }
  // Never leaves the balance below 0; a negative cost is refused.
  void Spend(int cost) const;
  void NotifyUpdate() const { _changed.Send(_balance.get()); }

  int Balance() const { return _balance.get(); }
  int FreeTotal() const { return _freeTotal.get(); }
  int BuyTotal() const { return _buyTotal.get(); }

 private:
  SavedInt _balance, _freeTotal, _buyTotal;
  engine::EventHub<int>& _changed;
};

}  // namespace game
