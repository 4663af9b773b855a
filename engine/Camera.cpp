/*
 * Converts between world, screen and viewport coordinates and picks the main camera. The
 * conversions share one scale, PixelsPerUnit, taken from the screen height, and the camera node's
 * position as the screen's centre. They read the screen and the node on every call, so a resize or
 * a camera move shows at once.
 */
#include "engine/Camera.h"

#include <vector>

#include "engine/Engine.h"

namespace engine {

Camera* Camera::Main(Engine& engine) {
  const World& world = engine.world;
  // The lambda collects cameras in tree order for the cache; enabled flags are tested afterwards,
  // on the cached list.
  const auto& cameras = engine.world.cameraCache.Get(world, [&](std::vector<Camera*>& out) {
    for (Node* root : world.Roots())
      if (!root->IsDestroyed() && root->ActiveSelf()) root->GetComponentsInChildren(out);
  });
  for (Camera* c : cameras)
    if (c->IsEnabled()) return c;
  return nullptr;
}

float Camera::PixelsPerUnit() const {
  // The floor keeps the division finite when the size is zero or negative.
  const float size = orthographicSize > 0 ? orthographicSize : 1e-6f;
  // Size 5 on a screen 1280 high gives 1280 / 10 = 128.
  return static_cast<float>(GetEngine().screen.height) / (2 * size);
}

Rect Camera::WorldView() const {
  const Vec3 centre = GetNode().Position();
  const float halfH = orthographicSize;
  const float halfW = halfH * GetEngine().screen.Aspect();
  return {centre.x - halfW, centre.y - halfH, 2 * halfW, 2 * halfH};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Screen& s = GetEngine().screen;
  const Vec3 centre = GetNode().Position();
  const float ppu = PixelsPerUnit();
  // On 720 x 1280 with the camera at the origin and 128 pixels per unit, world (1, 2) lands on
  // (360 + 128, 640 + 256) = (488, 896).
  return {s.width * 0.5f + (world.x - centre.x) * ppu, s.height * 0.5f + (world.y - centre.y) * ppu,
          world.z - centre.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Screen& s = GetEngine().screen;
  const Vec3 centre = GetNode().Position();
  const float ppu = PixelsPerUnit();
  return {centre.x + (screen.x - s.width * 0.5f) / ppu, centre.y + (screen.y - s.height * 0.5f) / ppu,
          centre.z + screen.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  const Screen& s = GetEngine().screen;
  return {screen.x / static_cast<float>(s.width), screen.y / static_cast<float>(s.height), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  const Screen& s = GetEngine().screen;
  return {viewport.x * static_cast<float>(s.width), viewport.y * static_cast<float>(s.height), viewport.z};
}

}  // namespace engine
