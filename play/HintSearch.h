#pragma once
// The hint's search on the live board. The board is copied into a plain model and the planner
// runs on that copy on a worker thread (it never touches game state), so the game keeps drawing.
// The worker tells each better answer as it finds one: a window that steps by the real clock may
// take the best so far once kLongestWait has passed; every other run (tests, headless runs,
// recordings and replays) waits on the fixed answer frame for the whole, budget-bound search,
// so it sees the same hint on the same frame every time. The winning line found is kept: while
// it still wins from the board as it stands, the next hint continues it.
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "board/LevelConfig.h"
#include "solver/HintPlanner.h"
#include "solver/PlayerClock.h"

namespace game {

class GoodsSortLevel;
class Item;

// A move by the layout indices of the shelves and the slot of the item in the front layer.
struct HintMove {
  int fromIndex = 0;
  int fromSlot = 0;
  int toIndex = 0;
  bool operator==(const HintMove&) const = default;
};

// One move of a line in the board's own terms: shelves by layout index, goods by id.
struct LayoutMove {
  int fromIndex = 0;
  int toIndex = 0;
  int goods = 0;
  bool operator==(const LayoutMove&) const = default;
};
using HintLine = std::vector<LayoutMove>;

struct HintAnswer {
  HintKind kind = HintKind::NoWin;
  HintLine line;                 // Win: the winning line; Suggestion: the one move
  std::optional<HintMove> move;  // the first move with its slot; none for NoWin
  double seconds = -1;           // Win: a player's time for the line
  int goodsLeft = 0;             // the fewest goods left at a position the search reached
};

class HintSearch {
 public:
  // The board as the planner sees it: live shelves in list order, each with its non-empty layers
  // (front first) and its queue; the locks in the order they open; what the clock needs.
  struct Model {
    LevelConfig config;
    std::vector<int> lockLine;
    std::vector<int> layoutIndex;              // per shelf of the model
    std::vector<std::vector<int>> frontSlots;  // per shelf: goods id per front slot, 0 when empty
    LevelConfig layout;                        // the whole layout, for where the movers are
    float orthographicSize = 10;
    double secondsLeft = HintPlanner::kNoLimit;
    double pace = PlayerPace::kHint;  // the seconds a move of a player who follows the hint
  };
  // Fixed-step runs take the answer this many frames after the search started.
  static constexpr int kAnswerFrames = 1;
  // A window stepping by the real clock shows the best answer so far after this many seconds.
  static constexpr double kLongestWait = 0.2;

  // A slot of the model: its shelf, its layer among the kept layers, the slot.
  struct Place {
    int shelf = 0;
    int layer = 0;
    int slot = 0;
  };

  // places, when given, learns where each item on the board stands in the model.
  static Model Snapshot(const GoodsSortLevel& board, std::map<const Item*, Place>* places = nullptr);
  // The planner's answer on the model (previous: the line of the last answer). progress, when
  // given, is told each better answer on the way.
  static HintAnswer Solve(const Model& model, const HintLine& previous = {},
                          const HintPlanner::Limits& limits = {},
                          const std::function<void(const HintAnswer&)>& progress = {});

  // Starts a search on a copy of the board; a search still running is stopped first (not waited for).
  void Start(const GoodsSortLevel& board);
  bool IsRunning() const { return _result.valid(); }
  bool IsReady() const;
  // Waits for the whole answer and ends the search.
  HintAnswer TakeResult();
  // Stops the search and takes the best answer it has found; none (and it goes on) when it has none yet.
  std::optional<HintAnswer> TakeBestSoFar();
  void Cancel();
  // A new level: the last line no longer applies.
  void ForgetLine() { _line.clear(); }
  // A winning line found elsewhere (the refresh judge's) for the next search to continue.
  void KeepLine(HintLine line) { _line = std::move(line); }

 private:
  struct Shared {
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::optional<HintAnswer> best;
  };
  void Keep(const HintAnswer& answer);

  std::shared_ptr<Shared> _shared;
  std::future<HintAnswer> _result;
  // Searches told to stop, left to end on their worker: the game never waits for one.
  std::vector<std::future<HintAnswer>> _stopped;
  HintLine _line;  // the line of the last answer
};

}  // namespace game
