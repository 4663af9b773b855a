#pragma once
// Localisation terms of the piggy bank.
namespace game {

struct PiggyBankLocalization {
  static constexpr const char* TERM_DESC_NORMAL = "Function/PiggyBank/NormalDesc";
  static constexpr const char* TERM_DESC_HALF = "Function/PiggyBank/HalfDesc";
  static constexpr const char* TERM_DESC_FULL = "Function/PiggyBank/FullDesc";
  static constexpr const char* TERM_REWARD_FULL = "Function/PiggyBank/Reward/Full";
};

}  // namespace game
