#pragma once
// What the play flow asks of the piggy bank, which lives in a higher module and registers itself.
namespace game {

class PiggyBankSource {
 public:
  virtual ~PiggyBankSource() = default;
  // The first campaign level from which a pass fills the bank.
  virtual int GetOpenLevel() = 0;
};

}  // namespace game
