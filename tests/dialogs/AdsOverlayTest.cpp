// Videos on the local ad network, played through the overlay and the level-end dialogs: a
// rewarded offer pays once when the video runs to its end, and nothing when it is skipped,
// fails to show or never loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "PanelFixture.h"
#include "dialogs/AdOverlayPanel.h"
#include "dialogs/KeepPlayingPanel.h"
#include "dialogs/LevelPassedMultiplePanel.h"
#include "dialogs/MultipleBar.h"
#include "dialogs/OutOfLivesPanel.h"
#include "economy/HealthManager.h"
#include "services/AdsManager.h"
#include "services/BannerAd.h"
#include "services/LocalAdNetwork.h"
#include "services/QuorilAds.h"

using namespace game;

namespace {

constexpr int kFps = 64;  // TestEngine frames per second

// Plays ads against the local network with the dialogs of PanelFixture. The using declarations
// make inherited members public, because the openers in kOffers are plain lambdas outside the
// class and reach them through a reference.
class AdsOverlayTest : public PanelFixture {
 public:  // for the offers' openers
  using PanelFixture::Make;
  using PanelFixture::SetCoins;
  using PanelFixture::_t;

 protected:
  // The mode is set before Init, so that the first loads already follow it. The text must be a
  // valid mode, since the parse result is dereferenced without a check.
  void StartAds(const char* mode) {
    _network = LocalAdNetwork::Instance();
    _network->SetMode(*AdNetworkMode::Parse(mode));
    AdmobAdUnits units;
    units.bannerAdUnitId = "test/banner";
    units.interstitialAdUnitId = "test/interstitial";
    units.rewardedVideoAdUnitId = "test/rewarded";
    QuorilAds::Instance()->Init(units, false);
  }
  // Frames, not game seconds: game time stands still under a full-screen ad.
  void RealSeconds(double seconds) { _t.Frames(static_cast<int>(seconds * kFps) + 1); }
  std::vector<std::string> Panels() { return OpenPanels::Names(*_t); }
  bool OverlayShowing() { return _network->IsOverlayShowing(); }

  LocalAdNetwork* _network = nullptr;
};

TEST_F(AdsOverlayTest, TheModesDecideWhetherAndWhenAVideoIsThere) {
  struct Case {
    const char* mode;
    double at;
    bool available;
  };
  // Pairs on either side of a moment show when a video arrives: with "fill" it is missing after
  // 0.4 s and there after 0.6 s, with "slow" the change lies between 4.9 s and 5.1 s. "fail" does
  // load a video; it is the showing that fails.
  const Case cases[] = {{"fill", 0.4, false}, {"fill", 0.6, true}, {"none", 3, false},     {"fail", 0.6, true},
                        {"slow", 4.9, false}, {"slow", 5.1, true}, {"random:0", 3, false}, {"random:1", 0.6, true}};
  for (const Case& c : cases) {
    // Each case gets its own engine, so a video loaded under an earlier mode cannot count for a
    // later one.
    testing_support::TestEngine fresh;
    game::FlowPrefabs::Register(*fresh);
    LocalAdNetwork::Instance()->SetMode(*AdNetworkMode::Parse(c.mode));
    QuorilAds::Instance()->Init({"", "", "test/rewarded", "", {}}, false);
    // Rounds down, unlike RealSeconds, which adds a frame. 0.4 s is 25 frames and 0.6 s is 38, so
    // a check meant to come early cannot slip past its moment.
    fresh.Frames(static_cast<int>(c.at * kFps));
    EXPECT_EQ(AdsManager::Instance()->IsRewardedVideoAvailable(), c.available) << c.mode << " at " << c.at;
  }
}

TEST_F(AdsOverlayTest, TheOverlayIsADialogThatOpensAtOnceAndHoldsGameTime) {
  StartAds("fill");
  RealSeconds(1);
  ASSERT_TRUE(AdsManager::Instance()->IsRewardedVideoAvailable());
  EXPECT_TRUE(QuorilAds::Instance()->Banner()->IsShown());
  std::vector<bool> answers;
  // Kept to be compared for exact equality later: under the ad game time must not move at all, not
  // even by one frame.
  const double gameTime = _t->time.gameTime;
  // The answers are collected in a list and not in a single flag, so a second call of the callback
  // would show up.
  AdsManager::Instance()->ShowVideo("SkipLevel", [&](bool ok) { answers.push_back(ok); });
  EXPECT_TRUE(OverlayShowing()) << "open in the frame of the request";
  EXPECT_FALSE(QuorilAds::Instance()->Banner()->IsShown()) << "the banner hides under a full-screen ad";
  _t.Frames(1);
  EXPECT_EQ(Panels(), std::vector<std::string>{"AdOverlayPanel"});
  EXPECT_TRUE(OpenPanels::PressableButtons(*_t).empty()) << "nothing to press before the skip time";
  // RealSeconds goes one frame further than asked, which puts the check just past the skip time.
  RealSeconds(_network->Settings().rewardedSkippableAfter);
  EXPECT_EQ(OpenPanels::PressableButtons(*_t), std::vector<std::string>{"AdOverlayPanel/SkipBtn"});
  // Together with the wait above this makes the full length of the video. At its end the skip
  // button gives way to the close button.
  RealSeconds(_network->Settings().rewardedSeconds - _network->Settings().rewardedSkippableAfter);
  EXPECT_EQ(OpenPanels::PressableButtons(*_t), std::vector<std::string>{"AdOverlayPanel/CloseBtn"});
  // The reward has arrived although the close button has not been pressed yet. It depends on the
  // end of the video, not on closing it.
  EXPECT_EQ(answers, std::vector<bool>{true}) << "paid when the video ran to its end";
  EXPECT_EQ(_t->time.gameTime, gameTime) << "game time stood still";
  Press("AdOverlayPanel/CloseBtn");
  _t.Frames(1);
  EXPECT_FALSE(OverlayShowing());
  EXPECT_EQ(_t->time.timeScale, 1.f);
  EXPECT_EQ(answers, std::vector<bool>{true}) << "closing after the reward answers nothing more";
  EXPECT_TRUE(QuorilAds::Instance()->Banner()->IsShown());
  RealSeconds(1);
  EXPECT_TRUE(AdsManager::Instance()->IsRewardedVideoAvailable()) << "the next video loaded";
}

TEST_F(AdsOverlayTest, AnInterstitialCanBeClosedFromItsSkipTimeAndRestartsThePacing) {
  StartAds("fill");
  _t->time.realTime = 60;
  RealSeconds(1);
  int done = 0;
  AdsManager::Instance()->ShowInterstitial("None", [&] { ++done; });
  ASSERT_TRUE(OverlayShowing());
  // This wait stops about 0.1 s before the skip time and the next one passes it. The extra frame
  // of RealSeconds is 1/64 s, too little to spoil the first check.
  RealSeconds(_network->Settings().interstitialSkippableAfter - 0.1);
  EXPECT_TRUE(OpenPanels::PressableButtons(*_t).empty());
  RealSeconds(0.2);
  // An interstitial offers its close button from the skip time on. A rewarded video has a separate
  // skip button until it ends.
  Press("AdOverlayPanel/CloseBtn");
  _t.Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(QuorilAds::Instance()->ShownCount(AdType::Interstitial), 1);
  // The ad just shown has been counted, and pacing refuses another one straight after it.
  EXPECT_FALSE(QuorilAds::Instance()->IsCanShowInterstitial());
}

// Each level-end offer, opened as its screen opens it; gain() is what the player got from it.
struct Offer {
  // Panel and button joined by a slash. The test cuts the panel's name out of the front part, so
  // the form must be kept.
  const char* button;
  // Opens the dialog and returns gain(). The opener prepares coins or lives itself, so gain()
  // makes sense only as a difference from a reading taken after opening.
  std::function<std::function<int()>(AdsOverlayTest& f)> open;
};

// The test picks entries by index, so a new offer also needs a larger range in the instantiation
// below.
const Offer kOffers[] = {
    {"KeepPlayingPanel/ReviveByVideoBtn",
     [](AdsOverlayTest& f) -> std::function<int()> {
       auto* panel = f.Make<KeepPlayingPanel>(KeepPlayingPanel::PREFAB);
       // The counter is shared, because both the panel's callback and the returned gain() use it
       // after this opener has returned.
       auto revived = std::make_shared<int>(0);
       panel->SetReviveByVideoCallback([revived] { ++*revived; });
       panel->Show({"Out of Time!", "Get 30 more seconds", true, ""}, {{FailLoseItemType::Life, 1}}, 200);
       f._t.Seconds(1.2);
       return [revived] { return *revived; };
     }},
    {"OutOfLivesPanel/AddLifeByVideoBtn",
     [](AdsOverlayTest& f) -> std::function<int()> {
       // Spends lives first, so that there is room for the one the video gives.
       for (int i = 0; i < 5; ++i) HealthManager::Instance()->SpendHealth();
       auto* panel = f.Make<OutOfLivesPanel>(OutOfLivesPanel::PREFAB);
       panel->SetAddLifeByVideoCallback([] { HealthManager::Instance()->AddHealth(); });
       panel->Show(250);
       f._t.Seconds(0.5);
       return [] { return HealthManager::Instance()->HealthValue(); };
     }},
    {"LevelPassedMultiplePanel/MultipleCollectBtn",
     [](AdsOverlayTest& f) -> std::function<int()> {
       f.SetCoins(110);  // the pass has saved its 10 coins
       auto* panel = f.Make<LevelPassedMultiplePanel>(LevelPassedMultiplePanel::PREFAB);
       panel->Show(12, CurrencyType::Coin, 10, 0, std::nullopt, 0, true);
       f._t.Seconds(1.9);
       // Paid once: the multiplier's extra over the saved reward, in units of that extra.
       return [panel] {
         // With the bar at 3 the extra is 10 * (3 - 1) = 20 coins: a balance of 130 gives 20 / 20
         // = 1, and paying twice would give 2. No gain returns 0 before the division, which would
         // be by zero if the bar stood at 1. The bar is read at each call, so it must still show
         // the multiple that was paid.
         const int gained = CoinManager::Instance()->GetCoin() - 110;
         return gained == 0 ? 0 : gained / (10 * (panel->Bar()->CurrentMultipleValue() - 1));
       };
     }},
};

enum class Outcome { Watched, Skipped, FailedToShow, NeverLoaded };

// Takes its parameters as an index into kOffers and an outcome, and keeps the helpers of
// AdsOverlayTest.
class LevelEndOffersTest : public AdsOverlayTest, public ::testing::WithParamInterface<std::tuple<int, Outcome>> {};

TEST_P(LevelEndOffersTest, PaysOnceOnlyForAWatchedVideo) {
  const auto [index, outcome] = GetParam();
  const Offer& offer = kOffers[index];
  // "fail" has a video that cannot be shown and "none" never gets one. Watched and skipped both
  // use "fill" and differ just in which button ends the video.
  StartAds(outcome == Outcome::FailedToShow ? "fail" : outcome == Outcome::NeverLoaded ? "none" : "fill");
  // Videos are there after about half a second in the modes that load one, so a full second
  // settles it before the offer opens.
  RealSeconds(1);
  const std::function<int()> gain = offer.open(*this);
  // "OutOfLivesPanel/AddLifeByVideoBtn" becomes "OutOfLivesPanel".
  const std::string panel = std::string(offer.button).substr(0, std::string(offer.button).find('/'));
  const int before = gain();
  Press(offer.button);
  RealSeconds(LevelPassedMultiplePanel::VIDEO_DELAY);  // the level-passed screen waits a moment first
  const LocalAdNetworkSettings& settings = _network->Settings();
  switch (outcome) {
    case Outcome::Watched:
      ASSERT_TRUE(OverlayShowing());
      // One frame past the full length, so the video has run to its end and the close button is
      // there to press.
      RealSeconds(settings.rewardedSeconds);
      Press("AdOverlayPanel/CloseBtn");
      break;
    case Outcome::Skipped:
      ASSERT_TRUE(OverlayShowing());
      // Ends the video as early as the player can, well before the reward.
      RealSeconds(settings.rewardedSkippableAfter);
      Press("AdOverlayPanel/SkipBtn");
      break;
    case Outcome::FailedToShow:
    case Outcome::NeverLoaded: EXPECT_FALSE(OverlayShowing()); break;
  }
  _t.Frames(3);
  EXPECT_FALSE(OverlayShowing());
  const bool watched = outcome == Outcome::Watched;
  EXPECT_EQ(gain() - before, watched ? 1 : 0);
  if (watched) {
    // A paid offer may already have closed or disabled its button. Where it can still be pressed,
    // the press must not pay again.
    if (CanPress(offer.button)) Press(offer.button);
    RealSeconds(1);
    EXPECT_EQ(gain() - before, 1) << "a second press pays nothing more";
    return;
  }
  const std::vector<std::string> panels = Panels();
  EXPECT_NE(std::find(panels.begin(), panels.end(), panel), panels.end()) << "an unpaid offer leaves its dialog open";
  bool canLeave = false;
  // One button that still answers is enough. The slash keeps a panel whose name merely begins the
  // same from counting.
  for (const std::string& button : OpenPanels::PressableButtons(*_t)) canLeave |= button.starts_with(panel + "/");
  EXPECT_TRUE(canLeave) << "the dialog still answers its buttons";
}

// Three offers with four outcomes each make twelve tests. Range leaves out its end, so the indices
// are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(AllOffers, LevelEndOffersTest,
                         ::testing::Combine(::testing::Range(0, 3),
                                            ::testing::Values(Outcome::Watched, Outcome::Skipped, Outcome::FailedToShow,
                                                              Outcome::NeverLoaded)));

}  // namespace

namespace {

// The multiplied reward waits 0.5 s before its video; collecting the single reward meanwhile
// cancels it, so no video comes after the player has taken the coins.
TEST_F(AdsOverlayTest, CollectingWhileTheMultipliedVideoWaitsCancelsIt) {
  StartAds("fill");
  RealSeconds(1);
  SetCoins(110);  // the pass has saved its 10 coins
  auto* panel = Make<LevelPassedMultiplePanel>(LevelPassedMultiplePanel::PREFAB);
  panel->Show(12, CurrencyType::Coin, 10, 0, std::nullopt, 0, true);
  _t.Seconds(1.9);
  Press("LevelPassedMultiplePanel/MultipleCollectBtn");
  // Has to come before VIDEO_DELAY has run out, so no waiting belongs between the two presses.
  Press("LevelPassedMultiplePanel/SingleCollectBtn");
  // Waits half a second beyond the delay, so a video that was merely late would be caught as well.
  RealSeconds(LevelPassedMultiplePanel::VIDEO_DELAY + 0.5);
  EXPECT_FALSE(OverlayShowing());
  // Still 110: the single reward was part of the balance from the start, so collecting it adds
  // nothing.
  EXPECT_EQ(CoinManager::Instance()->GetCoin(), 110);
}

}  // namespace
