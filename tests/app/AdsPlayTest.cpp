// Ads in the running game scene: the service layer starts with the scene, the restart button
// during play shows an interstitial through the overlay, and the state dump and replays carry
// the ad state and the network's mode.
#include <algorithm>

#include "app/Replay.h"
#include "app/StateDump.h"
#include "board/GameLevelManager.h"
#include "dialogs/IAPShopPanel.h"
#include "engine/UIElement.h"
#include "services/LocalAdNetwork.h"
#include "services/QuorilAds.h"
#include "tests/app/PlayFlowFixture.h"
#include "ui/AdBannerBar.h"
#include "ui/BaseToastView.h"
#include "ui/GlobalToastManager.h"

namespace app_test {
namespace {

using nlohmann::ordered_json;

class AdsPlayTest : public PlayFlowFixture {};

// Without a video to show, each video button says so in the same toast: the boss level's skip
// and the coin shop's watch alike.
TEST_F(AdsPlayTest, EveryVideoButtonWithoutAVideoSaysSo) {
  int boss = 2;
  Boot({.level = 2, .ads = "none"});
  while (boss < 200 && !game::GameLevelManager::Instance()->IsBossLevel(game::LevelType::Normal, boss)) ++boss;
  ASSERT_LT(boss, 200);
  Boot({.level = boss, .ads = "none"});
  Seconds(4);  // the boss banner has gone
  game::GlobalToastManager* toasts = game::GlobalToastManager::Instance();
  const auto pressShowsNoAds = [&](const char* path) {
    SCOPED_TRACE(path);
    toasts->ShowToast("before");
    Press(path);
    ASSERT_NE(toasts->View(), nullptr);
    EXPECT_EQ(toasts->View()->Content(), "No Ads available.");
  };
  pressShowsNoAds("GamePlay/SkipLevelBtn");
  engine::Node* shop = E().world.FindByName("IAPShopPanel");
  ASSERT_NE(shop, nullptr);
  shop->GetComponent<game::IAPShopPanel>()->Show();
  Seconds(0.5);
  pressShowsNoAds("IAPShopPanel/VideoCoinBtn");
  EXPECT_EQ(Status(), game::GameStatus::Idle) << "nothing was skipped";
}

// One run covers both answers of the pacing: the same button is pressed too early, then again once
// enough app time has passed.
TEST_F(AdsPlayTest, TheRestartButtonShowsAnInterstitialOnceThePacingAllows) {
  Boot({});
  // Gives the network time to fill the ads that the dump below expects to be loaded.
  Seconds(1);
  ordered_json ads = app::BuildStateDump(E(), Flow())["ads"];
  EXPECT_EQ(ads["mode"], "fill");
  EXPECT_EQ(ads["started"], true);
  EXPECT_EQ(ads["loaded"]["Interstitial"], true);
  EXPECT_EQ(ads["loaded"]["RewardedVideo"], true);
  EXPECT_EQ(ads["bannerShown"], true);
  EXPECT_EQ(ads["pacing"]["firstShown"], false) << "a fresh installation";

  // The restart button asks for an interstitial only during play, so the board is touched first;
  // otherwise the missing overlay would prove nothing about the pacing.
  TouchBoard();
  ASSERT_EQ(Status(), game::GameStatus::Playing);
  Tap(Screen()->Layout().restartButton);
  EXPECT_FALSE(game::LocalAdNetwork::Instance()->IsOverlayShowing()) << "before 60 s of app time";

  // The clock is set to the limit instead of running a minute of frames, so this also checks that
  // exactly 60 s is enough. The restart ended the earlier play, hence the second touch.
  E().time.realTime = 60;
  TouchBoard();
  Tap(Screen()->Layout().restartButton);
  ASSERT_TRUE(game::LocalAdNetwork::Instance()->IsOverlayShowing());
  ordered_json dump = app::BuildStateDump(E(), Flow());
  const auto& panels = dump["panels"];
  EXPECT_NE(std::find(panels.begin(), panels.end(), "AdOverlayPanel"), panels.end());
  // The extra 0.1 s steps past the moment the ad may be skipped. Its close button is then the only
  // one listed, so the overlay blocks the game's own buttons.
  Seconds(game::LocalAdNetwork::Instance()->Settings().interstitialSkippableAfter + 0.1);
  dump = app::BuildStateDump(E(), Flow());
  EXPECT_EQ(dump["buttons"], ordered_json::array({"AdOverlayPanel/CloseBtn"}));
  Press("AdOverlayPanel/CloseBtn");
  // One frame lets the work that follows the close run before the counts are read.
  Steps(1);
  ads = app::BuildStateDump(E(), Flow())["ads"];
  EXPECT_EQ(ads["shown"]["Interstitial"], 1);
  EXPECT_EQ(ads["pacing"]["firstShown"], true);
  EXPECT_EQ(ads["pacing"]["gamesSinceLast"], 0);
  EXPECT_EQ(ads["overlay"], false);
}

// An app-open ad hides the banner like the other full-screen ads and brings it back when it
// closes; the banner spans the safe area's width, never the insets at the sides.
TEST_F(AdsPlayTest, TheBannerGivesWayToAnAppOpenAdAndKeepsToTheSafeArea) {
  Boot({});
  Seconds(1);
  game::LocalAdNetwork* network = game::LocalAdNetwork::Instance();
  auto bannerShown = [this] { return app::BuildStateDump(E(), Flow())["ads"]["bannerShown"]; };
  ASSERT_EQ(bannerShown(), true);
  ASSERT_TRUE(game::QuorilAds::Instance()->IsAdmobAppOpenAdAvailable());
  game::QuorilAds::Instance()->ShowAppOpenAd();
  Steps(1);
  ASSERT_TRUE(network->IsOverlayShowing());
  EXPECT_EQ(bannerShown(), false);
  EXPECT_FALSE(network->BannerSurface()->IsBannerVisible());
  Seconds(network->Settings().appOpenSkippableAfter + 0.1);
  Press("AdOverlayPanel/CloseBtn");
  Steps(2);
  EXPECT_EQ(bannerShown(), true);
  EXPECT_TRUE(network->BannerSurface()->IsBannerVisible());

  // A wide screen with a notch on the left and a rounded corner on the right.
  E().screen = {1280, 800, {90, 0, 70, 0}};
  Steps(1);
  auto* bar = dynamic_cast<game::AdBannerBar*>(network->BannerSurface());
  ASSERT_NE(bar, nullptr);
  const engine::Node* fill = bar->GetNode().Find("Fill");
  ASSERT_NE(fill, nullptr);
  const float half = fill->GetComponent<engine::UIElement>()->size.x / 2;
  const engine::Affine toScreen = engine::Canvas::Of(*fill)->NodeToScreen(*fill);
  EXPECT_NEAR(toScreen.Apply({-half, 0}).x, 90, 0.5);
  EXPECT_NEAR(toScreen.Apply({half, 0}).x, 1280 - 70, 0.5);
}

TEST(AdsReplayTest, AReplayNamesTheAdNetworkModeExactly) {
  // The text stops right after the "ads" key; each case adds the value and the closing brace.
  const char* base = R"({"seed": 1, "frames": 1, "events": [], "ads": )";
  auto parsed = app::ParseReplay(std::string(base) + R"("random:0.5"})", ".");
  ASSERT_TRUE(parsed.replay) << parsed.error;
  EXPECT_EQ(parsed.replay->ads, game::AdNetworkMode::Parse("random:0.5"));
  // Writing the parsed replay gives the same text back, so the mode survives a save and a load.
  EXPECT_EQ(app::ReplayToJson(*parsed.replay, ".")["ads"], "random:0.5");
  // An unknown word and a value that is not a string are refused with the same message.
  for (const char* bad : {R"("sometimes"})", R"(1})"}) {
    parsed = app::ParseReplay(std::string(base) + bad, ".");
    EXPECT_FALSE(parsed.replay) << bad;
    EXPECT_EQ(parsed.error, "ads: expected fill, none, fail, slow or random:P");
  }
}

}  // namespace
}  // namespace app_test
