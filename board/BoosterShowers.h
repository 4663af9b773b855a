#pragma once
// The showers of the level-start boosters. They stand on the function showers' base (picture,
// actions that fire once, the flight to a counter) and differ only in their steps.
#include "board/BaseFunctionShower.h"
#include "board/SmashFunctionShower.h"

namespace game {

using BaseBoosterShower = BaseFunctionShower;

// Item removal: the smash steps over a dark cover of the board, which hides with the picture.
class SmashBoosterShower : public SmashFunctionShower {
 public:
  static constexpr float kMaskAlpha = 0.6f;
  void Awake() override;

 protected:
  engine::Routine ShowIE() override;
  std::string PicturePath() const override { return "Textures/UI/BoosterBtn/RemoveItemsBtn"; }

 private:
  engine::Node* _mask = nullptr;
};

// Add time: rises from below the top edge to the middle, pulses, drops a little while shrinking
// and flies to the time display.
class AddTimeBoosterShower : public BaseBoosterShower {
 public:
  static constexpr float kStartBelowTop = 5;  // world units below the middle of the top edge
  static constexpr double kEnterDuration = 0.3;
  static constexpr double kEnterWait = 0.3;
  static constexpr float kDropCanvasUnits = 50;  // the drop, in the screen's design units
  static constexpr float kDropEndScale = 0.3f;
  static constexpr double kDropDuration = 0.5;

 protected:
  engine::Routine ShowIE() override;
  std::string PicturePath() const override { return "Textures/UI/BoosterBtn/AddTimeBtn"; }
};

// Double star: pulses over the board and flies to the star counter's picture, shrinking.
class DoubleStarBoosterShower : public BaseBoosterShower {
 protected:
  engine::Routine ShowIE() override;
  std::string PicturePath() const override { return "Textures/UI/BoosterBtn/DoubleStarBtn"; }
};

}  // namespace game
