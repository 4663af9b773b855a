#pragma once
// A rectangle that world hit tests can find: `size` world units (before the node's scale and
// rotation) centred on the node plus `offset`, lying at the node's world z. `group` says what it
// is ("Item", "Container"); the node's tag tells the game more about it. Disabled colliders and
// colliders on inactive nodes are never hit.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class BoxCollider : public Component {
 public:
  BoxCollider() = default;
  BoxCollider(std::string groupName, Vec2 worldSize) : group(std::move(groupName)), size(worldSize) {}

  std::string group;
  Vec2 size{1, 1};
  Vec2 offset;

  // Whether a world point (x, y) falls inside the box.
  bool ContainsWorldPoint(Vec2 world) const;
  const std::string& Tag() const;
};

}  // namespace engine
