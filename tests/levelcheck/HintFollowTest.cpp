#include "tools/levelcheck/HintFollow.h"

#include <gtest/gtest.h>

namespace game {
namespace {

ContainerInfo Shelf(int column, int row, std::vector<std::vector<int>> layers) {
  ContainerInfo info;
  info.posX = column;
  info.posY = row;
  for (auto& items : layers) info.itemsInLayer.push_back({std::move(items)});
  return info;
}

// Fifteen goods in mixed layers: followed to a win, and a clock too short for the hint's line is a
// fault naming the time.
TEST(HintFollowTest, FollowsTheHintToAWinAndFaultsAShortClock) {
  LevelConfig config;
  config.containers = {Shelf(-3, 0, {{1, 2, 3}, {4, 5, 1}}), Shelf(3, 0, {{2, 3, 4}, {5, 1, 2}}),
                       Shelf(-3, 4, {{3, 4, 5}}), Shelf(3, 4, {{}})};
  config.time = 600;
  const HintFollowing followed = HintFollow::Play(config, {}, 10, 3.0);
  EXPECT_TRUE(followed.won) << followed.stop;
  EXPECT_GT(followed.moves, 0);
  EXPECT_GE(followed.seconds, 3.0 * (followed.moves - 1));
  EXPECT_TRUE(HintFollow::Faults(config, 10, 3.0).empty());

  config.time = 10;
  const std::vector<std::string> faults = HintFollow::Faults(config, 10, 3.0);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("following hints at 3 s a move takes"), std::string::npos) << faults[0];
  EXPECT_NE(faults[0].find("of its 10 s"), std::string::npos) << faults[0];
}

}  // namespace
}  // namespace game
