#pragma once
// What the play flow asks of the piggy bank, which lives in a higher module and registers itself.
namespace game {

class PiggyBankSource {
 public:
  virtual ~PiggyBankSource() = default;
  // The first campaign level from which a pass fills the bank.
  virtual int GetOpenLevel() = 0;
  // Puts a passed level's share into the bank (inside the pass's commit); answers the coins it
  // took, less than the share when the bank fills up and 0 when it is full.
  virtual int AddPassCoins() = 0;
};

}  // namespace game
