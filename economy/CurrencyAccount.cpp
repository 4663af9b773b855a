/*
 * Changes a saved balance through its function pointers, storing the new value before sending it
 * so listeners can read the same number.
 */
#include "economy/CurrencyAccount.h"

#include <algorithm>

#include "economy/SaturatingAdd.h"
#include "engine/Log.h"

namespace game {
void CurrencyAccount::Add(int amount, bool isBuy, bool isNoticeChange) const {
  const int balance = SaturatingAdd(_balance.get(), amount);
  _balance.set(balance);
  if (isNoticeChange) _changed.Send(balance);
  const SavedInt& total = isBuy ? _buyTotal : _freeTotal;
  // A negative amount lowers this total too.
  total.set(SaturatingAdd(total.get(), amount));
}

void CurrencyAccount::Spend(int cost) const {
  if (cost < 0) {
    engine::LogWarn("CurrencyAccount: refused to spend a negative cost {}", cost);
    return;
  }
  // A balance of 30 and a cost of 50 gives -20, stored as 0.
  const int balance = std::max(SaturatingAdd(_balance.get(), -cost), 0);
  _balance.set(balance);
  _changed.Send(balance);
}

}  // namespace game
