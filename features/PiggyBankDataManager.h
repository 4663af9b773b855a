#pragma once
// Saved piggy-bank state. Every call reads or writes the preference store.
#include <cstdint>

namespace game {

class PiggyBankDataManager {
 public:
  static int GetPiggyBankCoin();
  static void SetPiggyBankCoin(int coin);
  // Unix seconds of the dialog's last showing; 0 before the first.
  static int64_t GetLastPiggyBankShowTime();
  static void SetLastPiggyBankShowTime(int64_t seconds);
};

}  // namespace game
