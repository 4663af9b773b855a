/*
 * Shows the time left as text and as a slider that glides to each new value, and swaps the
 * backgrounds during a freeze. At most one slider tween is held, and each update kills it before
 * setting a new state.
 */
#include "board/GamePlayTimeBar.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace game {

void GamePlayTimeBar::Bind(engine::Text* timeText, engine::Slider* slider, engine::Node* normalBackground,
                           engine::Node* freezeBackground, engine::Node* freezeMask) {
  timeText_ = timeText, slider_ = slider;
  normalBackground_ = normalBackground, freezeBackground_ = freezeBackground, freezeMask_ = freezeMask;
  ShowTimeFreeze(false);
}

std::string GamePlayTimeBar::SecondToString(int seconds) {
  if (seconds <= 0) return "00:00";
  const int minutes = seconds / 60, rest = seconds % 60;
  // Pads both parts to two digits: 75 gives 01:15. From 100 minutes on the minutes simply grow
  // wider.
  return fmt::format("{}{}:{}{}", minutes <= 9 ? "0" : "", minutes, rest <= 9 ? "0" : "", rest);
}

void GamePlayTimeBar::UpdateTimeUI(int remainTime, int totalTime, bool isInit) {
  // Must come before the early returns, or an old glide would overwrite the value set directly
  // below.
  if (sliderTween_) sliderTween_->Kill();
  sliderTween_.reset();
  if (totalTime == 0) {
    if (slider_ != nullptr) slider_->SetValue(0, false);
    if (timeText_ != nullptr) timeText_->text.clear();
    return;
  }
  Show(true);
  if (timeText_ != nullptr) timeText_->text = SecondToString(remainTime);
  // The casts avoid integer division: 45 of 180 gives 0.25. Time left above the total is capped at
  // 1, and a negative total empties the slider but keeps the text.
  const float target =
      totalTime < 0 ? 0.0f : std::min(1.0f, static_cast<float>(remainTime) / static_cast<float>(totalTime));
  if (slider_ == nullptr) return;
  if (isInit) {
    slider_->SetValue(target, false);
    return;
  }
  // Glides from the value showing now, so an interrupted glide continues without a jump. The link
  // ties the tween to the node of the slider it captures.
  engine::Slider* slider = slider_;
  sliderTween_ = GetEngine()
                     .tweens.Value(slider->Value(), target, 1.0, [slider](float v) { slider->SetValue(v, false); })
                     ->SetLink(&slider->GetNode());
}

void GamePlayTimeBar::ShowTimeFreeze(bool isTimeFreeze) {
  if (normalBackground_ != nullptr) normalBackground_->SetActive(!isTimeFreeze);
  if (freezeBackground_ != nullptr) freezeBackground_->SetActive(isTimeFreeze);
  if (freezeMask_ != nullptr) freezeMask_->SetActive(isTimeFreeze);
}

}  // namespace game
