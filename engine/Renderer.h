#pragma once
// Base of everything drawn in the board's world (sprites, particle bursts). Draw order: lower
// sortingOrder first, equal orders in tree order; a SortingGroup makes a subtree one unit.
#include <vector>

#include "engine/Component.h"
#include "engine/DrawCommand.h"

namespace engine {

class Camera;

class Renderer : public Behaviour {
 public:
  int sortingOrder = 0;
  // Appends this renderer's commands as seen through the camera.
  virtual void Collect(const Camera& camera, DrawCommands& out) const = 0;
};

}  // namespace engine
