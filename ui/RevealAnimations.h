#pragma once
// The two reveal movements of the dialogs: a pop (scale 0 up past full size, then settle) and a
// fade-pop (fade in while growing past full size, then settle). Both return tweens bound to the
// node, to be placed in a dialog's sequence.
#include "engine/Tween.h"

namespace engine {
class Node;
}

namespace game {

class RevealAnimations {
 public:
  // Hidden and not yet grown: scale 0 (and alpha 0 for fades).
  static void Prepare(engine::Node* node, bool fade = false);
  static engine::TweenPtr Pop(engine::Node* node, float peak, double grow, double settle);
  static engine::TweenPtr FadePop(engine::Node* node, float peak, double grow, double settle);
  // Ends a reveal still running on the node, so a hidden dialog shows nothing of it next time.
  static void Stop(engine::Node* node);
};

}  // namespace game
