#include <gtest/gtest.h>

#include "engine/FramePacer.h"

using engine::FramePacer;

namespace {
constexpr double kPeriod = 1.0 / 60;
}

TEST(FramePacerTest, FramesOfAnyCostAreShownAndSteppedOnePeriodApart) {
  FramePacer pacer;
  EXPECT_DOUBLE_EQ(pacer.Deadline(10.0, kPeriod), 10.0);  // the first frame shows at once
  EXPECT_FALSE(pacer.Interval());
  // Begun 3 ms, 15 ms and 1 ms into their periods (the second right after a frame that was shown
  // late): all shown on the grid, and each stepped by one period.
  EXPECT_DOUBLE_EQ(pacer.Deadline(10.003, kPeriod), 10.0 + kPeriod);
  EXPECT_NEAR(*pacer.Interval(), kPeriod, 1e-9);
  EXPECT_DOUBLE_EQ(pacer.Deadline(10.0 + kPeriod + 0.015, kPeriod), 10.0 + 2 * kPeriod);
  EXPECT_NEAR(*pacer.Interval(), kPeriod, 1e-9);
  EXPECT_DOUBLE_EQ(pacer.Deadline(10.0 + 2 * kPeriod + 0.001, kPeriod), 10.0 + 3 * kPeriod);
  EXPECT_NEAR(*pacer.Interval(), kPeriod, 1e-9);
}

TEST(FramePacerTest, AFrameBegunAfterItsDeadlineShowsAtOnceAndStartsANewGrid) {
  FramePacer pacer;
  pacer.Deadline(0, kPeriod);
  EXPECT_DOUBLE_EQ(pacer.Deadline(0.030, kPeriod), 0.030);  // its deadline was 16.7 ms
  EXPECT_NEAR(*pacer.Interval(), 0.030, 1e-9);              // stepped by the time it is seen after
  EXPECT_DOUBLE_EQ(pacer.Deadline(0.031, kPeriod), 0.030 + kPeriod);
  EXPECT_NEAR(*pacer.Interval(), kPeriod, 1e-9);
}

TEST(FramePacerTest, AFrameShownOverHalfAPeriodLateStartsANewGridThere) {
  FramePacer pacer;
  pacer.Deadline(0, kPeriod);
  pacer.Shown(0);
  pacer.Deadline(0.001, kPeriod);
  pacer.Shown(kPeriod + 0.004);  // 4 ms late: its successor keeps to the grid
  EXPECT_DOUBLE_EQ(pacer.Deadline(kPeriod + 0.0041, kPeriod), 2 * kPeriod);
  pacer.Shown(2 * kPeriod + 0.010);  // 10 ms late: its successor comes a period after it
  EXPECT_DOUBLE_EQ(pacer.Deadline(2 * kPeriod + 0.0101, kPeriod), 3 * kPeriod + 0.010);
  EXPECT_NEAR(*pacer.Interval(), kPeriod + 0.010, 1e-9);  // and moves as far as it is seen after
}

TEST(FramePacerTest, AfterARestTheNextFrameShowsAtOnce) {
  FramePacer pacer;
  pacer.Deadline(0, kPeriod);
  pacer.Deadline(0.001, kPeriod);
  pacer.Rest();
  EXPECT_DOUBLE_EQ(pacer.Deadline(0.005, kPeriod), 0.005);  // not held back to 33.3 ms
  EXPECT_FALSE(pacer.Interval());                           // the caller steps the time it rested
  EXPECT_DOUBLE_EQ(pacer.Deadline(0.006, kPeriod), 0.005 + kPeriod);
}
