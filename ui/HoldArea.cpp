/*
 * The _held flag lets onRelease run at most once per press, however it ends.
 */
#include "ui/HoldArea.h"

namespace game {

void HoldArea::OnPointerDown(const engine::Canvas&, engine::Vec2) {
  _held = true;
  if (onPress) onPress();
}

void HoldArea::Release() {
  if (!_held) return;
  _held = false;
  if (onRelease) onRelease();
}

}  // namespace game
