#include "tools/levelcheck/SimulatedPlayers.h"

#include <gtest/gtest.h>

namespace game {
namespace {

ContainerInfo Shelf(int column, std::vector<std::vector<int>> layers, ContainerType kind = ContainerType::Normal) {
  ContainerInfo info;
  info.posX = column;
  info.containerType = static_cast<int>(kind);
  for (auto& items : layers) info.itemsInLayer.push_back({std::move(items)});
  return info;
}

// One free slot, no merge in sight: moving the one-slot shelf's goods there fills the board, and
// some casual plays do that; the winning way is to make room on the full shelf first.
LevelConfig OneFreeSlot() {
  LevelConfig config;
  config.containers = {Shelf(0, {{1, 2, 0}}), Shelf(6, {{1, 1, 2}}), Shelf(12, {{2}}, ContainerType::OneSlot)};
  return config;
}

TEST(SimulatedPlayersTest, CasualPlayerTakesAVisibleMergeAtOnce) {
  LevelConfig config;
  config.containers = {Shelf(0, {{1, 1, 0}}), Shelf(6, {{1, 2, 0}}), Shelf(12, {{2, 2, 0}})};
  const CasualRecord record = SimulatedPlayers(config, 10).Casual(7, 60);
  ASSERT_EQ(record.plays.size(), static_cast<size_t>(SimulatedPlayers::kCasualPlays));
  for (const PlayResult& play : record.plays) {
    EXPECT_EQ(play.end, PlayEnd::Won);
    EXPECT_EQ(play.moves, 2) << "two merges in sight, one after the other";
  }
  EXPECT_EQ(record.At(60).wins, 1.0);
}

TEST(SimulatedPlayersTest, CasualPlaysAreLostForSpaceAndForTimeThePlannerWins) {
  const LevelConfig config = OneFreeSlot();
  const SimulatedPlayers players(config, 10);
  const CasualRecord record = players.Casual(3, 600);
  const PlayShares open = record.At(0);
  EXPECT_GT(open.spaceLosses, 0) << "some fill the last slot with the one-slot shelf's goods";
  EXPECT_GT(open.wins, 0);
  EXPECT_EQ(open.timeLosses, 0);
  EXPECT_DOUBLE_EQ(open.wins + open.spaceLosses, 1.0);
  // The same plays under a clock too short for any win: every win turns into a loss for time.
  const PlayShares rushed = record.At(3);
  EXPECT_EQ(rushed.wins, 0);
  EXPECT_DOUBLE_EQ(rushed.timeLosses, open.wins + (open.spaceLosses - rushed.spaceLosses));
  EXPECT_EQ(players.Casual(3, 600).At(0).spaceLosses, open.spaceLosses) << "seeded: the same plays again";

  const PlannerResult planner = players.Planner(3, 600);
  EXPECT_TRUE(planner.won);
  EXPECT_EQ(planner.lockPlacements, 1);
  EXPECT_GE(planner.moves, 3);
  // Three seconds a move after the first touch, the last drag, and the last merge settling.
  EXPECT_NEAR(planner.seconds, (planner.moves - 1) * SimulatedPlayers::kPlannerPace + 0.5 + 1.0, 0.05);
}

TEST(SimulatedPlayersTest, PlannerWinsOnEveryLockPlacementItTries) {
  LevelConfig config;
  config.lockContainerCount = 1;
  for (int c = 0; c < 5; ++c) config.containers.push_back(Shelf(6 * c, {{c + 1, c + 1, 0}, {c + 1, 0, 0}}));
  const PlannerResult planner = SimulatedPlayers(config, 12).Planner(1, 600);
  EXPECT_TRUE(planner.won);
  EXPECT_EQ(planner.lockPlacements, SimulatedPlayers::kPlannerLockPlacements);
}

TEST(SimulatedPlayersTest, SharesOfNoPlaysAreEmpty) {
  const PlayShares shares = CasualRecord{}.At(30);
  EXPECT_EQ(shares.plays, 0);
  EXPECT_EQ(shares.Losses(), 0);
  EXPECT_EQ(shares.SpaceShareOfLosses(), 0);
}

}  // namespace
}  // namespace game
