#include "economy/CurrencyAccount.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Log.h"

namespace game {
namespace {

// Sum clamped to the 32-bit range instead of wrapping.
int SaturatingAdd(int a, int b) {
  const int64_t sum = int64_t{a} + b;
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void CurrencyAccount::Add(int amount, bool isBuy, bool isNoticeChange) const {
  const int balance = SaturatingAdd(_balance.get(), amount);
  _balance.set(balance);
  if (isNoticeChange) _changed.Send(balance);
  const SavedInt& total = isBuy ? _buyTotal : _freeTotal;
  total.set(SaturatingAdd(total.get(), amount));
}

void CurrencyAccount::Spend(int cost) const {
  if (cost < 0) {
    engine::LogWarn("CurrencyAccount: refused to spend a negative cost {}", cost);
    return;
  }
  const int balance = std::max(SaturatingAdd(_balance.get(), -cost), 0);
  _balance.set(balance);
  _changed.Send(balance);
}

}  // namespace game
