#pragma once
// World hit tests. A ray leaves the camera plane at a screen point and travels along +z; it hits
// the box colliders whose rectangle contains that point. The front-most hit is the one with the
// smallest world z (nearest to the camera); of equal z, the later one in tree order (the one
// created or placed last) wins. Hits behind the camera or beyond maxDistance do not count.
#include <limits>
#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class BoxCollider;
class Camera;
class Engine;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vec3 point;      // where the ray meets the collider, in world units
  float distance;  // from the camera plane along z
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The front-most enabled collider of the group under the screen point (empty group: any).
  static std::optional<RaycastHit> Raycast(const Camera& camera, Vec2 screen, std::string_view group,
                                           float maxDistance = kInfinity);
  // The same through the main camera at touch 0; nothing without a touch, without a camera, or
  // when the touch belongs to the interface (UISystem::IsPointerOverUI).
  static std::optional<RaycastHit> RaycastPointer(Engine& engine, std::string_view group,
                                                  float maxDistance = kInfinity);
};

}  // namespace engine
