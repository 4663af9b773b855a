/*
 * Shows the star count, its swelling animation and the double-star mark on widgets handed over by
 * Bind, which starts them at 0 stars with the mark hidden.
 */
#include "board/GamePlayStarBar.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Text.h"

namespace game {

void GamePlayStarBar::Bind(engine::Text* starText, engine::Node* starPicture, engine::Node* doubleStarMark) {
  _starText = starText, _starPicture = starPicture, _doubleStarMark = doubleStarMark;
  if (_doubleStarMark != nullptr) _doubleStarMark->SetActive(false);
  UpdateStar(0);
}

void GamePlayStarBar::UpdateStar(int star, bool showAnimation) {
  if (_starText == nullptr) return;
  _starText->text = std::to_string(star);
  if (!showAnimation) return;
  // Emphasis: the number swells and settles; a new star restarts it.
  engine::Node* node = &_starText->GetNode();
  auto& tweens = GetEngine().tweens;
  // An earlier swell still running would go on writing the scale against the new one, so it is
  // stopped before the number jumps to 1.35.
  tweens.KillTweensOf(node);
  node->SetLocalScale(1.35f);
  tweens.Scale(node, 1.0f, 0.25)->SetEase(engine::Ease::OutQuad)->SetLink(node);
}

void GamePlayStarBar::SetDoubleStar(bool isDoubleStar) {
  if (_doubleStarMark != nullptr) _doubleStarMark->SetActive(isDoubleStar);
}

// Gives the origin when no picture is bound.
engine::Vec3 GamePlayStarBar::StarPicturePosition() const {
  return _starPicture != nullptr ? _starPicture->Position() : engine::Vec3{};
}

}  // namespace game
