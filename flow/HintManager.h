#pragma once
// The hint of the function bar: asks HintSearch for a winning move on the live board and shows it
// with a pulsing outline round the item and an arrow over the target shelf until the item leaves
// its slot or the board changes. Without a winning line it tells the player so.
#include <functional>
#include <optional>

#include "engine/Singleton.h"
#include "flow/HintSearch.h"

namespace game {

class Item;

class HintManager : public engine::SceneSingleton<HintManager, false> {
 public:
  static constexpr const char* NO_WINNING_MOVE = "Common/Toast/NoWinningMove";
  static constexpr double kPulseDuration = 0.4;

  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

  // Starts a search; done(true) once a hint shows, done(false) when none was found. A request while
  // one is searching is dropped.
  void RequestHint(std::function<void(bool)> done);
  bool IsSearching() const { return _search.IsRunning(); }
  // The last hint shown in this level, none before the first.
  const std::optional<HintMove>& LastHint() const { return _lastHint; }
  bool IsShowing() const;
  void Hide();
  // A new level forgets the last hint.
  void Reset();

 private:
  void Answer(std::optional<HintMove> move);
  Item* HintedItem() const;
  void Place(const Item& item);

  HintSearch _search;
  std::function<void(bool)> _done;
  std::optional<HintMove> _lastHint;
  std::optional<HintMove> _shown;
  engine::NodeHandle _item;
  engine::Node* outline_ = nullptr;
  engine::Node* arrow_ = nullptr;
  engine::Node* line_ = nullptr;
};

}  // namespace game
