#pragma once
// Players who play a level as people meet it: through the board's rules from the start position,
// seeing only the front layers (and that something stands behind them), at a set pace per move,
// waiting for moving shelves to come on screen. The casual player takes what is obvious; the
// planner looks a couple of moves ahead over what it sees.
#include <cstdint>
#include <vector>

#include "board/LevelConfig.h"

namespace game {

enum class PlayEnd { Won, OutOfSpace, OutOfTime };

struct PlayResult {
  PlayEnd end = PlayEnd::OutOfTime;
  double seconds = 0;  // from the first touch to the win, or to the move that left no room
  int moves = 0;
};

// Shares of a set of plays: wins, and losses for the clock and for space.
struct PlayShares {
  int plays = 0;
  double wins = 0, timeLosses = 0, spaceLosses = 0;
  double Losses() const { return timeLosses + spaceLosses; }
  // Share of the losses that were for space; 0 without losses.
  double SpaceShareOfLosses() const { return Losses() > 0 ? spaceLosses / Losses() : 0; }
};

// The casual player's plays of a level. What they do does not depend on the clock, so one record
// answers for any clock: a play that needs longer than the clock is lost for time.
struct CasualRecord {
  std::vector<PlayResult> plays;
  // Shares under a clock of `seconds` (0: no clock).
  PlayShares At(int seconds) const;
};

struct PlannerResult {
  bool won = false;       // on every lock placement it played
  PlayEnd end = PlayEnd::Won;  // how the first lost play ended
  double seconds = 0;     // the slowest win, waiting for movers; meaningful only when won
  int moves = 0;          // moves of that win
  int lockPlacements = 0; // lock placements played
};

class SimulatedPlayers {
 public:
  static constexpr double kCasualPace = 2.5;   // seconds per move, drag included
  static constexpr double kPlannerPace = 3.0;
  static constexpr int kCasualPlays = 40;
  static constexpr int kPlannerLockPlacements = 3;
  static constexpr double kMergeChance = 1.0;  // a visible merge is always taken
  static constexpr double kPairChance = 0.5;   // otherwise a move that makes a pair, this often

  SimulatedPlayers(const LevelConfig& config, float orthographicSize)
      : _config(config), _orthographicSize(orthographicSize) {}
  // kCasualPlays seeded plays on random lock placements; a play gives up once maxSeconds pass.
  CasualRecord Casual(uint64_t seed, double maxSeconds) const;
  // The planner on up to kPlannerLockPlacements lock placements (the first always among them).
  PlannerResult Planner(uint64_t seed, double maxSeconds) const;

 private:
  const LevelConfig& _config;
  float _orthographicSize;
};

}  // namespace game
