#pragma once
// The board camera: orthographic, looking along +z. Its node's world x, y is the centre of the
// view and its world z is where rays start; smaller world z is nearer to the camera.
// orthographicSize is half the view's height in world units; the width follows the screen aspect.
//
// Coordinates:
//   world    - board units.
//   screen   - pixels, origin at the bottom-left of the screen, y up (as engine::Input reports).
//   viewport - 0..1 across the screen, origin at the bottom-left.
// Points keep their z: world -> screen gives the distance from the camera in z, and
// screen -> world takes z as that distance (0 puts the point on the camera plane).
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor = Color::Black();

  // The first active, enabled camera of the world; nullptr when there is none.
  static Camera* Main(Engine& engine);

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
  Vec3 ViewportToWorldPoint(Vec3 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }

  // Pixels per world unit on the current screen.
  float PixelsPerUnit() const;
  // The visible world rectangle.
  Rect WorldView() const;
};

}  // namespace engine
