#pragma once
// Rules over the saved piggy-bank amount: it never grows beyond the capacity.
namespace game {

class PiggyBankHelper {
 public:
  static void AddPiggyBankCoin(int coin);
  static int GetPiggyBankCoin();
  static bool IsPiggyBankFull();
  // Half full or more (compared as floats, so a capacity of 601 opens at 301).
  static bool IsPiggyBankCanOpen();
  // Empties the bank and sends the change.
  static void ResetPiggyBank();
};

}  // namespace game
