// The ad registry over a hand-answered network: interstitial pacing, load retries, the app-open
// lifetime and return rule, and what the game's callbacks receive.
#include <gtest/gtest.h>

#include <vector>

#include "AdsFixture.h"
#include "services/AdNetworkMode.h"
#include "services/AdmobAppOpenAd.h"
#include "services/AdsManager.h"
#include "services/InterstitialAd.h"
#include "services/InterstitialAdDisplayConditions.h"
#include "services/QuorilAnalytics.h"

using namespace game;
using ads_test::AdsFixture;

namespace {

using Pacing = InterstitialAdDisplayConditions;

// Before the first interstitial the app clock decides and games are ignored. After one, either 60
// s or three further games are enough.
TEST_F(AdsFixture, PacingWaitsBeforeTheFirstInterstitialThenTimeOrGames) {
  struct Case {
    const char* what;
    bool laterLaunch;
    int gamesBefore;  // games played before the interstitial at shownAt (or before now, with none)
    double shownAt;   // < 0: no interstitial yet this run
    int gamesAfter;
    double now;
    bool met;
  };
  const Case cases[] = {
      {"first launch at 59 s, whatever the games", false, 5, -1, 0, 59, false},
      {"first launch at 60 s", false, 0, -1, 0, 60, true},
      {"first launch at 60 s after three games", false, 3, -1, 0, 60, true},
      {"later launch at 58 s", true, 0, -1, 0, 58, false},
      {"later launch at 59 s: the last time counts as -1", true, 0, -1, 0, 59, true},
      {"two games 30 s after one", false, 0, 100, 2, 130, false},
      {"the third game after one", false, 0, 100, 3, 130, true},
      {"games before the first one do not count after it", false, 3, 100, 0, 130, false},
      {"59.9 s after one, no games", false, 0, 100, 0, 159.9, false},
      {"60 s after one, no games", false, 0, 100, 0, 160, true},
  };
  for (const Case& c : cases) {
    // Preferences are wiped per case but the app clock is not. The second case builds its pacing
    // with the clock still at 59 and is met at 60, so the first wait runs from clock zero, not
    // from construction.
    _t->prefs.DeleteAll();
    // A key that already exists marks a later launch. It has to be set before the pacing is built,
    // since building it writes the key. The last time then counts as -1: at 59 s, 59 - (-1) = 60
    // is enough, while 58 s gives 59.
    if (c.laterLaunch) _t->prefs.SetInt(Pacing::PrefsFirstAppLaunch, 0);
    Pacing pacing;
    EXPECT_TRUE(_t->prefs.HasKey(Pacing::PrefsFirstAppLaunch)) << "every launch writes the key";
    for (int i = 0; i < c.gamesBefore; ++i) pacing.GamePlayed();
    if (c.shownAt >= 0) {
      // The clock is moved first because the display is stamped with the current time: shown at
      // 100, a check at 130 sees 30 s.
      SetAppClock(c.shownAt);
      pacing.InterstitialDisplayed();
    }
    // These games follow the display, which set the count back to zero, so three earlier ones do
    // not help.
    for (int i = 0; i < c.gamesAfter; ++i) pacing.GamePlayed();
    SetAppClock(c.now);
    EXPECT_EQ(pacing.AreConditionsMet(), c.met) << c.what;
  }
}

TEST_F(AdsFixture, PacingFollowsTheAppClockNotTheWallClock) {
  _t->prefs.DeleteAll();
  Pacing pacing;
  SetAppClock(100);
  pacing.InterstitialDisplayed();
  SetAppClock(130);
  // Six hours forward would satisfy a wall-clock wait and two days back would stretch it. Neither
  // changes the answer, since the app clock still says 30 s.
  for (const int64_t jump : {int64_t{6 * 3600}, int64_t{-48 * 3600}}) {
    AdvanceWallClock(jump);
    EXPECT_FALSE(pacing.AreConditionsMet()) << "wall clock moved by " << jump << " s";
  }
  SetAppClock(160);
  EXPECT_TRUE(pacing.AreConditionsMet());
}

// The wait between a failed load and the next request, read off the network's queue.
double WaitForNextLoad(testing_support::TestEngine& t, ads_test::ScriptedNetwork& network, AdType type) {
  // A frame counts as 1/64 s, so 512 frames cover 8 s, beyond the longest expected wait of 5 s. If
  // no load appears, the -1 fails the caller's comparison.
  for (int frame = 0; frame < 64 * 8; ++frame) {
    // Looking before running a frame lets a retry made inside the failure itself read as a wait of
    // 0.
    if (network.PendingOf(type) > 0) return frame / 64.0;
    t.Frames(1);
  }
  return -1;
}

TEST_F(AdsFixture, FailedLoadsRetryAfterAGrowingCappedWait) {
  StartAds();
  // The wait in seconds equals the number of failures in a row, capped at 5.
  const std::vector<double> interstitial{1, 2, 3, 4, 5, 5};
  for (size_t i = 0; i < interstitial.size(); ++i) {
    // Failing a load also takes it off the queue, so the next one found there is the retry. That
    // retry stays waiting and is what the next round fails.
    _network.Fail(AdType::Interstitial);
    EXPECT_NEAR(WaitForNextLoad(_t, _network, AdType::Interstitial), interstitial[i], 0.05) << "failure " << i + 1;
  }
  _network.Fill(AdType::Interstitial);
  EXPECT_EQ(Ads()->Interstitial()->RetryAttempt(), 0) << "a success resets the count";
  // The reset queues a fresh load, which the next line fails. The wait is 1 s again, not 5,
  // because the fill cleared the count.
  Ads()->ResetInterstitialAd();
  _network.Fail(AdType::Interstitial);
  EXPECT_NEAR(WaitForNextLoad(_t, _network, AdType::Interstitial), 1, 0.05);

  // App-open ads retry at once for three failures; from the fourth on, the wait is the failure
  // number again: 4, then 5.
  const std::vector<double> appOpen{0, 0, 0, 4, 5};
  for (size_t i = 0; i < appOpen.size(); ++i) {
    _network.Fail(AdType::AppOpen);
    EXPECT_NEAR(WaitForNextLoad(_t, _network, AdType::AppOpen), appOpen[i], 0.05) << "app open failure " << i + 1;
  }
}

TEST_F(AdsFixture, AnAppOpenAdLastsFourHoursFromItsLoad) {
  StartAds();
  _network.Fill(AdType::AppOpen);
  // The age is taken from the wall clock, unlike the interstitial pacing. One second short of the
  // limit the ad is still available; exactly at the limit it is gone.
  AdvanceWallClock(AdmobAppOpenAd::APPOPEN_TIMEOUT_SECONDS - 1);
  EXPECT_TRUE(Ads()->IsAdmobAppOpenAdAvailable());
  AdvanceWallClock(1);
  EXPECT_FALSE(Ads()->IsAdmobAppOpenAdAvailable());
}

TEST_F(AdsFixture, TheAppOpenAdShowsOnReturnFromOutsideOnTheDaysSecondLaunch) {
  StartAds();
  auto ad = _network.Fill(AdType::AppOpen);
  AdsManager* manager = AdsManager::Instance();
  _t->prefs.SetInt(AdsManager::TODAY_LAUNCH_GAME_COUNT, 1);
  manager->OnApplicationPause(false);
  EXPECT_FALSE(ad->shown) << "not on the day's first launch";
  _t->prefs.SetInt(AdsManager::TODAY_LAUNCH_GAME_COUNT, 2);
  // This flag marks that the app itself sent the player away. Going out leaves it set; the return
  // uses it up, so it blocks one return and the next one shows the ad.
  manager->SetRewardJustOpen();
  manager->OnApplicationPause(true);
  manager->OnApplicationPause(false);
  EXPECT_FALSE(ad->shown) << "coming back from a video this app opened";
  EXPECT_FALSE(manager->IsJustOpen()) << "the return clears the flags";
  manager->OnApplicationPause(false);
  EXPECT_TRUE(ad->shown);
}

// The platform's trip to the background and back reaches the ads without any caller: the
// app-state line is logged and the return offers the app-open ad.
TEST_F(AdsFixture, TheAppsReturnFromTheBackgroundOffersTheAppOpenAd) {
  StartAds();
  auto ad = _network.Fill(AdType::AppOpen);
  // Without a second launch today the return rule would refuse the ad and the last check would
  // fail.
  _t->prefs.SetInt(AdsManager::TODAY_LAUNCH_GAME_COUNT, 2);
  _t->app.SetPaused(true);
  _t.Frames(1);
  EXPECT_FALSE(ad->shown) << "nothing on the way out";
  EXPECT_TRUE(_t->log.Contains("App State is Background"));
  _t->app.SetPaused(false);
  _t.Frames(1);
  EXPECT_TRUE(_t->log.Contains("App State is Foreground"));
  EXPECT_TRUE(ad->shown);
}

TEST_F(AdsFixture, AnInterstitialThatCannotShowCompletesAtOnce) {
  StartAds();
  int done = 0;
  // The completion has to run even when nothing is shown, and here inside the call itself, with no
  // frame between, so a caller waiting on it is not left hanging.
  Ads()->ShowInterstitial("None", [&] { ++done; });
  EXPECT_EQ(done, 1) << "not loaded";
  auto ad = _network.Fill(AdType::Interstitial);
  SetAppClock(30);
  Ads()->ShowInterstitial("None", [&] { ++done; });
  EXPECT_EQ(done, 2) << "too early in the run";
  EXPECT_FALSE(ad->shown);
  EXPECT_TRUE(_t->log.Contains("Interstitial ad display conditions not met."));
}

TEST_F(AdsFixture, AClosedInterstitialLoadsTheNextBeforeTheCallbackAndRestartsThePacing) {
  for (bool fails : {false, true}) {
    _t->prefs.DeleteAll();
    StartAds();
    auto ad = _network.Fill(AdType::Interstitial);
    // StartAds begins the pacing anew, so 60 s is just enough in both passes even though the first
    // pass also showed its ad at 60.
    SetAppClock(60);
    // The count is compared as a difference, so the second pass does not depend on what the first
    // left behind.
    const int shownBefore = Ads()->ShownCount(AdType::Interstitial);
    int loadsSeenByCallback = -1;
    // The callback notes how many loads wait at the moment it runs: 1 proves the next was
    // requested earlier, and -1 means it has not run yet.
    Ads()->ShowInterstitial("None", [&] { loadsSeenByCallback = _network.PendingOf(AdType::Interstitial); });
    ASSERT_TRUE(ad->shown);
    EXPECT_TRUE(AdsManager::Instance()->IsJustOpen());
    if (fails) {
      ad->events.failedToShow({1, "broken"});
    } else {
      ad->events.opened();
      ad->events.closed();
    }
    EXPECT_EQ(loadsSeenByCallback, -1) << "the completion waits for the next frame";
    _t.Frames(1);
    EXPECT_EQ(loadsSeenByCallback, 1) << (fails ? "failed" : "closed");
    EXPECT_EQ(Ads()->ShownCount(AdType::Interstitial) - shownBefore, fails ? 0 : 1);
    EXPECT_EQ(_t->prefs.GetInt(QuorilAnalytics::TOTAL_INTERSTITIAL_AD_REWARDED_COUNT, 0), fails ? 0 : 1);
    // These two checks hold for a failed show as well: it is not counted as shown, yet it restarts
    // the pacing.
    EXPECT_TRUE(Ads()->DisplayConditions()->FirstInterstitialDisplayed());
    EXPECT_FALSE(Ads()->DisplayConditions()->AreConditionsMet()) << "60 s or 3 games must pass again";
    // Leftover loads would be answered first by the next pass's Fill, since the oldest goes first.
    // The just-open flag is cleared for a like reason: left set, it would satisfy the next pass's
    // check by itself.
    _network.pending.clear();
    AdsManager::Instance()->ResetJustOpen();
  }
}

TEST_F(AdsFixture, ARewardedVideoAnswersOnceOnTheNextFrame) {
  enum class End { Reward, EarlyClose, FailToShow };
  struct Case {
    End end;
    std::vector<bool> answers;
  };
  for (const Case& c : {Case{End::Reward, {true}}, Case{End::EarlyClose, {false}}, Case{End::FailToShow, {false}}}) {
    _t->prefs.DeleteAll();
    StartAds();
    auto ad = _network.Fill(AdType::RewardedVideo);
    ASSERT_TRUE(Ads()->IsRewardedVideoAvailable());
    const int rewardedBefore = Ads()->RewardedCount();
    std::vector<bool> answers;
    Ads()->ShowRewardedVideo(
        "ReviveByVideo", [&](bool ok) { answers.push_back(ok); }, "");
    ASSERT_TRUE(ad->shown);
    ad->events.opened();
    if (c.end == End::Reward) {
      // The reward is answered after one frame, before the ad closes. The close that follows must
      // not add a second answer of false.
      ad->onReward(1);
      _t.Frames(1);
      ad->events.closed();
    } else if (c.end == End::EarlyClose) {
      ad->events.closed();
    } else {
      ad->events.failedToShow({1, "broken"});
    }
    EXPECT_TRUE(c.end == End::Reward ? answers.size() == 1 : answers.empty()) << "answers wait a frame";
    EXPECT_EQ(_network.PendingOf(AdType::RewardedVideo), 1) << "closing or failing loads the next video at once";
    // Three frames rather than one leave room for a wrong second answer to turn up.
    _t.Frames(3);
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(Ads()->RewardedCount() - rewardedBefore, c.end == End::Reward ? 1 : 0);
    EXPECT_EQ(_t->prefs.GetInt(QuorilAnalytics::TOTAL_REWARD_VIDEO_AD_REWARDED_COUNT, 0), c.end == End::Reward ? 1 : 0);
    _network.pending.clear();
  }
}

TEST_F(AdsFixture, WithoutAVideoTheAnswerIsFalseAtOnce) {
  std::vector<bool> answers;
  // Nothing is registered before StartAds; after it the unit exists but its load is still waiting.
  // Both refusals answer within the call, unlike a shown video, which answers a frame later.
  Ads()->ShowRewardedVideo(
      "SkipLevel", [&](bool ok) { answers.push_back(ok); }, "");
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(_t->log.Contains("No registered rewarded video ad unit."));
  StartAds();
  Ads()->ShowRewardedVideo(
      "SkipLevel", [&](bool ok) { answers.push_back(ok); }, "");
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_TRUE(_t->log.Contains("Rewarded video ad is not loaded yet."));
}

TEST(AdNetworkModeTest, ParsesTheModesAndRefusesTheRest) {
  using K = AdNetworkMode::Kind;
  EXPECT_EQ(AdNetworkMode::Parse("fill"), (AdNetworkMode{K::Fill, 1}));
  EXPECT_EQ(AdNetworkMode::Parse("none"), (AdNetworkMode{K::None, 0}));
  EXPECT_EQ(AdNetworkMode::Parse("fail"), (AdNetworkMode{K::Fail, 1}));
  EXPECT_EQ(AdNetworkMode::Parse("slow"), (AdNetworkMode{K::Slow, 1}));
  EXPECT_EQ(AdNetworkMode::Parse("random:0.25"), (AdNetworkMode{K::Random, 0.25}));
  EXPECT_EQ(AdNetworkMode::Parse("random:1"), (AdNetworkMode{K::Random, 1}));
  // Names are case-sensitive, the chance must lie within 0 to 1, and the whole text must be used
  // up, so "0.5x" fails. NaN compares false with both bounds, so a test for "too low or too high"
  // alone would let it in.
  for (const char* bad : {"", "Fill", "random", "random:", "random:1.5", "random:-0.1", "random:0.5x", "random:nan"})
    EXPECT_FALSE(AdNetworkMode::Parse(bad)) << bad;
  EXPECT_EQ(AdNetworkMode::Parse("random:0.25")->ToString(), "random:0.25");
}

}  // namespace
