#pragma once
// A textured rectangle in the world, centred on its node. The texture is a resource path
// ("Textures/NewItems/7" -> assets/Textures/NewItems/7.png), loaded lazily and cached by the
// backend; a missing texture logs one line and draws nothing, an empty path fills the rectangle
// with the tint. size is in world units before the
// node's scale; tint multiplies the texture's colours, its alpha is what fade tweens drive.
#include <string>

#include "engine/Fadeable.h"
#include "engine/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer, public Fadeable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string texturePath, Vec2 worldSize = {1, 1})
      : texture(std::move(texturePath)), size(worldSize) {}

  std::string texture;
  Vec2 size{1, 1};
  Color tint = Color::White();

  float GetAlpha() const override { return tint.a; }
  void SetAlpha(float alpha) override { tint.a = alpha; }

  void Collect(const Camera& camera, DrawCommands& out) const override;
};

}  // namespace engine
