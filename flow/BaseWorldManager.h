#pragma once
// A scene's backdrop: one sprite that covers the main camera's whole view behind everything else,
// showing a picture chosen by the scene.
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BaseWorldManager : public engine::Behaviour {
 public:
  static constexpr float BACKGROUND_DEPTH = 0.1f;
  static constexpr int BACKGROUND_ORDER = -100;

  void Start() override;
  // Shows the picture; a missing picture leaves the one shown before.
  bool ShowBackground(const std::string& texturePath);
  const std::string& BackgroundPath() const { return _backgroundPath; }

 protected:
  // Scales the sprite to cover the camera's view, centred on it.
  void FitToCamera();
  engine::SpriteRenderer* Background() const;

 private:
  engine::NodeHandle _background;
  std::string _backgroundPath;
};

}  // namespace game
