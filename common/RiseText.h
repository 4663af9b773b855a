#pragma once
// A short message that floats up over a button and removes itself ("Not Enough Coin"). Made from
// the template "Prefabs/UI/RiseText" as a child of the button; its "RiseText" animation lifts,
// grows and fades the text, and when it ends the text is cleared and the object destroys itself.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Engine;
class Node;
class Text;
}  // namespace engine

namespace game {

class RiseText : public engine::Behaviour {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/RiseText";
  static constexpr const char* ANIMATION = "RiseText";
  static constexpr double RISE_DURATION = 1.1;
  static constexpr float RISE_HEIGHT = 120;
  static void RegisterPrefab(engine::Engine& engine);
  // Makes one over parent with the given text; nullptr when the template is missing.
  static RiseText* Create(engine::Engine& engine, engine::Node* parent, const std::string& content);

  void Awake() override;
  void Start() override;
  void Init(const std::string& content);
  void SetColor(engine::Color color);
  // Also the largest size the text reaches while it grows.
  void SetFontSize(float size);
  void PlayAnimationComplete();

 private:
  engine::Text* _text = nullptr;
  engine::Color _color = engine::Color::White();
};

}  // namespace game
