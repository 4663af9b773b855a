#pragma once
// Smash: the hammer comes in from below the bottom-right corner, swings, and the set bursts.
#include "board/BaseFunctionShower.h"

namespace game {

class SmashFunctionShower : public BaseFunctionShower {
 public:
  static constexpr double kEnterDuration = 0.3;
  static constexpr double kEnterWait = 0.3;  // the hammer rests before it swings
  static constexpr double kSwingDuration = 0.4;
  static constexpr double kEndWait = 0.5;

 protected:
  engine::Routine ShowIE() override;
  std::string PicturePath() const override { return "Textures/UI/FunctionBtn/SmashBtn"; }
};

}  // namespace game
