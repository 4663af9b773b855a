#include "tools/levelcheck/LevelAnalysis.h"
#include "solver/PlayerClock.h"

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
  LevelAnalysis open = LevelAnalysis::Run(config, {});
  EXPECT_TRUE(open.solvable);
  EXPECT_EQ(open.lockPicks, 1);
  EXPECT_GT(open.movesPerSecond, 0);
  EXPECT_TRUE(open.planner.won);
  EXPECT_GT(open.plannerClockUse, 0);
  EXPECT_EQ(open.casualShares.wins, 1.0) << "the one move is the merge in sight";

  config.lockContainerCount = 1;
  const LevelAnalysis locked = LevelAnalysis::Run(config, {});
  EXPECT_FALSE(locked.solvable);
  EXPECT_TRUE(locked.finished);
  EXPECT_EQ(locked.failingLockLine, std::vector<int>{0});
}

TEST(LevelAnalysisTest, SearchThatRunsOutOfBudgetIsNotCalledSolvable) {
  LevelConfig config;
  for (int c = 0; c < 6; ++c) config.containers.push_back(Normal({{c + 1, c + 2 > 6 ? 1 : c + 2, 0}}));
  // Six kinds of two each can never make three of a kind: unsolvable, but the budget is tiny.
  MeasureSettings settings;
  settings.limits.quickPositions = 10;
  settings.limits.proofPositions = 50;
  const LevelAnalysis analysis = LevelAnalysis::Run(config, settings);
  EXPECT_FALSE(analysis.solvable);
  EXPECT_FALSE(analysis.finished);
}

// The clock proof: a player at a set pace who touches shelves only while they are on screen.
TEST(LevelAnalysisTest, TheClockCountsThePaceOfEveryMoveAndTheWaitForMovers) {
  // Two moves make the only merge: one onto the shelf holding the pair, then the pair's third.
  auto shelf = [](std::vector<std::vector<int>> layers, int column, int row) {
    ContainerInfo info = Normal(std::move(layers));
    info.posX = column;
    info.posY = row;
    return info;
  };
  LevelConfig still;
  still.containers = {shelf({{1, 1, 0}}, 0, 0), shelf({{1, 2, 0}}, 6, 0), shelf({{2, 2, 0}}, 12, 0)};
  MeasureSettings settings;
  settings.pace = 3;
  const LevelAnalysis paced = LevelAnalysis::Run(still, settings);
  ASSERT_TRUE(paced.solvable);
  EXPECT_EQ(paced.shortest, 2);
  EXPECT_NEAR(paced.neededSeconds, 3 + PlayerClock::kDragSeconds + PlayerClock::kSettleSeconds, 0.05);

  // The same goods on a line of five movers: a player waits until both shelves of a move show.
  LevelConfig moving;
  for (int c = 0; c < 5; ++c) {
    moving.containers.push_back(c < 3 ? still.containers[c] : shelf({}, 0, 0));
    moving.containers.back().posX = 6 * c;
    moving.containers.back().posY = 4;
    moving.containers.back().moveType = static_cast<int>(ContainerMoveType::Horizontal_Left);
    moving.containers.back().speed = 0.5f;
  }
  moving.containers.push_back(shelf({}, 12, 0));
  const LevelAnalysis waiting = LevelAnalysis::Run(moving, settings);
  ASSERT_TRUE(waiting.solvable);
  EXPECT_GT(waiting.neededSeconds, paced.neededSeconds + 3);

  // So fast that no shelf stays on screen for a whole drag: the level can never be played.
  for (ContainerInfo& info : moving.containers) info.speed = info.moveType != 0 ? 40.0f : 0.0f;
  EXPECT_LT(LevelAnalysis::Run(moving, settings).neededSeconds, 0);
}

}  // namespace
}  // namespace game
