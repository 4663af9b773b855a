#include "tools/levelcheck/LevelAnalysis.h"

#include <gtest/gtest.h>

namespace game {
namespace {

ContainerInfo Normal(std::vector<std::vector<int>> layers, int type = 0) {
  ContainerInfo info;
  info.containerType = type;
  for (auto& items : layers) info.itemsInLayer.push_back({std::move(items)});
  return info;
}

TEST(LevelAnalysisTest, LockLinesAreEveryOrderedChoiceOfNormalShelves) {
  LevelConfig config;
  config.containers = {Normal({}), Normal({}, 3), Normal({}), Normal({}, 1), Normal({})};
  config.lockContainerCount = 2;
  const auto lines = LevelAnalysis::LockLines(config);
  EXPECT_EQ(lines.size(), 6u) << "three Normal shelves, two locks in order";
  for (const auto& line : lines) {
    for (int c : line) EXPECT_TRUE(c == 0 || c == 2 || c == 4) << "only Normal shelves are locked";
  }
  config.lockContainerCount = 5;
  EXPECT_EQ(LevelAnalysis::LockLines(config).front().size(), 3u) << "more locks than shelves lock them all";
  config.lockContainerCount = 0;
  EXPECT_EQ(LevelAnalysis::LockLines(config), std::vector<std::vector<int>>{{}});
}

TEST(LevelAnalysisTest, EveryLockLineMustBeWinnable) {
  // Solvable only when the shelf holding the pair stays open: a lock anywhere blocks the only merge.
  LevelConfig config;
  config.time = 20;
  config.containers = {Normal({{1, 1, 0}}), Normal({{1, 0, 0}, {2, 2, 0}}), Normal({{2, 0, 0}}, 3)};
  LevelAnalysis open = LevelAnalysis::Run(config, 1);
  EXPECT_TRUE(open.solvable);
  EXPECT_EQ(open.lockPicks, 1);
  EXPECT_GT(open.movesPerSecond, 0);
  EXPECT_GT(open.difficulty, 0);

  config.lockContainerCount = 1;
  const LevelAnalysis locked = LevelAnalysis::Run(config, 1);
  EXPECT_FALSE(locked.solvable);
  EXPECT_TRUE(locked.finished);
  EXPECT_EQ(locked.failingLockLine, std::vector<int>{0});
}

TEST(LevelAnalysisTest, SearchThatRunsOutOfBudgetIsNotCalledSolvable) {
  LevelConfig config;
  for (int c = 0; c < 6; ++c) config.containers.push_back(Normal({{c + 1, c + 2 > 6 ? 1 : c + 2, 0}}));
  // Six kinds of two each can never make three of a kind: unsolvable, but the budget is tiny.
  LevelSolver::Limits limits;
  limits.quickPositions = 10;
  limits.proofPositions = 50;
  const LevelAnalysis analysis = LevelAnalysis::Run(config, 1, limits);
  EXPECT_FALSE(analysis.solvable);
  EXPECT_FALSE(analysis.finished);
}

}  // namespace
}  // namespace game
