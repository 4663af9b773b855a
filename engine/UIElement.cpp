/*
 * Maps between a node's local space and the screen through the canvas transform: hit tests take
 * the screen point back into local space, so rotated and scaled elements test exactly, while
 * bounds push the corners forward.
 */
#include "engine/UIElement.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

Vec2 UIElement::ScreenToLocal(const Canvas& canvas, Vec2 screen) const {
  return canvas.NodeToScreen(GetNode()).Inverse().Apply(screen);
}

bool UIElement::ContainsScreenPoint(const Canvas& canvas, Vec2 screen) const {
  return LocalRect().Contains(ScreenToLocal(canvas, screen));
}

void UIElement::ScreenCorners(const Canvas& canvas, Rect local, Vec2 out[4]) const {
  const Affine m = canvas.NodeToScreen(GetNode());
  out[0] = m.Apply({local.x, local.y});
  out[1] = m.Apply({local.x + local.w, local.y});
  out[2] = m.Apply({local.x + local.w, local.y + local.h});
  out[3] = m.Apply({local.x, local.y + local.h});
}

Rect UIElement::ScreenBounds(const Canvas& canvas) const {
  Vec2 c[4];
  ScreenCorners(canvas, LocalRect(), c);
  // All four corners count because rotation moves the extremes: a 100 by 100 square turned 45
  // degrees gives bounds about 141 wide.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
