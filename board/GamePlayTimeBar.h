/*
 * Declares the bar that draws a countdown as text and slider and switches to a frozen look; the
 * widgets come in through Bind, so Bind has to run before the time or freeze state can be drawn.
 */
#pragma once
// The countdown of the in-game screen: "mm:ss" and a slider of the time left.
#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Tween.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class GamePlayTimeBar : public engine::Behaviour {
 public:
  static constexpr const char* FILL_COLOR = "7BD35A";
  static constexpr const char* FROZEN_FILL_COLOR = "9EDBFF";
  static constexpr const char* FROZEN_TEXT_COLOR = "D6F3FF";

  void Bind(engine::Text* timeText, engine::Slider* slider, engine::Node* normalBackground,
            engine::Node* freezeBackground, engine::Node* freezeMask);
  void Show(bool isShow) { GetNode().SetActive(isShow); }
  void UpdateTimeUI(int remainTime, int totalTime, bool isInit = false);
  void ShowTimeFreeze(bool isTimeFreeze);
  static std::string SecondToString(int seconds);

 private:
  // Plain pointers, null until Bind; the bar refers to these widgets and does not delete them when
  // it goes.
  engine::Text* _timeText = nullptr;
  engine::Slider* _slider = nullptr;
  engine::Node* _normalBackground = nullptr;
  engine::Node* _freezeBackground = nullptr;
  engine::Node* _freezeMask = nullptr;
  engine::TweenPtr _sliderTween;
};

}  // namespace game
