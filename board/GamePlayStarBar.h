#pragma once
// The stars of the in-game screen: the count, its star picture (where flying stars land) and the
// double-star mark.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Text;
}

namespace game {

class GamePlayStarBar : public engine::Behaviour {
 public:
  void Bind(engine::Text* starText, engine::Node* starPicture, engine::Node* doubleStarMark);
  void UpdateStar(int star, bool showAnimation = false);
  void SetDoubleStar(bool isDoubleStar);
  engine::Vec3 StarPicturePosition() const;
  const engine::Node* StarPicture() const { return _starPicture; }

 private:
  engine::Text* _starText = nullptr;
  engine::Node* _starPicture = nullptr;
  engine::Node* _doubleStarMark = nullptr;
};

}  // namespace game
