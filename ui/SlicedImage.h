#pragma once
// A picture drawn in nine slices so its rounded corners keep their shape at any size: the corners
// come from the quarters of the texture, edges and middle from its centre line. Used for every
// panel, ribbon and button.
#include <string>

#include "engine/Graphic.h"

namespace game {

class SlicedImage : public engine::Graphic {
 public:
  SlicedImage(std::string texturePath, float corner) : texture(std::move(texturePath)), cornerRadius(corner) {}

  std::string texture;
  float cornerRadius;  // canvas units; shrunk to fit small rectangles

  void Collect(const engine::Canvas& canvas, const engine::UIState& state,
               engine::DrawCommands& out) const override;
};

}  // namespace game
