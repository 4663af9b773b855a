// The refresh's judge on a copy of a board: the deal it makes and what a deal leaves.
#include "play/ShuffleProver.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Three full shelves of nine goods, three kinds; every slot is dealt.
struct FullBoard {
  HintSearch::Model model;
  std::vector<ShuffleProver::Place> places;
  std::vector<int> goods{1, 2, 3, 1, 2, 3, 1, 2, 3};
  FullBoard() {
    for (int shelf = 0; shelf < 3; ++shelf) {
      ContainerInfo info;
      info.itemsInLayer.push_back({{1, 2, 3}});
      model.config.containers.push_back(info);
      model.layoutIndex.push_back(shelf);
      model.frontSlots.push_back({1, 2, 3});
      for (int slot = 0; slot < 3; ++slot) places.push_back({shelf, 0, slot});
    }
    model.config.time = 60;
    model.secondsLeft = 60;
  }
};

// Keys that deal the goods in their own order (mixed on every shelf) or sorted by kind.
const std::vector<float> kMixed{0, 1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<float> kSorted{0, 3, 6, 1, 4, 7, 2, 5, 8};

TEST(ShuffleProverTest, ADealLeavesTheGoodsWhereTheKeysSendThemAndMergesFullFronts) {
  const FullBoard board;
  const HintSearch::Model mixed = ShuffleProver::Dealt(board.model, board.places, board.goods, kMixed);
  for (const ContainerInfo& shelf : mixed.config.containers)
    EXPECT_EQ(shelf.itemsInLayer.front().items, (std::vector<int>{1, 2, 3}));
  const HintSearch::Model sorted = ShuffleProver::Dealt(board.model, board.places, board.goods, kSorted);
  for (const ContainerInfo& shelf : sorted.config.containers) EXPECT_TRUE(shelf.itemsInLayer.empty());
}

TEST(ShuffleProverTest, MakesTheFirstDealProvedWinnableElseTheMostPromising) {
  const FullBoard board;
  // Mixed on every full shelf nothing can move: that deal is lost.
  const ShuffleProver::Verdict redrawn = ShuffleProver::Judge(board.model, board.places, board.goods,
                                                              {kMixed, kMixed, kSorted, kSorted});
  EXPECT_EQ(redrawn.deal, 2u);
  EXPECT_TRUE(redrawn.proved);
  const ShuffleProver::Verdict none = ShuffleProver::Judge(board.model, board.places, board.goods, {kMixed, kMixed});
  EXPECT_EQ(none.deal, 0u);
  EXPECT_FALSE(none.proved);
  // With a free shelf the mixed deal is won in a few moves: proved while they fit the time left.
  FullBoard roomy;
  roomy.model.config.containers.push_back({});
  roomy.model.layoutIndex.push_back(3);
  roomy.model.frontSlots.push_back({0, 0, 0});
  EXPECT_TRUE(ShuffleProver::Judge(roomy.model, roomy.places, roomy.goods, {kMixed}).proved);
  roomy.model.secondsLeft = 5;
  EXPECT_FALSE(ShuffleProver::Judge(roomy.model, roomy.places, roomy.goods, {kMixed}).proved);
}

}  // namespace
}  // namespace game
