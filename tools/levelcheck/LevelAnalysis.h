#pragma once
// Everything the checker learns about one layout by playing it: the proof of solvability for
// every way the locks can be placed, the shortest solution found, traps, and a difficulty score.
#include <cstdint>
#include <string>
#include <vector>

#include "board/LevelConfig.h"
#include "solver/LevelSolver.h"
#include "solver/PlayerClock.h"

namespace game {

// What a measurement of a level depends on besides its layout; the generator and the checker pass
// the same for the same level, so both see the same numbers.
struct MeasureSettings {
  uint64_t seed = 0;            // of the casual play-throughs: the layout name
  float orthographicSize = 10;  // the level's camera size
  double pace = 3;              // the player's seconds per move for the clock proof
  LevelSolver::Limits limits;
};

struct LevelAnalysis {
  int lockPicks = 0;                 // lock lines proved
  bool solvable = false;             // solvable for every lock line
  bool finished = true;              // every search came to an answer within its budget
  bool quickProofs = true;           // every lock line was proved by the quick search alone
  std::vector<int> failingLockLine;  // a lock line (container indices) the level cannot be solved with
  int shortest = 0;                  // moves of the shortest solution found for the hardest lock line
  int64_t positions = 0;             // positions searched, over all lock lines
  int64_t deadEnds = 0;              // dead-end positions met, over all lock lines
  int locks = 0;                     // locked containers per build
  int goodsKinds = 0;
  int items = 0;
  double casualFailRate = 0;  // share of casual play-throughs that get stuck
  // Seconds the slowest lock line's solution takes at the set pace, waiting for movers to come on
  // screen; negative when some move of it can never be made because its shelves never show together.
  double neededSeconds = 0;
  double movesPerSecond = 0;  // shortest solution over the time allowed; 0 without a time limit
  double difficulty = 0;

  // The lock lines the board may draw: every ordered choice of lockContainerCount Normal containers.
  static std::vector<std::vector<int>> LockLines(const LevelConfig& config);
  // Share of seeded casual play-throughs (random lock placement, merges taken when seen) that get stuck.
  static double CasualFailRate(const LevelConfig& config, uint64_t seed);
  static LevelAnalysis Run(const LevelConfig& config, const MeasureSettings& settings);
  // Moves per second and the difficulty score for a level of this many seconds (0: no limit).
  void SetTime(int seconds);
};

}  // namespace game
