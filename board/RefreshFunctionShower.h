#pragma once
// Refresh: the shuffle sign turns over the board with a glow; the goods are dealt anew and the
// sign grows out of the screen.
#include "board/BaseFunctionShower.h"

namespace game {

class RefreshFunctionShower : public BaseFunctionShower {
 public:
  static constexpr double kTurnDuration = 0.8;
  static constexpr double kGrowDuration = 0.5;
  static constexpr float kGrowScale = 30;

  void Awake() override;

 protected:
  engine::Routine ShowIE() override;
  std::string PicturePath() const override { return "Textures/UI/FunctionBtn/RefreshBtn"; }

 private:
  engine::Node* _effect = nullptr;
};

}  // namespace game
