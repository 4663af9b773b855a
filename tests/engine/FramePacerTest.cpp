#include <gtest/gtest.h>

#include "engine/FramePacer.h"

using engine::FramePacer;

namespace {
constexpr double kPeriod = 1.0 / 60;
}

TEST(FramePacerTest, FramesOfAnyCostAreShownOnePeriodApart) {
  FramePacer pacer;
  EXPECT_DOUBLE_EQ(pacer.Deadline(10.0, kPeriod), 10.0);  // the first frame shows at once
  // Ready 3 ms, 15 ms and 1 ms into their periods: all shown on the grid.
  EXPECT_DOUBLE_EQ(pacer.Deadline(10.003, kPeriod), 10.0 + kPeriod);
  EXPECT_DOUBLE_EQ(pacer.Deadline(10.0 + kPeriod + 0.015, kPeriod), 10.0 + 2 * kPeriod);
  EXPECT_DOUBLE_EQ(pacer.Deadline(10.0 + 2 * kPeriod + 0.001, kPeriod), 10.0 + 3 * kPeriod);
}

TEST(FramePacerTest, ALateFrameShowsAtOnceAndStartsANewGrid) {
  FramePacer pacer;
  pacer.Deadline(0, kPeriod);
  EXPECT_DOUBLE_EQ(pacer.Deadline(0.030, kPeriod), 0.030);  // missed its deadline at 16.7 ms
  EXPECT_DOUBLE_EQ(pacer.Deadline(0.031, kPeriod), 0.030 + kPeriod);
}

TEST(FramePacerTest, AfterARestTheNextFrameShowsAtOnce) {
  FramePacer pacer;
  pacer.Deadline(0, kPeriod);
  pacer.Deadline(0.001, kPeriod);
  pacer.Rest();
  EXPECT_DOUBLE_EQ(pacer.Deadline(0.005, kPeriod), 0.005);  // not held back to 33.3 ms
  EXPECT_DOUBLE_EQ(pacer.Deadline(0.006, kPeriod), 0.005 + kPeriod);
}
