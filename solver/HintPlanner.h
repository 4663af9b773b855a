#pragma once
// The hint's choice on a board position. Three honest answers: a move of a winning line (of the
// lines found, one that fits the time left with the fewest moves, then the least time for a player,
// timed by the caller's clock; the fastest when none fits); "no winning move" only when every reachable position was
// searched without a win; otherwise a plain suggestion, the first move towards the position with
// the most room that the search met. The searches are bounded by positions, never by time, so an
// answer is the same on every machine.
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "solver/LevelSolver.h"

namespace game {

enum class HintKind { Win, NoWin, Suggestion };

struct HintPlan {
  HintKind kind = HintKind::NoWin;
  std::vector<BoardMove> line;  // Win: the winning line; Suggestion: the one move; NoWin: empty
  double seconds = -1;          // Win: a player's time for the line; negative when a move can never be made
  int goodsLeft = 0;            // the fewest goods left at a position the search reached
};

class HintPlanner {
 public:
  static constexpr double kNoLimit = std::numeric_limits<double>::infinity();

  struct Limits {
    int64_t quickPositions = 4'000;    // the depth-first proof
    int64_t searchPositions = 100'000;  // the best-first search for a short line
    int64_t refinePositions = 2'000;   // its further budget for a shorter one after the first win
    bool oneOfTwins = false;           // LevelSolver::Limits::oneOfTwins
    const std::atomic<bool>* stop = nullptr;
  };
  // Seconds a player needs for a line from the position; negative when a move can never be made.
  using LineClock = std::function<double(const std::vector<BoardMove>&)>;
  // Told each better answer as the search goes, for a caller that cannot wait for the end.
  using Progress = std::function<void(const HintPlan&)>;

  HintPlanner(const PlayBoard& board, Limits limits, LineClock clock, double secondsLeft = kNoLimit)
      : _board(board), _limits(limits), _clock(std::move(clock)), _secondsLeft(secondsLeft) {}

  // previous: the line of the last hint. Its rest after the first move (the player followed it), or
  // all of it, is kept while it still wins in time, so that following hints never wanders.
  HintPlan Plan(const PlayBoard::State& state, const std::vector<BoardMove>& previous = {},
                const Progress& progress = {}) const;
  // Whether the line, played from the position, stays legal and wins.
  bool Wins(PlayBoard::State state, const std::vector<BoardMove>& line) const;

 private:
  double Seconds(const std::vector<BoardMove>& line) const { return _clock ? _clock(line) : 0; }
  bool Stopped() const { return _limits.stop != nullptr && _limits.stop->load(std::memory_order_relaxed); }
  bool Fits(const HintPlan& plan) const { return plan.seconds >= 0 && plan.seconds <= _secondsLeft; }
  // Whether a is the better winning line: it fits the time and b does not; of two that fit, fewer
  // moves, then less time; of two that do not, less time.
  bool Better(const HintPlan& a, const HintPlan& b) const;
  // The one move that keeps the most room: merges first, then pairs, then the fewest goods left.
  HintPlan RoomiestMove(const PlayBoard::State& state) const;

  const PlayBoard& _board;
  Limits _limits;
  LineClock _clock;
  double _secondsLeft;
};

}  // namespace game
