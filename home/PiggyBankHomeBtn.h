#pragma once
// The piggy bank's home button (PiggyBankBtn): shown from the bank's opening level on; from half
// full it wobbles and glows. It follows the bank's amount while it exists.
#include "engine/Component.h"
#include "engine/EventHub.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class PiggyBankHomeBtn : public engine::Behaviour {
 public:
  static constexpr double WOBBLE_SECONDS = 0.15;
  static constexpr float WOBBLE_DEGREES = 12;
  // The button node and its "Glow" under `parent`.
  static PiggyBankHomeBtn* Create(engine::Node* parent, engine::Vec2 at);

  void Awake() override;
  void Start() override { Refresh(); }
  void Refresh();
  engine::Button* Button() const { return _button; }
  bool IsWobbling() const { return _wobble != nullptr; }

 private:
  engine::Button* _button = nullptr;
  engine::TweenPtr _wobble;
  engine::Subscription _coinChanged;
};

}  // namespace game
