#pragma once
// The piggy-bank bar of the level-passed screen, as that screen sees it. The piggy bank lives in
// a higher module, which registers the bar's template under PREFAB; without one the screen has
// no bar.
#include "engine/Component.h"

namespace game {

class LevelPassedPiggyBankBar : public engine::Behaviour {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/PiggyBankBar";
  // Shows the bar and plays the filling (or the full show) for one passed level.
  virtual void ShowFilling() = 0;
  virtual void HideBar() = 0;
};

}  // namespace game
