/*
 * Checks lives that return with time, the unlimited period, and how both are stored. A test writes
 * saved values, creates the manager, which catches up at once, then moves a manual clock and steps
 * frames so that the manager notices. Order matters: the clock and saved values have to be in
 * place before the first HealthManager::Instance(). One life takes 1800 s to return, and a saved
 * use time of 0 goes with full lives. Results are read from the store, the manager and the
 * recorded events.
 */
#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "economy/HealthConstants.h"
#include "economy/HealthDataManager.h"
#include "economy/HealthEvents.h"
#include "economy/HealthHelper.h"
#include "economy/HealthManager.h"
#include "support/EventRecorder.h"
#include "support/TestEngine.h"

namespace {

using game::HealthDataManager;
using game::HealthManager;
using testing_support::EventRecorder;

// In seconds, like the saved times; the manual clock takes milliseconds, hence the factor of 1000.
constexpr int64_t kNow = 1'700'000'000;

class HealthTest : public ::testing::Test {
 protected:
  HealthTest() {
    auto clock = std::make_unique<engine::ManualWallClock>(kNow * 1000);
    // The engine takes ownership of the clock, and this raw pointer is kept to move the time
    // later.
    _clock = clock.get();
    _t->SetWallClock(std::move(clock));
  }
  // Writes the store directly, past the manager, so it sets the scene only when called before the
  // manager is created.
  void Saved(int count, int64_t useTime) {
    HealthDataManager::SetHealthCount(count);
    HealthDataManager::SetHealthUseTime(useTime);
  }
  // Moves the time without running the game; the manager's per-frame check needs a Frames call
  // afterwards.
  void AdvanceClock(int64_t seconds) { _clock->Advance(seconds * 1000); }
  int64_t Now() const { return _clock->NowMillis() / 1000; }

  testing_support::TestEngine _t;
  engine::ManualWallClock* _clock;
  EventRecorder<int> _healthChanged{game::HealthEvents::Instance().HealthChanged};
  EventRecorder<bool> _infinityChanged{game::HealthEvents::Instance().InfinityHealthChanged};
};

TEST_F(HealthTest, StartUpCatchesUpOnTimeSpentClosed) {
  struct Case {
    int count;
    int64_t useTime;
    int countAfter;
    int64_t useTimeAfter;
    int64_t remaining;
    const char* text;
  };
  // After 4000 s two intervals have passed, so 3 becomes 5 and the start is cleared. After 2000 s
  // one life returns and the start moves on by 1800, to 200 s ago, which leaves 1600 s or 26:40.
  // At 1799 s nothing returns yet. A start of 0 with a life missing counts as long ago and fills
  // up, and nine intervals on an empty count still stop at 5.
  for (const Case& c : {Case{3, kNow - 4000, 5, 0, 0, ""}, Case{3, kNow - 2000, 4, kNow - 200, 1600, "26:40"},
                        Case{2, kNow - 1799, 2, kNow - 1799, 1, "00:01"}, Case{4, 0, 5, 0, 0, ""},
                        Case{0, kNow - 9 * 1800 - 5, 5, 0, 0, ""}}) {
    // A new engine for each case gives it a new manager, since the catch-up under test runs when
    // the manager is created.
    testing_support::TestEngine t;
    t->SetWallClock(std::make_unique<engine::ManualWallClock>(kNow * 1000));
    Saved(c.count, c.useTime);
    HealthManager* lives = HealthManager::Instance();
    SCOPED_TRACE(testing::Message() << "count " << c.count << " used " << kNow - c.useTime << " s ago");
    EXPECT_TRUE(lives->IsLoaded());
    EXPECT_EQ(HealthDataManager::GetHealthCount(), c.countAfter);
    EXPECT_EQ(lives->HealthValue(), c.countAfter);
    EXPECT_EQ(HealthDataManager::GetHealthUseTime(), c.useTimeAfter);
    EXPECT_EQ(lives->HealthRemainingTime(), c.remaining);
    EXPECT_EQ(lives->GetHealthRemainingTimeShowText(), c.text);
  }
  EXPECT_TRUE(_healthChanged.calls.empty()) << "start-up catch-up does not notify";
}

TEST_F(HealthTest, LivesComeBackWhileRunningAndNotify) {
  Saved(3, kNow);
  HealthManager* lives = HealthManager::Instance();
  AdvanceClock(1799);
  _t.Frames(3);
  EXPECT_EQ(lives->HealthValue(), 3);
  EXPECT_EQ(lives->GetHealthRemainingTimeShowText(), "00:01");
  AdvanceClock(1);
  _t.Frames(1);
  EXPECT_EQ(lives->HealthValue(), 4);
  // The start moves forward by one interval instead of being cleared, because a life is still
  // missing; the countdown then begins again at 1800.
  EXPECT_EQ(HealthDataManager::GetHealthUseTime(), kNow + 1800);
  EXPECT_EQ(lives->HealthRemainingTime(), 1800);
  // The app was in the background for over an hour: both missing lives at once, then full.
  AdvanceClock(4000);
  // The count is 4 here, so although 4000 s hold two intervals, one life is added and one event
  // with 5 is sent.
  _t.Frames(1);
  EXPECT_EQ(HealthDataManager::GetHealthCount(), 5);
  EXPECT_EQ(HealthDataManager::GetHealthUseTime(), 0);
  EXPECT_EQ(lives->GetHealthRemainingTimeShowText(), "");
  EXPECT_EQ(_healthChanged.calls, (std::vector<std::tuple<int>>{{4}, {5}}));
}

TEST_F(HealthTest, ClockSetBackwardsGainsNothing) {
  Saved(2, kNow);
  HealthManager* lives = HealthManager::Instance();
  // One day back makes the elapsed time negative. It has to count as no time, and the saved start
  // must not be rewritten, or a player could gain from the change.
  AdvanceClock(-86'400);
  _t.Frames(5);
  EXPECT_EQ(HealthDataManager::GetHealthCount(), 2);
  EXPECT_EQ(HealthDataManager::GetHealthUseTime(), kNow);
  lives->CheckHealthData();
  EXPECT_EQ(HealthDataManager::GetHealthCount(), 2);
  // Only once the clock passes the saved start again does the interval count.
  AdvanceClock(86'400 + 1800);
  _t.Frames(1);
  EXPECT_EQ(HealthDataManager::GetHealthCount(), 3);
  EXPECT_EQ(_healthChanged.calls, (std::vector<std::tuple<int>>{{3}}));
}

TEST_F(HealthTest, SpendingStartsTheCountdownOnceAndStopsAtZero) {
  HealthManager* lives = HealthManager::Instance();
  // The first life taken from a full set starts the countdown at the current time.
  lives->SpendHealth();
  EXPECT_EQ(HealthDataManager::GetHealthCount(), 4);
  EXPECT_EQ(lives->HealthRemainingTime(), 1800);
  AdvanceClock(100);
  lives->SpendHealth();
  EXPECT_EQ(HealthDataManager::GetHealthUseTime(), kNow) << "the first missing life keeps its start";
  EXPECT_EQ(lives->HealthRemainingTime(), 1700);
  // Three lives are left, so the last two of these five calls find 0 and send no event.
  for (int i = 0; i < 5; ++i) lives->SpendHealth();
  EXPECT_EQ(HealthDataManager::GetHealthCount(), 0);
  EXPECT_FALSE(lives->HaveHealth());
  EXPECT_EQ(_healthChanged.calls, (std::vector<std::tuple<int>>{{4}, {3}, {2}, {1}, {0}}));
}

TEST_F(HealthTest, AddingAndFillingLives) {
  Saved(3, kNow);
  HealthManager* lives = HealthManager::Instance();
  lives->AddHealth();
  // 3 + 1 is still short of 5, so the running countdown keeps its start; reaching 5 below clears
  // it.
  EXPECT_EQ(HealthDataManager::GetHealthUseTime(), kNow);
  lives->FillHealth();
  EXPECT_EQ(HealthDataManager::GetHealthCount(), 5);
  EXPECT_EQ(HealthDataManager::GetHealthUseTime(), 0);
  EXPECT_EQ(lives->GetHealthRemainingTimeShowText(), "");
  lives->AddHealth();  // already full: nothing to report
  lives->FillHealth();
  EXPECT_EQ(_healthChanged.calls, (std::vector<std::tuple<int>>{{4}, {5}}));
}

TEST_F(HealthTest, UnlimitedPeriodIsExtendedAndEndsWithFullLives) {
  Saved(0, kNow - 10);
  HealthManager* lives = HealthManager::Instance();
  lives->AddInfinityHealthRemainingTime(600);
  EXPECT_TRUE(lives->IsInfinityHealth());
  EXPECT_TRUE(lives->HaveHealth()) << "unlimited lives with a stored count of 0";
  // During the unlimited period spending and adding both leave the stored count alone and send
  // nothing.
  lives->SpendHealth();
  lives->AddHealth();
  EXPECT_EQ(HealthDataManager::GetHealthCount(), 0);
  EXPECT_TRUE(_healthChanged.calls.empty());

  lives->AddInfinityHealthRemainingTime(3600);
  EXPECT_EQ(HealthDataManager::GetInfinityHealthStartTime(), kNow);
  // The new amount is added to the old end: 600 + 3600 = 4200 s. The start stays where it was.
  EXPECT_EQ(HealthDataManager::GetInfinityHealthEndTime(), kNow + 4200);
  // Minutes are not carried into hours: 4200 / 60 = 70.
  EXPECT_EQ(lives->GetInfinityHealthRemainingTimeShowText(), "70:00");
  lives->AddInfinityHealthRemainingTime(-50);  // refused, logged
  EXPECT_EQ(HealthDataManager::GetInfinityHealthEndTime(), kNow + 4200);

  AdvanceClock(4199);
  _t.Frames(2);
  EXPECT_TRUE(lives->IsInfinityHealth());
  EXPECT_EQ(lives->InfinityHealthRemainingTime(), 1);
  // The end itself no longer belongs to the period. On this frame both times are cleared and the
  // lives are filled from 0 to 5.
  AdvanceClock(1);
  _t.Frames(1);
  EXPECT_FALSE(lives->IsInfinityHealth());
  EXPECT_EQ(lives->GetInfinityHealthRemainingTimeShowText(), "");
  EXPECT_EQ(HealthDataManager::GetInfinityHealthStartTime(), 0);
  EXPECT_EQ(HealthDataManager::GetInfinityHealthEndTime(), 0);
  EXPECT_EQ(HealthDataManager::GetHealthCount(), 5);
  EXPECT_EQ(HealthDataManager::GetHealthUseTime(), 0);
  // Each accepted extension reports true, the refused -50 reports nothing, and the end reports
  // false.
  EXPECT_EQ(_infinityChanged.calls, (std::vector<std::tuple<bool>>{{true}, {true}, {false}}));
}

TEST_F(HealthTest, StartUpResumesASavedUnlimitedPeriod) {
  HealthDataManager::SetInfinityHealthStartTime(kNow - 10);
  HealthDataManager::SetInfinityHealthEndTime(kNow + 50);
  Saved(1, kNow - 4000);
  HealthManager* lives = HealthManager::Instance();
  EXPECT_TRUE(lives->IsInfinityHealth());
  EXPECT_EQ(lives->InfinityHealthRemainingTime(), 50);
  // By the clock alone, 4000 s would bring 1 life to 3, so the 5 comes from the unlimited period.
  EXPECT_EQ(HealthDataManager::GetHealthCount(), 5);
}

TEST_F(HealthTest, LivesSurviveSceneChangesAndKeepCounting) {
  _t->scenes.Register("Home", [](engine::Engine&) {});
  HealthManager* lives = HealthManager::Instance();
  lives->SpendHealth();
  _t->scenes.LoadScene("Home");
  _t.Frames(2);
  // The same pointer after the load means that the manager was carried over, not created again
  // from the store.
  EXPECT_EQ(HealthManager::TryInstance(), lives);
  AdvanceClock(1800);
  _t.Frames(1);
  EXPECT_EQ(lives->HealthValue(), 5);
}

TEST(HealthStartUpTest, AnExpiredUnlimitedPeriodIsClearedAndCatchUpRuns) {
  testing_support::TestEngine t;
  t->SetWallClock(std::make_unique<engine::ManualWallClock>(kNow * 1000));
  HealthDataManager::SetInfinityHealthStartTime(kNow - 100);
  // An end equal to the current time already counts as expired.
  HealthDataManager::SetInfinityHealthEndTime(kNow);
  HealthDataManager::SetHealthCount(2);
  HealthDataManager::SetHealthUseTime(kNow - 1800);
  HealthManager* lives = HealthManager::Instance();
  EXPECT_FALSE(lives->IsInfinityHealth());
  EXPECT_EQ(HealthDataManager::GetInfinityHealthStartTime(), 0);
  EXPECT_EQ(HealthDataManager::GetInfinityHealthEndTime(), 0);
  // One interval brings 2 to 3. Unlike a period that ends while the game runs, one found expired
  // at start-up does not fill the lives.
  EXPECT_EQ(HealthDataManager::GetHealthCount(), 3);
}

// A clock set back never costs the player the unlimited lives he has: the period moves with the
// clock, whether it was set back while the game ran or while it was closed.
TEST_F(HealthTest, AClockSetBackKeepsTheUnlimitedPeriod) {
  HealthDataManager::SetInfinityHealthStartTime(kNow - 10);
  HealthDataManager::SetInfinityHealthEndTime(kNow + 600);
  HealthManager* lives = HealthManager::Instance();
  ASSERT_TRUE(lives->IsInfinityHealth());
  AdvanceClock(-86400);
  _t.Frames(1);
  EXPECT_TRUE(lives->IsInfinityHealth());
  EXPECT_EQ(lives->InfinityHealthRemainingTime(), 600);
  // Both ends move back by the same day, so the 10 s used and the 600 s left are kept.
  EXPECT_EQ(HealthDataManager::GetInfinityHealthStartTime(), Now() - 10);
  EXPECT_EQ(HealthDataManager::GetInfinityHealthEndTime(), Now() + 600);
  AdvanceClock(600);
  _t.Frames(1);
  EXPECT_FALSE(lives->IsInfinityHealth());
  // Neither resuming the period nor shifting it is reported; the single event is its end.
  EXPECT_EQ(_infinityChanged.calls, (std::vector<std::tuple<bool>>{{false}}));
}

TEST(HealthStartUpTest, APeriodFoundInTheFutureStartsNowWhole) {
  testing_support::TestEngine t;
  t->SetWallClock(std::make_unique<engine::ManualWallClock>(kNow * 1000));
  HealthDataManager::SetInfinityHealthStartTime(kNow + 10);
  HealthDataManager::SetInfinityHealthEndTime(kNow + 100);
  HealthManager* lives = HealthManager::Instance();
  EXPECT_TRUE(lives->IsInfinityHealth());
  // The saved period is 100 - 10 = 90 s long and none of it has been used, so it is moved to begin
  // now at full length.
  EXPECT_EQ(lives->InfinityHealthRemainingTime(), 90);
  EXPECT_EQ(HealthDataManager::GetInfinityHealthStartTime(), kNow);
  EXPECT_EQ(HealthDataManager::GetInfinityHealthEndTime(), kNow + 90);
}

TEST(HealthDataTest, SavedCountIsClampedOnBothSides) {
  testing_support::TestEngine t;
  auto& prefs = t->prefs;
  EXPECT_EQ(HealthDataManager::GetHealthCount(), 5) << "fresh install";
  struct Case {
    int stored, reads;
  };
  // The values go in past the setter, so this checks the clamp on reading: 9 reads as 5 and -3 as
  // 0.
  for (const Case& c : {Case{9, 5}, Case{-3, 0}, Case{2, 2}}) {
    prefs.SetInt(game::HealthConstants::HEALTH_COUNT_KEY, c.stored);
    EXPECT_EQ(HealthDataManager::GetHealthCount(), c.reads) << c.stored;
  }
  // Here the raw key is read back, so this checks the clamp on writing, apart from the one in the
  // getter.
  for (const Case& c : {Case{-2, 0}, Case{8, 5}, Case{3, 3}}) {
    HealthDataManager::SetHealthCount(c.stored);
    EXPECT_EQ(prefs.GetInt(game::HealthConstants::HEALTH_COUNT_KEY, -99), c.reads) << c.stored;
  }
}

// Amounts at the ends of the integer range land in 0..5 instead of wrapping round.
TEST(HealthDataTest, HelperAmountsOfAnySizeStayInRange) {
  testing_support::TestEngine t;
  struct Case {
    int saved;
    bool add;
    int count, stored;
  };
  // INT_MIN has no positive counterpart in an int, so 3 - INT_MIN cannot be worked out in that
  // type, yet it has to end at 5. A negative add takes lives away: 3 + -1 = 2.
  for (const Case& c : {Case{3, true, INT_MAX, 5}, Case{3, false, INT_MAX, 0}, Case{3, false, INT_MIN, 5},
                        Case{3, true, INT_MIN, 0}, Case{3, true, -1, 2}}) {
    HealthDataManager::SetHealthCount(c.saved);
    if (c.add)
      game::HealthHelper::AddHealth(c.count, false);
    else
      game::HealthHelper::SpendHealth(c.count, false);
    EXPECT_EQ(HealthDataManager::GetHealthCount(), c.stored) << c.saved << (c.add ? " + " : " - ") << c.count;
  }
}

TEST(HealthDataTest, TimeKeysAreDecimalTextAndBadTextReadsAsZero) {
  testing_support::TestEngine t;
  const char* key = game::HealthConstants::HEALTH_USE_TIME_KEY;
  EXPECT_EQ(HealthDataManager::GetHealthUseTime(), 0) << "never written";
  // Too large for 32 bits and negative, so it checks both the width and the sign of the stored
  // text.
  HealthDataManager::SetHealthUseTime(-1'700'000'000'123);
  EXPECT_EQ(t->prefs.GetString(key), "-1700000000123");
  EXPECT_EQ(HealthDataManager::GetHealthUseTime(), -1'700'000'000'123);
  // The whole text must be a number: trailing letters, a decimal point or a leading space make it
  // 0, and so does a value beyond 64 bits.
  for (const char* bad : {"", "12abc", "1.5", " 7", "99999999999999999999"}) {
    t->prefs.SetString(key, bad);
    EXPECT_EQ(HealthDataManager::GetHealthUseTime(), 0) << '"' << bad << '"';
    EXPECT_EQ(t->prefs.GetString(key), bad) << "a failed read writes nothing back";
  }
}

TEST(HealthHelperTest, SecondToString2) {
  // Minutes may grow past two digits, as 7507 s gives 125:07, and a negative time shows as 00:00.
  for (const auto& [seconds, text] : {std::pair<int64_t, const char*>{61, "01:01"},
                                      {0, "00:00"},
                                      {-4, "00:00"},
                                      {1800, "30:00"},
                                      {125 * 60 + 7, "125:07"}})
    EXPECT_EQ(game::HealthHelper::SecondToString2(seconds), text) << seconds;
}

}  // namespace
