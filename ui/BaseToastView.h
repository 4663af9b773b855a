#pragma once
// The one toast: a dark pill with a line of text near the bottom of the screen. It stays for
// SHOW_SECONDS, then fades out in FADE_SECONDS and hides; a new toast restarts it.
#include <string>

#include "engine/Component.h"

namespace engine {
class Engine;
class Text;
}  // namespace engine

namespace game {

class BaseToastView : public engine::Behaviour {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/CommonToastView";
  static constexpr double SHOW_SECONDS = 2.0;
  static constexpr double FADE_SECONDS = 0.3;
  static void RegisterPrefab(engine::Engine& engine);

  void Show(const std::string& content);
  void Hide();
  bool IsShow() const { return _isShow; }
  std::string Content() const;

 private:
  engine::Routine Stay();
  engine::Text* Label() const;
  bool _isShow = false;
};

}  // namespace game
