#pragma once
// The two rules an unlockable item carries: when it is offered (open) and what unlocking costs.
// The values are authored in the tables, so they never change.

namespace game {

enum class OpenType : int {
  Default = 0,    // always
  Level = 1,      // from a saved campaign level on
  HardLevel = 2,  // from a number of completed hard challenge levels on
};

enum class UnlockType : int {
  Default = 0,   // unlocked from the start
  Currency = 1,  // by spending unlockCondition coins
  Video = 2,     // by watching unlockCondition rewarded videos
};

}  // namespace game
