#pragma once
// Marks the buttons of a screen (the home screen, the in-game screen, a top-bar counter) for
// replays and dumps: every button below the node it sits on is reached as "Name/ButtonName",
// like a dialog's buttons, and pressed through the same input path.
#include <string>

#include "engine/Component.h"

namespace engine {
class Node;
}

namespace game {

class ScreenButtons : public engine::Behaviour {
 public:
  static ScreenButtons* Mark(engine::Node* node, std::string name);
  const std::string& Name() const { return _name; }

 private:
  std::string _name;
};

}  // namespace game
