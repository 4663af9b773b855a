#pragma once
// Searches the positions of a board, each position kept once. Prove() is a depth-first search
// that tries merges first and stops at the first win: the quick proof. Solve() is a best-first
// search (positions with fewer goods left first) that keeps going after the first win, within a
// budget, for a shorter one. Both start from the board's start or from a given position.
#include <atomic>
#include <cstdint>
#include <vector>

#include "solver/PlayBoard.h"

namespace game {

struct SolveStats {
  bool solved = false;
  bool finished = true;     // false when the position budget ran out before an answer
  bool exhaustive = false;  // every reachable position was seen, so the shortest length is exact
  int shortest = 0;         // moves of the shortest solution found
  int64_t positions = 0;    // distinct positions reached
  int64_t deadEnds = 0;     // positions that end the level lost or leave no move
  std::vector<BoardMove> solution;
  // Solve() only: the way to the open position with the fewest goods left (the most room), and
  // how many are left there.
  std::vector<BoardMove> furthest;
  int fewestLeft = 0;
};

class LevelSolver {
 public:
  struct Limits {
    int64_t quickPositions = 3'000;    // budget of the depth-first proof before the best-first search takes over
    int64_t proofPositions = 400'000;  // budget for finding a first solution
    int64_t refinePositions = 4'000;   // further budget for shortening it
    // Goods go onto one of several alike empty shelves only (PlayBoard::Moves): far fewer positions
    // on a board with room, but another order than the one the shipped levels were proved in.
    bool oneOfTwins = false;
    // Set from another thread to end the search at once, as if its budget had run out.
    const std::atomic<bool>* stop = nullptr;
  };

  LevelSolver(const PlayBoard& board, Limits limits) : LevelSolver(board, limits, board.Start()) {}
  LevelSolver(const PlayBoard& board, Limits limits, PlayBoard::State start)
      : _board(board), _limits(limits), _start(std::move(start)) {}
  SolveStats Prove() const;
  SolveStats Solve() const;
  // The same win in fewer moves: wherever one move reaches a later position of the solution (or
  // wins), the moves in between are cut out. Repeated until nothing more is cut, or the search is stopped.
  std::vector<BoardMove> Shortcut(std::vector<BoardMove> solution) const;

 private:
  std::vector<BoardMove> OrderedMoves(const PlayBoard::State& state) const;
  bool Stopped() const { return _limits.stop != nullptr && _limits.stop->load(std::memory_order_relaxed); }

  const PlayBoard& _board;
  Limits _limits;
  PlayBoard::State _start;
};

}  // namespace game
