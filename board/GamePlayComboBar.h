#pragma once
// The combo of the in-game screen: "X{count}" and the part of the combo window left.
#include "engine/Component.h"
#include "engine/Node.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class GamePlayComboBar : public engine::Behaviour {
 public:
  void Bind(engine::Text* comboText, engine::Slider* slider, engine::Node* freezeMask);
  void Show(bool isShow) { GetNode().SetActive(isShow); }
  void UpdateCombo(int comboCount, float progress);
  void ShowTimeFreeze(bool isTimeFreeze);

 private:
  engine::Text* _comboText = nullptr;
  engine::Slider* _slider = nullptr;
  engine::Node* _freezeMask = nullptr;
};

}  // namespace game
