/*
 * Shows the star count with an optional swell, the double-star mark and the place where flying
 * stars land. Bind supplies the widgets and resets the display to 0 stars without a mark.
 */
#include "board/GamePlayStarBar.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Text.h"

namespace game {

void GamePlayStarBar::Bind(engine::Text* starText, engine::Node* starPicture, engine::Node* doubleStarMark) {
  starText_ = starText, starPicture_ = starPicture, doubleStarMark_ = doubleStarMark;
  if (doubleStarMark_ != nullptr) doubleStarMark_->SetActive(false);
  UpdateStar(0);
}

void GamePlayStarBar::UpdateStar(int star, bool showAnimation) {
  if (starText_ == nullptr) return;
  starText_->text = std::to_string(star);
  if (!showAnimation) return;
  // Emphasis: the number swells and settles; a new star restarts it.
  engine::Node* node = &starText_->GetNode();
  auto& tweens = GetEngine().tweens;
  // An earlier swell still running would keep writing the scale and fight the new one, which goes
  // from 1.35 to 1 in 0.25 seconds.
  tweens.KillTweensOf(node);
  node->SetLocalScale(1.35f);
  tweens.Scale(node, 1.0f, 0.25)->SetEase(engine::Ease::OutQuad)->SetLink(node);
}

void GamePlayStarBar::SetDoubleStar(bool isDoubleStar) {
  if (doubleStarMark_ != nullptr) doubleStarMark_->SetActive(isDoubleStar);
}

engine::Vec3 GamePlayStarBar::StarPicturePosition() const {
  // With no star picture bound the result is a default vector, not an error.
  return starPicture_ != nullptr ? starPicture_->Position() : engine::Vec3{};
}

}  // namespace game
