#pragma once
// What the board shows on the in-game screen.
#include "engine/Math.h"

namespace game {

class BoardScreen {
 public:
  virtual ~BoardScreen() = default;
  // A dialog over the board stops its input.
  virtual bool IsAnyDialogOpen() const = 0;
  virtual void UpdateTimeUI(int remainTime, int totalTime, bool isInit) = 0;
  virtual void UpdateCombo(int comboCount, float progress) = 0;
  virtual void UpdateGamePlayStar(int star, bool showAnimation) = 0;
  virtual void UpdateTimeFreeze(bool isTimeFreeze) = 0;
  // The play area's frozen look, for as long as time stands still.
  virtual void ShowTimeFreezeStatus(bool isTimeFreeze) = 0;
  virtual void ShowDoubleStar(bool isDoubleStar) = 0;
  // Canvas position of the star counter's picture, where flying stars land.
  virtual engine::Vec3 GetCollectFlyTargetPosition() const = 0;
  // Screen pixel position of the time display, where the time-freeze picture flies.
  virtual engine::Vec2 GetTimeDisplayScreenPosition() const = 0;
  // Screen pixel position of the star counter's picture, where the double-star picture flies.
  virtual engine::Vec2 GetStarCounterScreenPosition() const = 0;
};

}  // namespace game
