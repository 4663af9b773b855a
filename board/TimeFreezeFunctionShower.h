#pragma once
// Time freeze: the snowflake pulses over the board, then flies to the time display, shrinking.
#include "board/BaseFunctionShower.h"

namespace game {

class TimeFreezeFunctionShower : public BaseFunctionShower {
 public:
  static constexpr double kPulseDuration = 0.5;
  static constexpr double kAfterPulseWait = 0.2;
  static constexpr double kFlyDuration = 0.5;
  static constexpr float kFlyEndScale = 0.4f;

 protected:
  engine::Routine ShowIE() override;
  std::string PicturePath() const override { return "Textures/UI/FunctionBtn/TimeFreezeBtn"; }
};

}  // namespace game
