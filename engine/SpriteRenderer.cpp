/*
 * Projects the sprite's four corners through the node's matrix and the camera into one draw
 * command; a fully transparent tint adds none.
 */
#include "engine/SpriteRenderer.h"

#include "engine/Camera.h"
#include "engine/Node.h"

namespace engine {

void SpriteRenderer::Collect(const Camera& camera, DrawCommands& out) const {
  if (tint.a <= 0) return;
  const Affine m = GetNode().WorldMatrix();
  const float z = GetNode().Position().z;
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  const Vec2 local[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  DrawCommand& cmd = out.Add();
  cmd.texture = texture;
  cmd.color = tint;
  for (int i = 0; i < 4; ++i) {
    // The matrix works in x and y, so the node's depth is added for the camera.
    const Vec2 w = m.Apply(local[i]);
    cmd.corners[i] = camera.WorldToScreenPoint({w.x, w.y, z}).XY();
  }
}

}  // namespace engine
