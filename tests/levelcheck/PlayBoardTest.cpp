#include "solver/PlayBoard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "solver/LevelSolver.h"

namespace game {
namespace {

ContainerInfo Shelf(int type, std::vector<std::vector<int>> layers, int move = 0) {
  ContainerInfo info;
  info.containerType = type;
  info.moveType = move;
  for (auto& items : layers) info.itemsInLayer.push_back({std::move(items)});
  return info;
}

LevelConfig Board(std::vector<ContainerInfo> shelves, int locks = 0) {
  LevelConfig config;
  config.time = 60;
  config.lockContainerCount = locks;
  config.containers = std::move(shelves);
  return config;
}

bool HasMove(const PlayBoard& board, const PlayBoard::State& state, BoardMove move) {
  for (const BoardMove& m : board.Moves(state)) {
    if (m == move) return true;
  }
  return false;
}

constexpr int kNormal = 0, kSingle = 1, kOneSlot = 2, kMove = 3, kDrop = 1;

TEST(PlayBoardTest, ThirdArrivalMergesAndTheLayerBehindMovesForward) {
  // Front [A A -], back [B C B], nothing queued: the third A merges and B C B comes forward.
  const PlayBoard board(Board({Shelf(kNormal, {{1, 1, 0}, {2, 3, 2}}), Shelf(kSingle, {{1}, {2}}), Shelf(kNormal, {})}),
                        {});
  const PlayBoard::Result result = board.Apply(board.Start(), {1, 0, 1});
  EXPECT_EQ(result.merges, 1);
  EXPECT_EQ(board.Front(result.state, 0), (std::vector<int>{2, 2, 3}));
  // The single shelf's back layer came forward, and the three B are now reachable.
  EXPECT_EQ(board.Front(result.state, 1), (std::vector<int>{2}));
  EXPECT_EQ(result.outcome, PlayBoard::Outcome::Open);
}

TEST(PlayBoardTest, DealtTripleWaitsUntilGoodsArriveButForwardArrivalMerges) {
  // A front dealt full of one kind does not merge; a layer moving forward full of one kind does.
  const PlayBoard board(Board({Shelf(kNormal, {{1, 1, 1}}), Shelf(kNormal, {{2, 0, 0}, {3, 3, 3}, {4, 4, 4}}),
                               Shelf(kNormal, {{2, 2, 0}})}),
                        {});
  EXPECT_EQ(board.Front(board.Start(), 0), (std::vector<int>{1, 1, 1}));
  const PlayBoard::Result result = board.Apply(board.Start(), {1, 2, 2});
  // 2 2 2 merges on shelf 2; 3 3 3 arrives on shelf 1's front and merges; 4 4 4 came from the
  // queue into the back and then forward, merging too.
  EXPECT_EQ(result.merges, 3);
  EXPECT_TRUE(board.Front(result.state, 1).empty());
  EXPECT_EQ(board.Front(result.state, 0), (std::vector<int>{1, 1, 1}));
}

TEST(PlayBoardTest, QueueLayerDealtIntoTheBackIsNotMergeChecked) {
  // Two layers: taking the front's last item pulls the back forward and deals the queue head
  // into the back, where three of a kind just wait.
  const PlayBoard board(
      Board({Shelf(kNormal, {{1, 0, 0}, {2, 3, 0}, {4, 4, 4}}), Shelf(kNormal, {}), Shelf(kNormal, {})}), {});
  const PlayBoard::Result result = board.Apply(board.Start(), {0, 1, 1});
  EXPECT_EQ(result.merges, 0);
  EXPECT_EQ(board.Front(result.state, 0), (std::vector<int>{2, 3}));
  EXPECT_EQ(board.RemainingItems(result.state), 6);
}

TEST(PlayBoardTest, WhatEachKindAllows) {
  const PlayBoard board(
      Board({Shelf(kSingle, {{1}}), Shelf(kOneSlot, {{2}, {2}}), Shelf(kSingle, {}), Shelf(kMove, {{2, 0, 0}})}), {});
  const PlayBoard::State start = board.Start();
  EXPECT_TRUE(HasMove(board, start, {1, 2, 2})) << "a one-slot shelf can be emptied";
  EXPECT_FALSE(HasMove(board, start, {0, 1, 1})) << "but never filled";
  EXPECT_FALSE(HasMove(board, start, {3, 0, 2})) << "a full single shelf takes nothing";
  EXPECT_TRUE(HasMove(board, start, {0, 3, 1})) << "a move shelf with room takes goods";
  EXPECT_FALSE(HasMove(board, start, {0, 0, 1})) << "dropping back on its own shelf is no move";
}

TEST(PlayBoardTest, MoveShelvesMergeLikeNormalOnes) {
  const PlayBoard board(Board({Shelf(kSingle, {{1}, {1}, {1}}), Shelf(kMove, {})}), {});
  PlayBoard::State state = board.Start();
  int merges = 0;
  for (int i = 0; i < 3; ++i) {
    const PlayBoard::Result r = board.Apply(state, {0, 1, 1});
    merges += r.merges;
    state = r.state;
  }
  EXPECT_EQ(merges, 1);
  EXPECT_TRUE(board.IsWon(state));
}

TEST(PlayBoardTest, DropShelfVanishesWhenEmptied) {
  const PlayBoard board(
      Board({Shelf(kNormal, {{1, 0, 0}}, kDrop), Shelf(kNormal, {{1, 1, 0}}), Shelf(kNormal, {{2, 2, 2}})}), {});
  const PlayBoard::Result result = board.Apply(board.Start(), {0, 1, 1});
  EXPECT_EQ(result.merges, 1);
  EXPECT_FALSE(HasMove(board, result.state, {2, 0, 2})) << "the emptied drop shelf is gone";
  EXPECT_TRUE(HasMove(board, result.state, {2, 1, 2}));
}

TEST(PlayBoardTest, LockedShelfIsUntouchableUntilFourMergesOpenIt) {
  // Shelf 0 is locked; four merges elsewhere open it.
  const PlayBoard board(
      Board({Shelf(kNormal, {{1, 1, 0}}), Shelf(kNormal, {{2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 5, 0}}),
             Shelf(kSingle, {{2}, {3}, {4}, {5}}), Shelf(kSingle, {{1}}), Shelf(kNormal, {})},
            1),
      {0});
  PlayBoard::State state = board.Start();
  EXPECT_TRUE(board.IsLocked(state, 0));
  EXPECT_FALSE(HasMove(board, state, {3, 0, 1})) << "a locked shelf cannot be filled";
  EXPECT_FALSE(HasMove(board, state, {0, 4, 1})) << "nor emptied";
  for (int goods = 2; goods <= 5; ++goods) {
    EXPECT_TRUE(board.IsLocked(state, 0)) << "before merging " << goods;
    const PlayBoard::Result r = board.Apply(state, {2, 1, goods});
    ASSERT_EQ(r.merges, 1);
    EXPECT_EQ(r.outcome, PlayBoard::Outcome::Open) << "the locked goods still block the win";
    state = r.state;
  }
  EXPECT_FALSE(board.IsLocked(state, 0));
  EXPECT_EQ(board.Apply(state, {3, 0, 1}).outcome, PlayBoard::Outcome::Won);
}

TEST(PlayBoardTest, OutOfSpace) {
  const struct {
    const char* name;
    std::vector<ContainerInfo> shelves;
    BoardMove move;
    PlayBoard::Outcome outcome;
  } cases[] = {
      {"last free slot filled without a merge",
       {Shelf(kNormal, {{1, 2, 0}}), Shelf(kNormal, {{3, 0, 0}, {1, 2, 3}}), Shelf(kNormal, {{1, 2, 3}})},
       {1, 0, 3},
       PlayBoard::Outcome::Lost},
      {"two alike and one other do not merge (a merge would empty the board)",
       {Shelf(kNormal, {{1, 1, 0}}), Shelf(kNormal, {{2, 0, 0}})},
       {1, 0, 2},
       PlayBoard::Outcome::Open},
      {"an empty one-slot front still counts as room",
       {Shelf(kNormal, {{1, 2, 0}}), Shelf(kNormal, {{3, 0, 0}, {1, 2, 3}}), Shelf(kNormal, {{1, 2, 3}}),
        Shelf(kOneSlot, {})},
       {1, 0, 3},
       PlayBoard::Outcome::Open},
      {"goods coming forward wait for the merge they came with, which makes room",
       {Shelf(kNormal, {{1, 1, 0}}), Shelf(kNormal, {{1, 0, 0}, {2, 3, 2}})},
       {1, 0, 1},
       PlayBoard::Outcome::Open},
      {"the last merge wins even with no shelf left",
       {Shelf(kNormal, {{1, 1, 0}}), Shelf(kNormal, {{1, 0, 0}}, kDrop)},
       {1, 0, 1},
       PlayBoard::Outcome::Won},
  };
  for (const auto& c : cases) {
    const PlayBoard board(Board(c.shelves), {});
    ASSERT_TRUE(HasMove(board, board.Start(), c.move)) << c.name;
    EXPECT_EQ(board.Apply(board.Start(), c.move).outcome, c.outcome) << c.name;
  }
}

TEST(PlayBoardTest, ALockBrokenByTheMoveCountsAsRoom) {
  // The fourth merge opens the locked shelf, which has free slots, while every open shelf is full.
  const PlayBoard board(Board({Shelf(kNormal, {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {6, 7, 8}}),
                               Shelf(kSingle, {{1}, {2}, {3}, {4}, {9}}), Shelf(kNormal, {{5, 0, 0}})}),
                        {2});
  PlayBoard::State state = board.Start();
  ASSERT_TRUE(board.IsLocked(state, 2));
  PlayBoard::Result r{};
  for (int goods = 1; goods <= 4; ++goods) {
    ASSERT_TRUE(HasMove(board, state, {1, 0, goods})) << "merge " << goods;
    r = board.Apply(state, {1, 0, goods});
    ASSERT_NE(r.outcome, PlayBoard::Outcome::Lost) << "merge " << goods;
    state = r.state;
  }
  EXPECT_FALSE(board.IsLocked(state, 2));
  EXPECT_EQ(r.outcome, PlayBoard::Outcome::Open);
}

TEST(PlayBoardTest, EmptyLayoutLayerLeavesAGapUntilTheShelfIsTouched) {
  // The front layer of the layout is empty: the goods behind wait until something is taken out.
  const PlayBoard board(
      Board({Shelf(kNormal, {{0, 0, 0}, {1, 1, 1}}), Shelf(kNormal, {{2, 2, 2}}), Shelf(kNormal, {})}), {});
  EXPECT_TRUE(board.Front(board.Start(), 0).empty());
  const PlayBoard::Result in = board.Apply(board.Start(), {1, 0, 2});
  const PlayBoard::Result out = board.Apply(in.state, {0, 2, 2});
  EXPECT_EQ(out.merges, 1) << "taking it out pulls the three forward, and they merge";
  const SolveStats stats = LevelSolver(board, {}).Solve();
  EXPECT_TRUE(stats.solved);
  EXPECT_EQ(stats.shortest, 2) << "one 2 over and back: both fronts then merge together";
}

TEST(LevelSolverTest, ShortcutCutsTheDetoursOutOfASolution) {
  const PlayBoard board(Board({Shelf(kNormal, {{1, 1, 0}}), Shelf(kNormal, {{1, 2, 2}}), Shelf(kNormal, {{2, 0, 0}}),
                               Shelf(kNormal, {})}),
                        {});
  const LevelSolver solver(board, {});
  // The third 1 wanders over two empty shelves before it merges; the 2s then merge where they are.
  const std::vector<BoardMove> wander{{1, 3, 1}, {3, 2, 1}, {2, 0, 1}, {2, 1, 2}};
  const std::vector<BoardMove> cut = solver.Shortcut(wander);
  EXPECT_EQ(cut, (std::vector<BoardMove>{{1, 0, 1}, {2, 1, 2}}));
}

// Empty shelves alike and bare (still, never locked, nothing behind) lead to the same positions
// but for which one holds the goods: with oneOfTwins goods go onto the first only. A shelf with
// goods behind or a moving one is no twin. The search still wins, on fewer positions.
TEST(LevelSolverTest, OneOfTwinsTriesOneOfAlikeEmptyShelves) {
  const PlayBoard board(Board({Shelf(kNormal, {{1, 2, 3}, {3, 3, 2}}), Shelf(kNormal, {{2, 1, 1}}), Shelf(kNormal, {}),
                               Shelf(kNormal, {}), Shelf(kNormal, {{}, {4, 4, 4}}), Shelf(kMove, {}, 2),
                               Shelf(kNormal, {})}),
                        {});
  std::vector<BoardMove> all, one;
  board.Moves(board.Start(), all);
  board.Moves(board.Start(), one, true);
  auto onto = [](const std::vector<BoardMove>& moves, int to) {
    return std::count_if(moves.begin(), moves.end(), [to](const BoardMove& m) { return m.to == to; });
  };
  EXPECT_GT(onto(all, 3), 0);
  EXPECT_EQ(onto(one, 3), 0) << "shelf 3 is shelf 2's twin";
  EXPECT_EQ(onto(one, 2), onto(all, 2));
  EXPECT_EQ(onto(one, 4), onto(all, 4)) << "goods wait behind its front";
  EXPECT_EQ(onto(one, 5), onto(all, 5)) << "a moving shelf";
  EXPECT_EQ(onto(one, 6), 0) << "shelf 6 is shelf 2's twin too";

  LevelSolver::Limits limits;
  const SolveStats plain = LevelSolver(board, limits).Solve();
  limits.oneOfTwins = true;
  const LevelSolver twins(board, limits);
  const SolveStats pruned = twins.Solve();
  ASSERT_TRUE(plain.solved);
  ASSERT_TRUE(pruned.solved);
  EXPECT_LT(pruned.positions, plain.positions);
  PlayBoard::State state = board.Start();
  for (const BoardMove& move : pruned.solution) state = board.Apply(state, move).state;
  EXPECT_TRUE(board.IsWon(state));
}

}  // namespace
}  // namespace game
