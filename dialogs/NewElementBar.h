#pragma once
// The new-element bar of the level-passed screen: the picture of the next board element to be
// introduced, "current/total" levels on the way to it, and a bar that fills from the level before
// to this one. Hidden when no introduction lies ahead.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace game {

class NewElementBar : public engine::Behaviour {
 public:
  static constexpr const char* NODE_NAME = "NewElementBar";
  static constexpr double FILL_DURATION = 0.5;
  static constexpr float ICON_SCALE = 0.24f;

  static NewElementBar* Create(engine::Node* parent, engine::Vec2 at);

  // Fills the bar for the passed level; hides it without a next element.
  void Show(int passLevel);
  void OnDestroy() override;
  float Fill() const;

 private:
  engine::TweenPtr _fill;
};

}  // namespace game
