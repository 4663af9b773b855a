/*
 * Writes the combo count and the remaining window into widgets handed over by Bind, which also
 * resets them to no combo and no freeze. Null widgets are skipped.
 */
#include "board/GamePlayComboBar.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Node.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace game {

void GamePlayComboBar::Bind(engine::Text* comboText, engine::Slider* slider, engine::Node* freezeMask) {
  _comboText = comboText, _slider = slider, _freezeMask = freezeMask;
  ShowTimeFreeze(false);
  UpdateCombo(0, 0);
}

void GamePlayComboBar::UpdateCombo(int comboCount, float progress) {
  if (_comboText != nullptr) _comboText->text = comboCount > 0 ? fmt::format("X{}", comboCount) : "";
  // Capped at a full bar: a progress of 1.2 shows as 1.
  if (_slider != nullptr) _slider->SetValue(std::min(progress, 1.0f), false);
}

void GamePlayComboBar::ShowTimeFreeze(bool isTimeFreeze) {
  if (_freezeMask != nullptr) _freezeMask->SetActive(isTimeFreeze);
}

}  // namespace game
