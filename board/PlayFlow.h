#pragma once
// What the board asks of the play flow that owns the level attempt.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardTypes.h"
#include "content/BoosterType.h"
#include "engine/Math.h"
#include "guides/GuideStep.h"

namespace game {

enum class GameStatus : int {
  Idle = 0,
  Playing = 1,
  Pause = 2,
  LevelPassed = 3,
  LevelFailed = 4,
  OutOfLives = 5,
  SelectBooster = 6
};
enum class LevelFailReason : int { None = 0, OutOfSpace = 1, TimeUp = 2 };

const char* ToString(LevelFailReason reason);

// The boosters chosen for the level being built; a video grant takes nothing from the stocks.
struct StartBoosters {
  std::vector<BoosterType> types;
  bool isByVideo = false;
};

class PlayFlow {
 public:
  virtual ~PlayFlow() = default;
  virtual GameStatus Status() const = 0;
  bool IsPlaying() const { return Status() == GameStatus::Playing; }
  // The first touch on the board asks to start the level.
  virtual void CheckAndStartGame() = 0;
  // End reports; a second report of the same attempt is ignored by the flow.
  virtual void LevelPassed(bool isSkip) = 0;
  virtual void LevelFailed(LevelFailReason reason) = 0;
  virtual void ShowLowTimeAlert(bool show) = 0;
  // World y of the play area's bottom edge (boards with collectable shelves sit on it).
  virtual float PlayAreaBottomY() const = 0;
  // The screen rectangle (pixels, origin bottom-left) the board camera fits the board into:
  // between the screen's bars and clear of its hints. None: the camera keeps the level's own view.
  virtual std::optional<engine::Rect> PlayAreaScreenRect() const { return std::nullopt; }
  // Whether a dialog covers the board (or waits to): the start boosters wait until it is seen.
  virtual bool IsBoardCovered() const { return false; }
  // Shows a rewarded video for the placement; onSuccess runs only when it was watched. Without a
  // video the flow tells the player so.
  virtual void ShowRewardedVideo(const std::string& placement, std::function<void()> onSuccess) = 0;

  // The level guide. The move a running guide allows, nullptr while none runs or none is left.
  virtual const GuideStep* CurrentGuideStep() const { return nullptr; }
  // After every accepted drop the guide moves on.
  virtual void CheckGuide() {}
  // The board's start hook (the guide of the level is prepared and hidden) and finish hook (the
  // guide shows when one is due on a Normal level).
  virtual void OnBoardInitStarted() {}
  virtual void OnBoardInitFinished(LevelType) {}
  // Hands the chosen boosters to the board just built, once: the chosen list is emptied, so a
  // later restart starts without boosters unless the selector chooses again. None by default.
  virtual StartBoosters TakeStartBoosters() { return {}; }
};

}  // namespace game
