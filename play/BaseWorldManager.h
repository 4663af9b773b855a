#pragma once
// A scene's backdrop: a picture chosen by the scene behind everything else, fitted to the main
// camera's height and repeated side by side across a view wider than 9:16.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BaseWorldManager : public engine::Behaviour {
 public:
  static constexpr float BACKGROUND_DEPTH = 0.1f;
  static constexpr int BACKGROUND_ORDER = -100;

  void Start() override;
  // Follows the camera when its view changes (the game scene fits it to each board).
  void Update(float dt) override;
  // Shows the picture; a missing picture leaves the one shown before.
  bool ShowBackground(const std::string& texturePath);
  const std::string& BackgroundPath() const { return _backgroundPath; }

 protected:
  // Lays the tiles over the camera's view, centred on it.
  void FitToCamera();

 private:
  std::vector<engine::NodeHandle> _tiles;
  engine::Rect _fittedView;
  std::string _backgroundPath;
};

}  // namespace game
