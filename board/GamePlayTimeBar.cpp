/*
 * Shows the countdown as text and as a bar, and switches both to a frozen look. Bind stores the
 * widgets and must come first; UpdateTimeUI is then called with new times. At most one slider
 * tween is kept, in _sliderTween, and each update ends it before choosing a new value.
 */
#include "board/GamePlayTimeBar.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace game {

void GamePlayTimeBar::Bind(engine::Text* timeText, engine::Slider* slider, engine::Node* normalBackground,
                           engine::Node* freezeBackground, engine::Node* freezeMask) {
  _timeText = timeText, _slider = slider;
  _normalBackground = normalBackground, _freezeBackground = freezeBackground, _freezeMask = freezeMask;
  ShowTimeFreeze(false);
}

// Minutes are not wrapped into hours: 75 gives "01:15" and 6000 gives "100:00". Zero and negative
// times give "00:00".
std::string GamePlayTimeBar::SecondToString(int seconds) {
  if (seconds <= 0) return "00:00";
  const int minutes = seconds / 60, rest = seconds % 60;
  return fmt::format("{}{}:{}{}", minutes <= 9 ? "0" : "", minutes, rest <= 9 ? "0" : "", rest);
}

void GamePlayTimeBar::UpdateTimeUI(int remainTime, int totalTime, bool isInit) {
  // A slide still running would overwrite the value set below.
  if (_sliderTween) _sliderTween->Kill();
  _sliderTween.reset();
  // A total of 0 means there is no time to show; leaving here also avoids dividing by it.
  if (totalTime == 0) {
    if (_slider != nullptr) _slider->SetValue(0, false);
    if (_timeText != nullptr) _timeText->text.clear();
    return;
  }
  Show(true);
  if (_timeText != nullptr) _timeText->text = SecondToString(remainTime);
  // 45 of 60 seconds gives 0.75. More time left than the total still gives a full bar, and a
  // negative total an empty one.
  const float target =
      totalTime < 0 ? 0.0f : std::min(1.0f, static_cast<float>(remainTime) / static_cast<float>(totalTime));
  if (_slider == nullptr) return;
  // The first value is set at once; later ones glide there over a second.
  if (isInit) {
    _slider->SetValue(target, false);
    return;
  }
  engine::Slider* slider = _slider;
  _sliderTween = GetEngine()
                     .tweens.Value(slider->Value(), target, 1.0, [slider](float v) { slider->SetValue(v, false); })
                     ->SetLink(&slider->GetNode());
}

void GamePlayTimeBar::ShowTimeFreeze(bool isTimeFreeze) {
  if (_normalBackground != nullptr) _normalBackground->SetActive(!isTimeFreeze);
  if (_freezeBackground != nullptr) _freezeBackground->SetActive(isTimeFreeze);
  if (_freezeMask != nullptr) _freezeMask->SetActive(isTimeFreeze);
  // The standing time and its bar turn to ice.
  if (_timeText != nullptr) _timeText->color = isTimeFreeze ? engine::Color::FromHex(FROZEN_TEXT_COLOR) : engine::Color::White();
  // The slider holds its fill as a handle, which may lead to no node; the colour is then left
  // alone.
  engine::Node* fill = _slider != nullptr ? GetEngine().world.Get(_slider->fill) : nullptr;
  if (auto* image = fill != nullptr ? fill->GetComponent<engine::Image>() : nullptr)
    image->color = engine::Color::FromHex(isTimeFreeze ? FROZEN_FILL_COLOR : FILL_COLOR);
}

}  // namespace game
