/*
 * Adds a hundred valid frame times and two invalid ones, then checks the value reported for each
 * percentile.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/FrameTimes.h"

using engine::FrameTimes;

TEST(FrameTimesTest, PercentilesAreTheBinEdgesCappedAtTheLongestFrame) {
  FrameTimes times;
  EXPECT_EQ(times.Percentile(0.99), 0);
  // Ranks 1 to 98; 3.003 is rank 99, so 0.98 still gives 1.05.
  for (int i = 0; i < 98; ++i) times.Add(1.043);
  times.Add(3.003);
  times.Add(250);  // beyond the last bin
  times.Add(-1);   // not a time
  times.Add(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(times.Count(), 100u);
  EXPECT_NEAR(times.Percentile(0.5), 1.05, 1e-9);
  EXPECT_NEAR(times.Percentile(0.98), 1.05, 1e-9);
  EXPECT_NEAR(times.Percentile(0.99), 3.01, 1e-9);
  EXPECT_EQ(times.Percentile(1.0), 250);
  EXPECT_EQ(times.Longest(), 250);
}
