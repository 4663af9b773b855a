#pragma once
// Time freeze: the snowflake pulses over the board, then flies to the time display, shrinking.
#include "board/BaseFunctionShower.h"

namespace game {

class TimeFreezeFunctionShower : public BaseFunctionShower {
 protected:
  engine::Routine ShowIE() override;
  std::string PicturePath() const override { return "Textures/UI/FunctionBtn/TimeFreezeBtn"; }
};

}  // namespace game
