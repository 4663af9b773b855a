#pragma once
// Anything with an alpha that fade tweens can drive (sprites, images, texts, canvas groups).
namespace engine {

class Fadeable {
 public:
  virtual ~Fadeable() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace engine
