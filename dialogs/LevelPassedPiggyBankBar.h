#pragma once
// The piggy-bank bar of the level-passed screen, as that screen sees it. The piggy bank lives in
// a higher module, which registers the bar's template under PREFAB; without one the screen has
// no bar.
#include "engine/Component.h"

namespace game {

class LevelPassedPiggyBankBar : public engine::Behaviour {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/PiggyBankBar";
  // Shows the bar and plays the filling of the `taken` coins the pass put into the bank (or, when
  // it took none because the bank is full, the full show). Only a picture: the coins are saved.
  virtual void ShowFilling(int taken) = 0;
  virtual void HideBar() = 0;
};

}  // namespace game
