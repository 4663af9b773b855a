/*
 * Hit-tests in the node's local space: size {2, 1} with offset {1, 0} covers local x 0 to 2.
 */
#include "engine/BoxCollider.h"

#include "engine/Node.h"

namespace engine {

bool BoxCollider::ContainsWorldPoint(Vec2 world) const {
  const Vec2 local = GetNode().InverseTransformPoint(world) - offset;
  return Rect{-size.x / 2, -size.y / 2, size.x, size.y}.Contains(local);
}

const std::string& BoxCollider::Tag() const { return GetNode().Tag(); }

}  // namespace engine
