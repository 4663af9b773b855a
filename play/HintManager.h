#pragma once
// The hint of the function bar: asks HintSearch for a move on the live board and shows it with a
// pulsing outline round the item and an arrow over the target shelf until the item leaves its slot
// or the board changes. A toast says which answer it is: a move of a winning line, a plain
// suggestion (no win found within the search's budget), or that no winning move is left (proved).
// A request while the board settles (goods in flight, a merge waiting for its refill, a function
// or booster running) waits until it has settled. The same planner judges the refresh's deals: the
// manager is the board's judge of refresh deals while it lives, through its ShuffleProver.
#include <functional>
#include <optional>

#include "engine/Singleton.h"
#include "play/HintSearch.h"
#include "play/ShuffleProver.h"

namespace game {

class Item;

class HintManager : public engine::SceneSingleton<HintManager, false>, public ShuffleJudge {
 public:
  static constexpr const char* NO_WINNING_MOVE = "Common/Toast/NoWinningMove";
  static constexpr const char* WINNING_MOVE = "Common/Toast/HintWinningMove";
  static constexpr const char* SUGGESTED_MOVE = "Common/Toast/HintSuggestion";
  static constexpr double kPulseDuration = 0.4;

  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

  // The board's judge of refresh deals, answered by the manager's prover.
  void StartJudging(const GoodsSortLevel& board, const std::vector<Item*>& items,
                    const std::vector<std::vector<float>>& keys) override {
    _shuffleProver.StartJudging(board, items, keys);
  }
  // The deal to make; the next hint continues the line that proved it winnable.
  size_t Choice() override;

  // A hint shown: its move, which answer it is and the frame it was shown on.
  struct Shown {
    HintMove move;
    HintKind kind = HintKind::Win;
    uint64_t frame = 0;
  };

  // Starts a search once the board has settled; done(true) once a hint shows, done(false) when
  // none was found. A request while one waits or searches is dropped.
  void RequestHint(std::function<void(bool)> done);
  // Waiting for the board to settle or searching.
  bool IsSearching() const { return _waitingForBoard || _search.IsRunning(); }
  // The last hint shown in this level, none before the first.
  const std::optional<Shown>& LastHint() const { return _lastHint; }
  bool IsShowing() const;
  void Hide();
  // A new level forgets the last hint.
  void Reset();

 private:
  bool CanStartSearch() const;
  void StartSearch();
  void TakeAnswer();
  void Answer(const HintAnswer& answer);
  Item* HintedItem() const;
  void Place(const Item& item);

  HintSearch _search;
  ShuffleProver _shuffleProver;
  std::function<void(bool)> _done;
  bool _waitingForBoard = false;
  bool _retried = false;      // the answer missed the board once and the search ran again
  double _searchStarted = 0;  // realTime of the search's start
  uint64_t _searchFrame = 0;  // and its frame
  std::optional<Shown> _lastHint;
  std::optional<HintMove> _shown;
  engine::NodeHandle _item;
  engine::Node* _outline = nullptr;
  engine::Node* _arrow = nullptr;
  engine::Node* _line = nullptr;
};

}  // namespace game
