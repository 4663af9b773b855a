/*
 * Casts a ray by scanning the colliders once and keeping the best hit so far, so no sorting is
 * needed. RaycastPointer() first settles whether touch 0 may reach the world, then hands its
 * position to Raycast().
 */
#include "engine/Physics.h"

#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Camera& camera, Vec2 screen, std::string_view group,
                                           float maxDistance) {
  const Vec3 origin = camera.ScreenToWorldPoint({screen.x, screen.y, 0});
  World& world = camera.GetEngine().world;
  const auto& colliders = world.colliderCache.Get(world, [&](std::vector<BoxCollider*>& out) {
    // GetComponentsInChildren() tests the active flag of children but not of the node it starts
    // from, so roots are tested here.
    for (Node* root : world.Roots())
      if (!root->IsDestroyed() && root->ActiveSelf()) root->GetComponentsInChildren(out);
  });
  std::optional<RaycastHit> best;
  for (BoxCollider* c : colliders) {
    if (!c->IsEnabled() || c->GetNode().IsDestroyed() || (!group.empty() && c->group != group)) continue;
    const float z = c->GetNode().Position().z;
    const float distance = z - origin.z;
    // Only a strictly greater distance loses to the best, so a later collider at equal distance
    // replaces it: 5, 3, 3 ends on the third.
    if (distance < 0 || distance > maxDistance || (best && distance > best->distance)) continue;
    if (!c->ContainsWorldPoint(origin.XY())) continue;
    best = RaycastHit{c, {origin.x, origin.y, z}, distance};
  }
  return best;
}

std::optional<RaycastHit> Physics::RaycastPointer(Engine& engine, std::string_view group, float maxDistance) {
  if (engine.input.TouchCount() == 0 || engine.ui.IsPointerOverUI()) return std::nullopt;
  const Camera* camera = Camera::Main(engine);
  if (camera == nullptr) return std::nullopt;
  return Raycast(*camera, engine.input.GetTouch(0).position, group, maxDistance);
}

}  // namespace engine
