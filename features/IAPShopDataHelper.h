#pragma once
// The free coin gift of the coin shop: once every 6 hours of wall-clock time. A clock set back
// before the last gift never opens a second one: the gift waits until the clock has passed the
// last gift time and 6 hours more.
#include <cstdint>
#include <string>

namespace game {

class IAPShopDataHelper {
 public:
  static int64_t GetLastFreeCoinGetTime();
  static bool IsCanGetFreeCoin();
  // "00:00:00" while the gift can be taken, else the time left as hours:minutes:seconds.
  static std::string GetGetCoinRemainingTimeShow();
  // Stores now as the time of the last gift.
  static void GetFreeCoin();
};

}  // namespace game
