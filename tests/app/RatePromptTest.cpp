// The rating prompt of the in-game screen: after the listed levels, in place of the interstitial,
// until the player has rated.
#include <gtest/gtest.h>

#include "PlayFlowFixture.h"
#include "services/AdType.h"
#include "services/QuorilAds.h"
#include "services/QuorilDataManager.h"
#include "services/QuorilSauce.h"

namespace app_test {
namespace {

class RatePromptTest : public PlayFlowFixture {};

TEST_F(RatePromptTest, GoingOnToAListedLevelAsksForARatingInPlaceOfTheInterstitialUntilRated) {
  const struct {
    const char* name;
    int passed;  // the level passed; the prompt looks at the next one
    bool rated, prompt, interstitial;
  } cases[] = {
      {"on to level 6", 5, false, true, false},       {"on to level 16", 15, false, true, false},
      {"on to level 31", 30, false, true, false},     {"on to level 7", 6, false, false, true},
      {"on to level 6, rated", 5, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Boot({.level = c.passed});
    game::QuorilDataManager::SetIsRated(c.rated);
    TouchBoard();
    Flow()->LevelPassed(false);
    E().log.ClearLines();
    Screen()->GoToNextLevel();
    Steps(2);
    EXPECT_EQ(IsOpen("AppRatePanel"), c.prompt);
    EXPECT_EQ(E().log.Contains("interstitial requested"), c.interstitial);
  }
}

TEST_F(RatePromptTest, ThePromptRecordsTheStarsAndCloses) {
  Boot({.level = 5});
  TouchBoard();
  Flow()->LevelPassed(false);
  Screen()->GoToNextLevel();
  Seconds(0.5);
  Press("AppRatePanel/Star2Btn");
  Press("AppRatePanel/RateBtn");
  EXPECT_TRUE(game::QuorilDataManager::GetIsRated());
  ASSERT_TRUE(IsOpen("AppRateFeedbackPanel"));
  Seconds(0.5);
  Press("AppRateFeedbackPanel/ToManyAdsBtn");
  Press("AppRateFeedbackPanel/SubmitBtn");
  EXPECT_TRUE(game::OpenPanels::Names(E()).empty()) << "the form closes on its answer, nothing after it";
  EXPECT_TRUE(E().log.Contains("rate_feedback"));
  // The game goes on with the next level, and the prompt does not come back.
  EXPECT_EQ(Flow()->currentLevel, 6);
  EXPECT_FALSE(game::QuorilSauce::IsNeedRateUsApp(16));
}

// Headless, as in a replay: five stars go to the store page, and the way back from it is not taken
// for a return from outside; the next return is.
TEST_F(RatePromptTest, FiveStarsGoToTheStoreAndTheWayBackShowsNoAppOpenAd) {
  Boot({.level = 5});
  E().prefs.SetInt("today_launch_game_count", 2);
  TouchBoard();
  Flow()->LevelPassed(false);
  Screen()->GoToNextLevel();
  Seconds(0.5);
  Press("AppRatePanel/Star5Btn");
  Press("AppRatePanel/RateBtn");
  EXPECT_TRUE(E().log.Contains("Open URL: market://details?id="));
  EXPECT_TRUE(game::OpenPanels::Names(E()).empty());
  const auto appOpensAfterAReturn = [this] {
    E().app.SetPaused(true);
    Steps(1);
    E().app.SetPaused(false);
    Steps(2);
    return game::QuorilAds::Instance()->ShownCount(game::AdType::AppOpen);
  };
  EXPECT_EQ(appOpensAfterAReturn(), 0) << "back from the store page";
  EXPECT_EQ(appOpensAfterAReturn(), 1) << "back from outside";
}

}  // namespace
}  // namespace app_test
