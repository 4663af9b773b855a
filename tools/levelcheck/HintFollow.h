#pragma once
// A player who follows the hint from a level's start: asks for a hint, plays its move at a set pace
// (waiting for movers to come on screen), and asks again, until the level is won. Done for every
// lock line the board may draw, on the same planner the game's hint uses, with its lines timed at
// the player's pace.
#include <string>
#include <vector>

#include "board/LevelConfig.h"
#include "solver/HintPlanner.h"

namespace game {

struct HintFollowing {
  std::vector<int> lockLine;
  bool won = false;
  int moves = 0;
  double seconds = 0;  // the player's time for the moves played; negative when one can never be made
  std::string stop;    // why the player stopped short of a win
};

class HintFollow {
 public:
  static HintFollowing Play(const LevelConfig& config, const std::vector<int>& lockLine, float orthographicSize,
                            double pace);
  // One line per lock line on which following hints does not win within the level's time.
  static std::vector<std::string> Faults(const LevelConfig& config, float orthographicSize, double pace);
};

}  // namespace game
