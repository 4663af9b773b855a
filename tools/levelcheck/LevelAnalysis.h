#pragma once
// Everything the checker learns about one layout by playing it: the proof of solvability for
// every way the locks can be placed, the shortest solution found, and how the simulated players
// fare against its clock.
#include <cstdint>
#include <string>
#include <vector>

#include "board/LevelConfig.h"
#include "solver/LevelSolver.h"
#include "solver/PlayerClock.h"
#include "tools/levelcheck/SimulatedPlayers.h"

namespace game {

// What a measurement of a level depends on besides its layout; the generator and the checker pass
// the same for the same level, so both see the same numbers.
struct MeasureSettings {
  uint64_t seed = 0;            // of the simulated players: the layout name
  float orthographicSize = 10;  // the level's camera size
  double pace = 3;              // the player's seconds per move for the clock proof
  LevelSolver::Limits limits;
  int64_t mostPositions = 0;    // give up once the proofs of all lock lines search this many; 0: no cap
  bool play = true;             // let the simulated players play it
  double playSeconds = 0;       // how long the players are followed; 0: the level's own time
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
  double frontFill = 0;       // share of the front slots that hold goods at the start
  CasualRecord casual;
  PlannerResult planner;
  // Seconds the slowest lock line's solution takes at the set pace, waiting for movers to come on
  // screen; negative when some move of it can never be made because its shelves never show together.
  double neededSeconds = 0;
  double movesPerSecond = 0;  // shortest solution over the time allowed; 0 without a time limit
  PlayShares casualShares;    // the casual plays under the level's clock
  double plannerClockUse = 0; // the planner's slowest win over the level's clock; 0 without a clock

  // The lock lines the board may draw: every ordered choice of lockContainerCount Normal containers.
  static std::vector<std::vector<int>> LockLines(const LevelConfig& config);
  static LevelAnalysis Run(const LevelConfig& config, const MeasureSettings& settings);
  // Share of the front slots that hold goods at the start.
  static double FrontFill(const LevelConfig& config);
  // The simulated players' plays, followed for settings.playSeconds (else the level's time).
  void Play(const LevelConfig& config, const MeasureSettings& settings);
  // Seconds of the planner's slowest win spent waiting for movers to come on screen.
  double PlannerWait() const;
  // Moves per second and the players' shares for a level of this many seconds (0: no limit).
  void SetTime(int seconds);
};

}  // namespace game
