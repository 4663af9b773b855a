#pragma once
// Every button of the game plays the click sound first, then does its action.
#include <functional>

namespace engine {
class Button;
}

namespace game {

class ClickSound {
 public:
  static void Bind(engine::Button* button, std::function<void()> action);
  static void Play();
};

}  // namespace game
