/*
 * Writes combo count, window progress and freeze mask to widgets handed over by Bind; any widget
 * may be null and is then skipped.
 */
#include "board/GamePlayComboBar.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Node.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace game {

void GamePlayComboBar::Bind(engine::Text* comboText, engine::Slider* slider, engine::Node* freezeMask) {
  comboText_ = comboText, slider_ = slider, freezeMask_ = freezeMask;
  ShowTimeFreeze(false);
  UpdateCombo(0, 0);
}

void GamePlayComboBar::UpdateCombo(int comboCount, float progress) {
  // A count of 3 shows X3; zero or less blanks the text.
  if (comboText_ != nullptr) comboText_->text = comboCount > 0 ? fmt::format("X{}", comboCount) : "";
  // Progress is capped at 1 only from above.
  if (slider_ != nullptr) slider_->SetValue(std::min(progress, 1.0f), false);
}

void GamePlayComboBar::ShowTimeFreeze(bool isTimeFreeze) {
  if (freezeMask_ != nullptr) freezeMask_->SetActive(isTimeFreeze);
}

}  // namespace game
