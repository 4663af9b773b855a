#include "ui/SlicedImage.h"

#include <algorithm>

namespace game {

void SlicedImage::Collect(const engine::Canvas& canvas, const engine::UIState& state,
                          engine::DrawCommands& out) const {
  if (DrawColor(state).a <= 0) return;
  const engine::Rect r = LocalRect();
  const float c = std::clamp(cornerRadius, 0.f, std::min(r.w, r.h) / 2);
  // Column and row edges in local units (x left to right, y bottom to top) and in texture space
  // (u left to right, v top to bottom); the middle slices sample the texture's centre.
  const float xs[4] = {r.x, r.x + c, r.x + r.w - c, r.x + r.w};
  const float ys[4] = {r.y, r.y + c, r.y + r.h - c, r.y + r.h};
  const float us[4] = {0, 0.49f, 0.51f, 1};
  const float vs[4] = {1, 0.51f, 0.49f, 0};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const engine::Rect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (local.w <= 0 || local.h <= 0) continue;
      engine::DrawCommand& cmd = AddCommand(state, out);
      cmd.texture = texture;
      cmd.uv = {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
      ScreenCorners(canvas, local, cmd.corners);
    }
  }
}

}  // namespace game
