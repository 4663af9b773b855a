/*
 * Turns pointer events into a tint and clicks; a release inside takes the same Click path as a
 * replay.
 */
#include "engine/Button.h"

#include "engine/Node.h"

namespace engine {

void Button::Click() {
  if (!interactable || !IsEnabled() || !GetNode().ActiveInHierarchy()) return;
  if (onClick) onClick();
}

Color Button::StateTint() const {
  if (!interactable) return disabledTint;
  return held_ && inside_ ? pressedTint : Color::White();
}

void Button::OnPointerUp(const Canvas&, Vec2, bool inside) {
  // Cleared first, so onClick already sees the button as not held.
  held_ = inside_ = false;
  if (inside) Click();
}

}  // namespace engine
