#include "engine/Image.h"

#include <algorithm>

namespace engine {

void Image::Collect(const Canvas& canvas, const UIState& state, DrawCommands& out) const {
  const float fill = std::clamp(fillAmount, 0.f, 1.f);
  if (DrawColor(state).a <= 0 || fill <= 0) return;
  DrawCommand& cmd = AddCommand(state, out);
  cmd.texture = texture;
  Rect local = LocalRect();
  if (fillMethod == FillMethod::Horizontal) {
    const float cut = local.w * (1 - fill);
    if (fillFromEnd) local.x += cut;
    local.w -= cut;
    cmd.uv = fillFromEnd ? Rect{1 - fill, 0, fill, 1} : Rect{0, 0, fill, 1};
  } else {
    const float cut = local.h * (1 - fill);
    if (fillFromEnd) local.y += cut;
    local.h -= cut;
    // v runs from the top of the texture, y from the bottom of the rectangle.
    cmd.uv = fillFromEnd ? Rect{0, 0, 1, fill} : Rect{0, 1 - fill, 1, fill};
  }
  ScreenCorners(canvas, local, cmd.corners);
}

}  // namespace engine
