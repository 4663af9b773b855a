/*
 * Checks calls deferred to the next frame, timeouts on game time and removable routines, with time
 * moving only when a test steps the engine.
 */
#include <gtest/gtest.h>

#include "common/DelayedCallManager.h"
#include "support/TestEngine.h"

namespace {

using game::DelayedCallManager;

TEST(DelayedCallManagerTest, CallLaterRunsOnceOnTheNextFrame) {
  testing_support::TestEngine t;
  int calls = 0;
  DelayedCallManager::CallLater([&] { ++calls; });
  EXPECT_EQ(calls, 0);
  t.Frames(1);
  EXPECT_EQ(calls, 1);
  t.Frames(3);
  EXPECT_EQ(calls, 1);
}

TEST(DelayedCallManagerTest, TimeoutsWaitForGameTimeAndCanBeCleared) {
  testing_support::TestEngine t;
  int fired = 0, cleared = 0;
  DelayedCallManager::SetTimeout(0.5, [&] { ++fired; });
  DelayedCallManager::ClearTimeout(DelayedCallManager::SetTimeout(0.5, [&] { ++cleared; }));
  // Clearing an empty handle must do nothing.
  DelayedCallManager::ClearTimeout({});

  t->time.timeScale = 0;
  t.Frames(64);
  EXPECT_EQ(fired, 0) << "game time stands still";
  t->time.timeScale = 1;
  // Stops at 0.45 seconds, just short of 0.5; the next step passes it.
  t.Seconds(0.45);
  EXPECT_EQ(fired, 0);
  t.Seconds(0.1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(cleared, 0);
}

TEST(DelayedCallManagerTest, ClearingACallThatRanIsHarmless) {
  testing_support::TestEngine t;
  int first = 0, second = 0;
  const auto handle = DelayedCallManager::SetTimeout(0.1, [&] { ++first; });
  t.Seconds(0.2);
  DelayedCallManager::SetTimeout(0.1, [&] { ++second; });
  // The handle is spent by now, and clearing it must not hit the newer timeout, even if that one
  // took over its place.
  DelayedCallManager::ClearTimeout(handle);
  t.Seconds(0.2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST(DelayedCallManagerTest, RoutinesRunUntilRemoved) {
  testing_support::TestEngine t;
  int ticks = 0;
  auto counter = [](int& n) -> engine::Routine {
    for (;;) {
      ++n;
      co_await engine::NextFrame{};
    }
  };
  const auto handle = DelayedCallManager::AddRoutine(counter(ticks));
  ASSERT_TRUE(handle);
  t.Frames(3);
  DelayedCallManager::RemoveRoutine(handle);
  t.Frames(3);
  // One run up to the first co_await when added, then one for each of the 3 frames before removal.
  EXPECT_EQ(ticks, 4);
}

}  // namespace
