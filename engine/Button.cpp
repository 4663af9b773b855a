/*
 * Turns pointer state into a tint and a click.
 */
#include "engine/Button.h"

#include "engine/Node.h"

namespace engine {

// Rechecks the state because the button may have been disabled or hidden since the press began.
void Button::Click() {
  if (!interactable || !IsEnabled() || !GetNode().ActiveInHierarchy()) return;
  if (onClick) onClick();
}

Color Button::StateTint() const {
  if (!interactable) return disabledTint;
  return _held && _inside ? pressedTint : Color::White();
}

void Button::OnPointerUp(const Canvas&, Vec2, bool inside) {
  // Cleared before Click, so the handler already sees the button released.
  _held = _inside = false;
  if (inside) Click();
}

}  // namespace engine
