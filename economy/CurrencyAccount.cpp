#include "economy/CurrencyAccount.h"

#include <algorithm>

#include "economy/SaturatingAdd.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {
// The balance and its running total land in one commit, so they never disagree after a kill.
void CurrencyAccount::Add(int amount, bool isBuy, bool isNoticeChange) const {
  const SavedInt& total = isBuy ? _buyTotal : _freeTotal;
  const int balance = SaturatingAdd(_balance.get(), amount);
  {
    engine::PreferenceStore::Transaction add(engine::Engine::Current().prefs);
    _balance.set(balance);
    total.set(SaturatingAdd(total.get(), amount));
  }
  if (isNoticeChange) _changed.Send(balance);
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
