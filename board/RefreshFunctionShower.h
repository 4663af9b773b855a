#pragma once
// Refresh: the shuffle sign turns inside a ring of chasing arrows; the goods are dealt anew, the
// sign pops and the ring spreads out and fades.
#include "board/BaseFunctionShower.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class RefreshFunctionShower : public BaseFunctionShower {
 public:
  static constexpr double kTurnDuration = 0.8;
  static constexpr double kGrowDuration = 0.5;
  static constexpr float kRingSize = 4.6f;      // world units, round the sign
  static constexpr float kRingSpreadScale = 1.6f;

  void Awake() override;

 protected:
  engine::Routine ShowIE() override;
  std::string PicturePath() const override { return "Textures/UI/FunctionBtn/RefreshBtn"; }

 private:
  engine::Node* _ring = nullptr;
  engine::SpriteRenderer* _ringRenderer = nullptr;
};

}  // namespace game
