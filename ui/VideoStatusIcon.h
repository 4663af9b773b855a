#pragma once
// The small picture on rewarded-video buttons: a play sign while a video is ready, a loading
// sign otherwise. It asks the ads facade when made and then every REFRESH_SECONDS of frame time.
#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace game {

class VideoStatusIcon : public engine::Behaviour {
 public:
  static constexpr float REFRESH_SECONDS = 0.5f;
  static constexpr const char* READY_TEXTURE = "Textures/UI/Video";
  static constexpr const char* LOADING_TEXTURE = "Textures/UI/Loading";
  // Adds the icon's two pictures as children of parent and the icon itself.
  static VideoStatusIcon* Create(engine::Node* parent, float size);
  // The icon ("VideoIcon") at the left of a button made by ThemeWidgets::MakeButton, with the
  // button's label boxed right of it, so a label never runs under the icon and the text-fit check
  // measures it where it shows.
  static VideoStatusIcon* AddToButton(engine::Button* button, float size);

  void Awake() override { Refresh(); }
  void Update(float dt) override;
  void Refresh();
  bool ShowsVideoReady() const { return _ready; }

 private:
  void ShowReady(bool ready);
  float _timer = 0;
  bool _ready = false;
};

}  // namespace game
