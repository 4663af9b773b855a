#pragma once
// A UI picture: a texture by resource path, or a plain colour rectangle when texture is empty.
// fillAmount (0..1) shows part of it, cut along fillMethod: from the left (or bottom) edge, or
// from the opposite edge with fillFromEnd - for progress bars.
#include <string>

#include "engine/Graphic.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(std::string texturePath) : texture(std::move(texturePath)) {}

  std::string texture;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool fillFromEnd = false;

  void Collect(const Canvas& canvas, const UIState& state, DrawCommands& out) const override;
};

}  // namespace engine
