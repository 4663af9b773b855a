#pragma once
// Finds a move from which the level on the live board can still be won, with the level checker's
// solver. The board is copied into a plain model first; the search runs on that copy on a worker
// thread (it never touches game state), and its answer is taken on a fixed later frame so that a
// replay sees the hint on the same frame every time. The winning line found is kept: while it
// still wins from the board as it stands (the player followed it, or did nothing), the next hint
// continues it, so following hints alone never wanders in a circle.
#include <future>
#include <optional>
#include <vector>

#include "board/LevelConfig.h"

namespace game {

class GoodsSortLevel;

// A move by the layout indices of the shelves and the slot of the item in the front layer.
struct HintMove {
  int fromIndex = 0;
  int fromSlot = 0;
  int toIndex = 0;
  bool operator==(const HintMove&) const = default;
};

// One move of a winning line: shelves by layout index, goods by id.
struct PlanMove {
  int fromIndex = 0;
  int toIndex = 0;
  int goods = 0;
};
using HintPlan = std::vector<PlanMove>;

class HintSearch {
 public:
  // The board as the solver sees it: live shelves in list order, each with its non-empty layers
  // (front first) and its queue; the locks in the order they open.
  struct Model {
    LevelConfig config;
    std::vector<int> lockLine;
    std::vector<int> layoutIndex;              // per shelf of the model
    std::vector<std::vector<int>> frontSlots;  // per shelf: goods id per front slot, 0 when empty
  };
  // Positions the search may visit: the quick depth-first proof, then the best-first search.
  static constexpr int64_t kQuickPositions = 20'000;
  static constexpr int64_t kProofPositions = 60'000;
  // Frames between the request and the answer; the search ends well within them.
  static constexpr int kAnswerFrames = 6;

  static Model Snapshot(const GoodsSortLevel& board);
  // A winning line from the model: the rest of `previous` after its first move, or all of it,
  // when that still wins; otherwise a new search. None when no line was found within the budget.
  static std::optional<HintPlan> Solve(const Model& model, const HintPlan& previous = {});
  // The hint of a line: its first move with the slot of the goods in the front layer.
  static std::optional<HintMove> FirstMove(const Model& model, const HintPlan& plan);

  // Starts a search on a copy of the board; a search still running is left to finish unheard.
  void Start(const GoodsSortLevel& board);
  bool IsRunning() const { return _result.valid(); }
  // Frames since Start; the caller takes the answer once they reach kAnswerFrames.
  int FramesWaited() const { return _framesWaited; }
  void CountFrame() { ++_framesWaited; }
  // Waits for the answer (at once when it is ready) and ends the search.
  std::optional<HintMove> TakeResult();
  void Cancel();
  // A new level: the last line no longer applies.
  void ForgetLine() { _plan.clear(); }

 private:
  struct Answer {
    HintPlan plan;
    std::optional<HintMove> move;
  };
  std::future<Answer> _result;
  int _framesWaited = 0;
  HintPlan _plan;  // the line of the last answer
};

}  // namespace game
