#pragma once
// How long a player takes to play a solution: one who needs a set pace per move and can touch a
// shelf only while its touch area is wholly on the screen. The movers are followed frame by frame
// as the board moves them, and the player waits for both shelves of a move to be on screen.
#include <vector>

#include "board/BoardTypes.h"
#include "solver/BoardGeometry.h"
#include "solver/PlayBoard.h"

namespace game {

// Seconds per move of the player the clocks are set for, per track: a person taking their time on
// the campaign, a practised one on the challenge tracks. A player who follows the hint takes their
// time on every track: its lines must win at kHint.
struct PlayerPace {
  static constexpr double kCampaign = 3.0;
  static constexpr double kHard = 2.5;
  static constexpr double kSuperHard = 2.0;
  static constexpr double kHint = 3.0;
};

class PlayerClock {
 public:
  static constexpr double kDragSeconds = 0.5;    // a drag, from touch to release
  static constexpr double kSettleSeconds = 1.0;  // the last merge and its refill, before the win counts
  static constexpr int kStartPhases = 4;         // moments of the movers' cycle the first touch is tried at

  PlayerClock(const LevelConfig& config, float orthographicSize);
  // Seconds from the first touch to the win, the worst over kStartPhases moments at which the first
  // touch may come; a negative value when a move's shelves are never on screen together.
  double Seconds(const std::vector<BoardMove>& solution, double pace);
  // The first frame at or after `from` at which both shelves stay on screen for a whole drag; -1 if none.
  int NextChance(int from, int a, int b);
  // Frames of the movers' slowest cycle; 0 without movers.
  int CycleFrames() const { return _cycleFrames; }

 private:
  bool Touchable(int frame, int container);
  double FromPhase(const std::vector<BoardMove>& solution, double pace, int startFrame);

  BoardMotion _motion;
  bool _moving = false;
  int _lastFrame = 0;  // frames watched so far
  int _cycleFrames = 0;
  std::vector<std::vector<bool>> _onScreen;  // per frame, per container
};

}  // namespace game
