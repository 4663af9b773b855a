#pragma once
// The refresh's judge: each deal the board drew is played on a copy of the board by the hint's
// planner, on a worker thread during the shower, and the first deal with a winning line that fits
// the time left is made. When none has one, the most promising is made: a winning line that comes
// closest to the time, else the deal whose search left the fewest goods.
#include <future>
#include <memory>
#include <optional>

#include "board/ShuffleJudge.h"
#include "play/HintSearch.h"

namespace game {

class ShuffleProver : public ShuffleJudge {
 public:
  using Place = HintSearch::Place;
  struct Verdict {
    size_t deal = 0;
    bool proved = false;  // the deal has a winning line that fits the time left
    HintLine line;        // that line, when proved
  };

  ~ShuffleProver() override { Cancel(); }
  void StartJudging(const GoodsSortLevel& board, const std::vector<Item*>& items,
                    const std::vector<std::vector<float>>& keys) override;
  // Waits for the judgement; asked again, the same answer.
  size_t Choice() override;
  // The winning line of the deal made, once Choice() has answered; empty when none was proved.
  HintLine ProvedLine() const { return _taken ? _taken->line : HintLine{}; }
  // The verdict on the deals of a copy of the board; goods[i] stands at places[i] before the deal.
  static Verdict Judge(const HintSearch::Model& model, const std::vector<Place>& places, const std::vector<int>& goods,
                       const std::vector<std::vector<float>>& keys, const HintPlanner::Limits& limits = {});
  // The copy after deal `keys` (goods[i] takes the place of the item with the i-th smallest key),
  // with front layers that the deal filled with three of a kind merged out, as the board does.
  static HintSearch::Model Dealt(HintSearch::Model model, const std::vector<Place>& places,
                                 const std::vector<int>& goods, const std::vector<float>& keys);

 private:
  void Cancel();

  std::shared_ptr<std::atomic<bool>> _stop;
  std::future<Verdict> _verdict;
  std::optional<Verdict> _taken;  // the verdict of the last judging, once waited for
};

}  // namespace game
