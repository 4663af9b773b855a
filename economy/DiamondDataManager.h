#pragma once
// Saved diamond balance and its running totals. Every call reads or writes the preference store.

namespace game {

class DiamondDataManager {
 public:
  static int GetDiamond();
  static void SetDiamond(int diamond);
  static int GetFreeDiamond();
  static void SetFreeDiamond(int diamond);
  static int GetBuyDiamond();
  static void SetBuyDiamond(int diamond);
};

}  // namespace game
