#pragma once
// Saved coin balance and its running totals. Every call reads or writes the preference store.

namespace game {

class CoinDataManager {
 public:
  static int GetCoin();
  static void SetCoin(int coin);
  static int GetFreeCoin();
  static void SetFreeCoin(int coin);
  static int GetBuyCoin();
  static void SetBuyCoin(int coin);
};

}  // namespace game
