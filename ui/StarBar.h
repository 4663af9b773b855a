#pragma once
// The star counter: follows the star notification. A negative saved count is repaired to 0.
#include "engine/Component.h"
#include "engine/EventHub.h"
#include "engine/Math.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class StarBar : public engine::Behaviour {
 public:
  static StarBar* Create(engine::Node* parent, engine::Vec2 at);

  void Awake() override;
  void UpdateStar(int star, bool showAnimation);
  void UpdateUI();
  const engine::Text* ValueText() const { return _text; }

 private:
  engine::Text* _text = nullptr;
  engine::Subscription _listener;
};

}  // namespace game
