#include "tools/levelgen/ClockTuning.h"

#include <gtest/gtest.h>

#include "tools/levelcheck/CurveTargets.h"

namespace game {
namespace {

// A level whose casual plays win after 10, 20, ... 400 s: under a clock of t seconds, the plays
// slower than t are lost for time.
GeneratedLevel Level(int time, int least, int most) {
  GeneratedLevel level;
  for (int i = 1; i <= 40; ++i) level.analysis.casual.plays.push_back({PlayEnd::Won, 10.0 * i, 10});
  level.analysis.planner = {true, PlayEnd::Won, 0.5 * least, 10, 1};
  level.leastTime = least, level.mostTime = most;
  LevelGenerator::SetTime(level, time);
  return level;
}

std::vector<TrackLevel> Track(std::vector<GeneratedLevel>& levels, int boss = -1) {
  std::vector<TrackLevel> track;
  for (size_t i = 0; i < levels.size(); ++i) track.push_back({&levels[i], static_cast<int>(i) == boss});
  return track;
}

TEST(ClockTuningTest, AJumperIsTightenedOrItsNeighboursLoosened) {
  // The middle level may come down to 1.6 times 100; the last one's least is above 1.6 times its
  // neighbour's, so that neighbour gets a longer clock.
  std::vector<GeneratedLevel> levels{Level(100, 50, 400), Level(300, 100, 400), Level(100, 50, 400),
                                     Level(100, 50, 400), Level(250, 250, 400)};
  std::vector<TrackLevel> track = Track(levels);
  ClockTuning::Tune(track);
  EXPECT_EQ(levels[1].config.time, 160);
  EXPECT_EQ(levels[4].config.time, 250) << "never below its least";
  EXPECT_EQ(levels[3].config.time, 160);
  EXPECT_DOUBLE_EQ(levels[1].analysis.casualShares.timeLosses, 24.0 / 40) << "the shares follow the clock";
  for (size_t i = 1; i + 1 < levels.size(); ++i) {
    const double neighbours = (levels[i - 1].config.time + levels[i + 1].config.time) / 2.0;
    EXPECT_LE(levels[i].config.time, CurveTargets::kClockJump * neighbours) << "level " << i;
  }
}

TEST(ClockTuningTest, BossesAndHarderTracksAreTightenedAboveTheirMark) {
  std::vector<GeneratedLevel> levels(9, Level(300, 100, 400));
  levels.push_back(Level(400, 200, 400));  // the boss: at 400 s it loses nothing
  std::vector<TrackLevel> track = Track(levels, 9);
  ClockTuning::Tune(track);
  const double nine = levels[0].analysis.casualShares.Losses();
  EXPECT_GE(levels[9].analysis.casualShares.Losses(), nine + CurveTargets::kBossRise);
  EXPECT_GE(levels[9].config.time, 200);

  std::vector<GeneratedLevel> harder{Level(400, 100, 400), Level(400, 390, 400)};
  std::vector<TrackLevel> harderTrack = Track(harder);
  ClockTuning::Tune(harderTrack, track, 5);
  EXPECT_GT(harder[0].analysis.casualShares.Losses(), levels[4].analysis.casualShares.Losses());
  EXPECT_EQ(harder[1].config.time, 390) << "level 2 stands against the boss and stops at its least";
}

}  // namespace
}  // namespace game
