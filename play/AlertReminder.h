#pragma once
// The low-time alert over the board: while lit, a red glow at the screen's edges and the
// "Hurry up!" line pulse.
#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine {
class Node;
}

namespace game {

class AlertReminder : public engine::Behaviour {
 public:
  static constexpr double PULSE_SECONDS = 0.5;
  static AlertReminder* Create(engine::Node* canvas);

  bool IsLight() const { return _isLight; }
  void SetLight(bool isLight);

 private:
  static constexpr float kEdge = 36;  // canvas units of glow along each edge
  void FitEdgesToWindow();

  bool _isLight = false;
  engine::TweenPtr _pulse;
};

}  // namespace game
