#pragma once
// The shape all top-bar counters share: a dark pill with a picture at its left end, a bold value
// text and, optionally, a round add button ("AddBtn") at its right end.
#include <string>

#include "engine/Math.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

struct CounterWidget {
  engine::Node* root = nullptr;
  engine::Node* icon = nullptr;
  engine::Text* text = nullptr;
  engine::Button* addButton = nullptr;

  static CounterWidget Make(engine::Node* parent, const std::string& name, engine::Vec2 at, const std::string& icon,
                            bool withAddButton, float width = 230);
  // A short bounce of a counter's number.
  static void Bounce(engine::Text& text);
};

}  // namespace game
