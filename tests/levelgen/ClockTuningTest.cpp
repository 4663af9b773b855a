#include "tools/levelgen/ClockTuning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "tools/levelcheck/CurveTargets.h"

namespace game {
namespace {

// A level whose casual plays win after 10, 20, ... 400 s: under a clock of t seconds, the plays
// slower than t are lost for time.
GeneratedLevel Level(int time, int least, int most) {
  GeneratedLevel level;
  for (int i = 1; i <= 40; ++i) level.analysis.casual.plays.push_back({PlayEnd::Won, 10.0 * i, 10});
  // The planner plays at 3 s a move without waiting for movers, over about half the least.
  level.analysis.planner = {true, PlayEnd::Won, 3.0 * (least / 6), least / 6, 1};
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

// Three levels, the middle one's clock far above its neighbours'. Casual losses at a clock of t
// seconds: (40 - t / 10) of 40 plays.
struct SmoothingCase {
  const char* name;
  int jumperLeast;
  double jumperMaxLoss;     // the jumper's band top
  double neighbourMinLoss;  // its neighbours' band bottom
  double plannerWait;       // the jumper's planner waits this long for movers
  int jumper, lower;        // the jumper's clock after, and the shorter neighbour's
};

void PrintTo(const SmoothingCase& c, std::ostream* out) { *out << c.name; }

class ClockSmoothingTest : public ::testing::TestWithParam<SmoothingCase> {};

TEST_P(ClockSmoothingTest, NoLevelLeavesItsBandOrFairRange) {
  const SmoothingCase& c = GetParam();
  std::vector<GeneratedLevel> levels{Level(100, 50, 400), Level(300, c.jumperLeast, 400), Level(100, 50, 400)};
  levels[1].analysis.planner.seconds = levels[1].analysis.planner.moves * 3.0 + c.plannerWait;
  std::vector<TrackLevel> track = Track(levels);
  track[1].maxLoss = c.jumperMaxLoss;
  track[0].minLoss = track[2].minLoss = c.neighbourMinLoss;
  const std::vector<TrackLevel> bands = track;
  ClockTuning::Tune(track);
  EXPECT_EQ(levels[1].config.time, c.jumper);
  EXPECT_EQ(std::min(levels[0].config.time, levels[2].config.time), c.lower);
  EXPECT_LE(std::abs(levels[0].config.time - levels[2].config.time), 5) << "the shorter neighbour goes first";
  for (size_t i = 0; i < levels.size(); ++i) {
    const double lost = levels[i].analysis.casualShares.Losses();
    EXPECT_GE(lost, bands[i].minLoss) << "level " << i;
    EXPECT_LE(lost, bands[i].maxLoss) << "level " << i;
    EXPECT_GE(levels[i].config.time, levels[i].leastTime) << "level " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockSmoothingTest,
    ::testing::Values(
        SmoothingCase{"TightenedToTheJumpLimit", 50, 1.0, 0.0, 0, 160, 100},
        // At 255 s the jumper would lose 15 of 40, above its band (36 %): it stops at 260 and its
        // neighbours come up to a mean of 260 / 1.6.
        SmoothingCase{"CutNoFurtherThanItsBandThenNeighboursLoosened", 50, 0.36, 0.0, 0, 260, 160},
        SmoothingCase{"AtItsFairLeastNeighboursLoosened", 300, 1.0, 0.0, 0, 300, 185},
        // The neighbours lose 28 of 40 at 125 s, 27 at 130 s: below their band (69 %): the jump stays.
        SmoothingCase{"NeighboursKeepTheirBandTooAndTheJumpStays", 50, 0.36, 0.69, 0, 260, 125},
        // 150 s of the jumper's clock is its wait for the movers: 150 s of work is within 1.6 times 100.
        SmoothingCase{"AMoverLevelKeepsItsMeasuredWait", 50, 1.0, 0.0, 150, 300, 100}),
    [](const ::testing::TestParamInfo<SmoothingCase>& info) { return std::string(info.param.name); });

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
