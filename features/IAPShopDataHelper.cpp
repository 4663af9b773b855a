/*
 * Keeps the free gift's clock: one saved time decides whether the gift is open and how long is
 * left, and taking it only overwrites that time.
 */
#include "features/IAPShopDataHelper.h"

#include "common/Date.h"
#include "common/SavedValues.h"
#include "features/IAPShopConstants.h"

namespace game {

int64_t IAPShopDataHelper::GetLastFreeCoinGetTime() {
  return SavedValues::GetTime(IAPShopConstants::LAST_FREE_COIN_GET_TIME_KEY);
}

bool IAPShopDataHelper::IsCanGetFreeCoin() {
  // A saved 0 counts as no gift taken yet. Otherwise 21599 seconds after the last gift is still
  // too early and 21600 opens it.
  const int64_t last = GetLastFreeCoinGetTime();
  if (last == 0) return true;
  const int64_t now = Date::GetEpochTimeSeconds();
  if (now <= last) return false;
  return now - last >= IAPShopConstants::FREE_COIN_GET_INTERVAL;
}

std::string IAPShopDataHelper::GetGetCoinRemainingTimeShow() {
  if (IsCanGetFreeCoin()) return "00:00:00";
  const int64_t elapsed = Date::GetEpochTimeSeconds() - GetLastFreeCoinGetTime();
  // A clock set back shows the whole wait (the gift opens 6 hours after the clock passes it again).
  const int64_t left = IAPShopConstants::FREE_COIN_GET_INTERVAL - (elapsed > 0 ? elapsed : 0);
  return Date::SecondToString(left);
}

// Neither checks the wait nor pays coins; the caller does both.
void IAPShopDataHelper::GetFreeCoin() {
  SavedValues::SetTime(IAPShopConstants::LAST_FREE_COIN_GET_TIME_KEY, Date::GetEpochTimeSeconds());
}

}  // namespace game
