// The hint's planner: its three answers, the clock it plans for, and its budgets.
#include "solver/HintPlanner.h"

#include <gtest/gtest.h>

#include <atomic>

namespace game {
namespace {

constexpr int kNormal = 0;

ContainerInfo Shelf(std::vector<std::vector<int>> layers) {
  ContainerInfo info;
  info.containerType = kNormal;
  for (auto& items : layers) info.itemsInLayer.push_back({std::move(items)});
  return info;
}

LevelConfig Board(std::vector<ContainerInfo> shelves) {
  LevelConfig config;
  config.time = 60;
  config.containers = std::move(shelves);
  return config;
}

// Three seconds a move, as the game's clock would time a board without movers.
double ThreeSecondsAMove(const std::vector<BoardMove>& line) { return 3.0 * static_cast<double>(line.size()); }

// Fifteen goods of five kinds in mixed layers over four shelves: winnable, with many ways to play.
LevelConfig Winnable() {
  return Board({Shelf({{1, 2, 3}, {4, 5, 1}}), Shelf({{2, 3, 4}, {5, 1, 2}}), Shelf({{3, 4, 5}}), Shelf({{0, 0, 0}})});
}

TEST(HintPlannerTest, ThreeHonestAnswers) {
  struct Case {
    const char* name;
    LevelConfig config;
    HintPlanner::Limits limits;
    HintKind expected;
  };
  HintPlanner::Limits tiny;
  tiny.quickPositions = tiny.searchPositions = 5;
  tiny.refinePositions = 0;
  // Four goods of one kind can never all merge: no win exists, however large the search.
  const LevelConfig hopeless = Board({Shelf({{1, 2, 1}, {2, 3, 3}}), Shelf({{1, 2, 0}}), Shelf({{1, 3, 0}}), Shelf({})});
  const std::vector<Case> cases{
      {"a winnable board", Winnable(), {}, HintKind::Win},
      {"every shelf full, nothing moves", Board({Shelf({{1, 2, 3}}), Shelf({{1, 2, 3}}), Shelf({{1, 2, 3}})}), {},
       HintKind::NoWin},
      {"no win, every position searched", hopeless, {}, HintKind::NoWin},
      {"no win, but the budget ran out first", hopeless, tiny, HintKind::Suggestion},
      {"a win beyond the budget", Winnable(), tiny, HintKind::Suggestion},
  };
  for (const Case& c : cases) {
    const PlayBoard board(c.config, {});
    const HintPlanner planner(board, c.limits, ThreeSecondsAMove, 60);
    const HintPlan plan = planner.Plan(board.Start());
    EXPECT_EQ(plan.kind, c.expected) << c.name;
    if (plan.kind == HintKind::Win) {
      EXPECT_TRUE(planner.Wins(board.Start(), plan.line)) << c.name;
    }
    if (plan.kind == HintKind::Suggestion) {
      ASSERT_EQ(plan.line.size(), 1u) << c.name;
      const std::vector<BoardMove> legal = board.Moves(board.Start());
      EXPECT_NE(std::find(legal.begin(), legal.end(), plan.line.front()), legal.end()) << c.name;
    }
    if (plan.kind == HintKind::NoWin) {
      EXPECT_TRUE(plan.line.empty()) << c.name;
    }
  }
}

TEST(HintPlannerTest, ASuggestionTakesAMergeWhenOneIsThere) {
  // Goods 1 can merge on shelf 1 at once; no search budget to see further.
  const PlayBoard board(Board({Shelf({{1, 2, 3}, {4, 4, 4}}), Shelf({{1, 1, 0}}), Shelf({{2, 3, 0}, {5, 5, 5}})}), {});
  HintPlanner::Limits none;
  none.quickPositions = none.searchPositions = 0;
  const HintPlan plan = HintPlanner(board, none, ThreeSecondsAMove).Plan(board.Start());
  ASSERT_EQ(plan.kind, HintKind::Suggestion);
  EXPECT_TRUE(board.CompletesMerge(board.Start(), plan.line.front()));
}

TEST(HintPlannerTest, KeepsTheLastLineWhileItFitsAndReplacesOneThatDoesNot) {
  const PlayBoard board(Winnable(), {});
  const HintPlan first = HintPlanner(board, {}, ThreeSecondsAMove, 60).Plan(board.Start());
  ASSERT_EQ(first.kind, HintKind::Win);
  // A detour in front of the line: the board is the same after the two extra moves.
  std::vector<BoardMove> detour;
  for (const BoardMove& move : board.Moves(board.Start())) {
    const PlayBoard::Result there = board.Apply(board.Start(), move);
    const BoardMove back{move.to, move.from, move.goods};
    if (there.merges == 0 && board.Apply(there.state, back).state == board.Start()) {
      detour = {move, back};
      break;
    }
  }
  ASSERT_FALSE(detour.empty());
  std::vector<BoardMove> slow = detour;
  slow.insert(slow.end(), first.line.begin(), first.line.end());
  // With time to spare the slow line is followed as it stands (its first move was not played).
  const double roomy = 3.0 * static_cast<double>(slow.size());
  EXPECT_EQ(HintPlanner(board, {}, ThreeSecondsAMove, roomy).Plan(board.Start(), slow).line, slow);
  // Without, a line that fits takes its place.
  const HintPlan refit = HintPlanner(board, {}, ThreeSecondsAMove, roomy - 3).Plan(board.Start(), slow);
  ASSERT_EQ(refit.kind, HintKind::Win);
  EXPECT_LE(refit.seconds, roomy - 3);
}

TEST(HintPlannerTest, AStoppedSearchNeverClaimsThereIsNoWin) {
  const LevelConfig hopeless = Board({Shelf({{1, 2, 1}, {2, 3, 3}}), Shelf({{1, 2, 0}}), Shelf({{1, 3, 0}}), Shelf({})});
  const PlayBoard board(hopeless, {});
  std::atomic<bool> stop{true};
  HintPlanner::Limits limits;
  limits.stop = &stop;
  HintPlan told;
  const HintPlan plan = HintPlanner(board, limits, ThreeSecondsAMove).Plan(board.Start(), {}, [&told](const HintPlan& p) {
    told = p;
  });
  EXPECT_EQ(plan.kind, HintKind::Suggestion);
  EXPECT_EQ(told.kind, HintKind::Suggestion) << "the first answer told is a plain suggestion";
}

}  // namespace
}  // namespace game
