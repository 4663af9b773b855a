#pragma once
// One slot of the multiplier bar: its value shown as "x" and the value; the current slot is drawn
// in white, the others in white at alpha 0.9 over a dimmer face.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class MultipleItem : public engine::Behaviour {
 public:
  static constexpr float OTHER_ALPHA = 0.9f;
  // A slot from left to right edge (local x of its parent bar).
  static MultipleItem* Create(engine::Node* bar, int index, int value, float left, float right, engine::Color face);

  int multipleValue = 0;
  void SetSelected(bool selected);
  bool IsSelected() const { return _selected; }

 private:
  bool _selected = false;
};

}  // namespace game
