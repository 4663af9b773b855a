#pragma once
// Judges the deals a refresh may make: the board draws several at the press and asks which to
// make, so that a refresh leaves a board that can still be won. The board owns this interface and
// the play flow implements it with the solver, which the board cannot reach. The judging may run
// during the shower; Choice() is asked at the impact and waits for the judgement, whose answer
// depends on the board and the deals alone, never on how long it took.
#include <cstddef>
#include <vector>

namespace game {

class GoodsSortLevel;
class Item;

class ShuffleJudge {
 public:
  static constexpr size_t kDeals = 8;  // deals drawn per refresh: the shuffle and its redraws

  virtual ~ShuffleJudge() = default;
  // Starts judging the deals of the items on the board as it stands: in deal d every item takes a
  // key, keys[d][i] for items[i], and the items take each other's places in the order of their keys.
  virtual void StartJudging(const GoodsSortLevel& board, const std::vector<Item*>& items,
                            const std::vector<std::vector<float>>& keys) = 0;
  // The deal to make: the first proved winnable in time, else the most promising one.
  virtual size_t Choice() = 0;
};

}  // namespace game
