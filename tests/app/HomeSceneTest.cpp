// The road between the scenes as a player walks it: the start rules, the play button and the
// out-of-lives dialog at home, going home from a level, pause, and round trips without growth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HomeScene.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "content/ChallengeLevelManager.h"
#include "dialogs/ChallengeLevelPanel.h"
#include "dialogs/DailySignInPanel.h"
#include "economy/CoinManager.h"
#include "economy/HealthConstants.h"
#include "economy/HealthManager.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/ScrollList.h"
#include "engine/Text.h"
#include "features/LuckyWheelManager.h"
#include "features/StageChestConstants.h"
#include "features/StageChestManager.h"
#include "features/StageChestSettings.h"
#include "play/GameManager.h"
#include "play/GlobalData.h"
#include "play/UIManager.h"
#include "powerups/BoosterManager.h"
#include "powerups/FunctionManager.h"
#include "support/Teaching.h"
#include "support/TestEngine.h"
#include "ui/OpenPanels.h"

namespace {

using game::GameStatus;

class HomeSceneTest : public ::testing::Test {
 protected:
  static constexpr int64_t kNow = 1'750'000'000;
  static constexpr double kDt = 1.0 / 60;

  struct Start {
    int savedLevel = 1;
    int lives = game::HealthConstants::MAX_HEALTH_COUNT;
    int coins = 0;
    bool signedInToday = true;  // false: the sign-in dialog greets the player at home
  };

  void Boot(Start start, app::GamePlaySetup setup = {}) {
    auto clock = std::make_unique<engine::ManualWallClock>(kNow * 1000);
    _clock = clock.get();
    E().SetWallClock(std::move(clock));
    E().prefs.SetInt("Level", start.savedLevel);
    E().prefs.SetInt(game::HealthConstants::HEALTH_COUNT_KEY, start.lives);
    E().prefs.SetString(game::HealthConstants::HEALTH_USE_TIME_KEY, std::to_string(kNow));
    if (start.coins > 0) E().prefs.SetInt("Coin", start.coins);
    if (start.signedInToday) E().prefs.SetString("last_daily_signin_time", std::to_string(kNow));
    testing_support::TurnTeachingOff();
    E().scenes.LoadScene(app::RegisterGameScenes(E(), std::move(setup)));
    Steps(3);
  }
  void TearDown() override { game::GlobalData::Reset(); }

  engine::Engine& E() { return _test.engine; }
  const std::string& Scene() { return E().scenes.ActiveScene(); }
  game::GameManager* Flow() { return game::GameManager::TryInstance(); }
  int Lives() { return game::HealthManager::Instance()->HealthValue(); }
  int Coins() { return game::CoinManager::Instance()->GetCoin(); }
  bool IsOpen(const std::string& panel) {
    const auto names = game::OpenPanels::Names(E());
    return std::find(names.begin(), names.end(), panel) != names.end();
  }
  bool CanPress(const std::string& path) {
    const auto buttons = game::OpenPanels::PressableButtons(E());
    return std::find(buttons.begin(), buttons.end(), path) != buttons.end();
  }
  // Dialogs pop in: the tap comes once they stand still, as a player's would.
  void Press(const std::string& path) {
    Steps(30);
    ASSERT_TRUE(game::OpenPanels::Press(E(), path)) << path;
    Steps(3);  // the click lands, then a scene it asked for is built and started
  }
  // Play, then play without boosters in the level-start selector it opens.
  void PlayFromHome() {
    Press("Home/PlayBtn");
    ASSERT_TRUE(IsOpen("LevelStartBoosterSelectorPanel"));
    Press("LevelStartBoosterSelectorPanel/PlayBtn");
  }
  void TouchBoard() {
    const engine::Vec2 at = engine::Camera::Main(E())->WorldToScreenPoint({0, -3, 0}).XY();
    E().input.PointerDown(at);
    Steps(1);
    E().input.PointerUp(at);
    Steps(1);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) E().Step(kDt);
  }
  // What the challenge screen's page of a track says about opening it ("Closed") or how far it
  // is ("Progress/Text"; "<hidden>" while not shown).
  std::string ClosedTrackText(const std::string& track, const std::string& part = "Closed") {
    const auto* panel = E().world.FindObjectOfType<game::ChallengeLevelPanel>();
    const engine::Node* closed = panel->GetNode().Find("Window/Pages/" + track + "Page/" + part);
    if (closed == nullptr) return "<none>";
    return closed->ActiveInHierarchy() ? closed->GetComponent<engine::Text>()->text : "<hidden>";
  }
  std::vector<int> HardCompleted() {
    return game::ChallengeLevelManager::Instance()->Track(game::ChallengeLevelType::Hard)->CompletedLevels();
  }
  int Countdown() { return game::GameLevelManager::Instance()->CurrentLevelModel()->Countdown(); }

  testing_support::TestEngine _test;
  engine::ManualWallClock* _clock = nullptr;
};

TEST_F(HomeSceneTest, AFreshInstallEntersLevelOneAtOnceWithoutSpendingALife) {
  Boot({});
  EXPECT_EQ(Scene(), "GamePlay");
  EXPECT_EQ(Flow()->currentLevel, 1);
  EXPECT_TRUE(game::OpenPanels::Names(E()).empty());
  TouchBoard();
  EXPECT_EQ(Flow()->GetStatus(), GameStatus::Playing);
  EXPECT_EQ(Lives(), game::HealthConstants::MAX_HEALTH_COUNT);
}

TEST_F(HomeSceneTest, ALaterLevelStartsAtHomeAndPlayEntersTheSavedLevel) {
  Boot({.savedLevel = 4});
  EXPECT_EQ(Scene(), "Home");
  for (const char* path :
       {"Home/PlayBtn", "Home/SettingsBtn", "Home/CoinShopBtn", "HealthBar/AddBtn", "CoinBar/AddBtn"})
    EXPECT_TRUE(CanPress(path)) << path;
  Press("Home/PlayBtn");
  EXPECT_EQ(Scene(), "Home") << "the level-start selector comes first";
  ASSERT_TRUE(IsOpen("LevelStartBoosterSelectorPanel"));
  Press("LevelStartBoosterSelectorPanel/PlayBtn");
  EXPECT_EQ(Scene(), "GamePlay");
  EXPECT_EQ(game::GlobalData::Instance().GetCurrentLevel(), 4);
  EXPECT_EQ(Flow()->currentLevel, 4);
  EXPECT_EQ(Flow()->GetStatus(), GameStatus::Idle);
}

// Boosters chosen at home reach the board that is built next: an empty one is bought first in
// the top-up the selector opens, and each chosen one is spent as the board activates it.
TEST_F(HomeSceneTest, BoostersChosenAtHomeActOnTheNextBoardAndAreSpent) {
  E().prefs.SetInt("Booster_AddTimeAmount", 0);
  E().prefs.SetInt("Booster_FreeAddTimeAmount", 0);
  Boot({.savedLevel = 7, .coins = 200});
  Press("Home/PlayBtn");
  Press("LevelStartBoosterSelectorPanel/AddTimeBtn");
  ASSERT_TRUE(IsOpen("ExtraBoosterPanel"));
  Press("ExtraBoosterPanel/BuyByCoinBtn");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(game::BoosterManager::Instance()->GetBoosterAmount(game::BoosterType::AddTime), 1);
  Press("ExtraBoosterPanel/CloseBtn");
  Press("LevelStartBoosterSelectorPanel/AddTimeBtn");
  Press("LevelStartBoosterSelectorPanel/DoubleStarBtn");
  Press("LevelStartBoosterSelectorPanel/PlayBtn");
  ASSERT_EQ(Scene(), "GamePlay");
  const game::GoodsSortLevel* board = game::GameLevelManager::Instance()->CurrentLevelModel();
  const auto layout = game::ParseLevelConfig(*E().resources.LoadText("Levels/" + board->LevelBean()->LevelName()));
  ASSERT_TRUE(layout.config);
  EXPECT_EQ(board->TotalTime(), layout.config->time + 30);
  EXPECT_EQ(board->Countdown(), layout.config->time + 30);
  EXPECT_TRUE(board->IsDoubleStarBooster());
  const auto& active = board->InBoosterList();
  EXPECT_EQ(active, (std::vector<game::BoosterType>{game::BoosterType::AddTime, game::BoosterType::DoubleStar}));
  EXPECT_EQ(game::BoosterManager::Instance()->GetBoosterAmount(game::BoosterType::AddTime), 0) << "the bought one";
  EXPECT_EQ(game::BoosterManager::Instance()->GetFreeBoosterAmount(game::BoosterType::DoubleStar), 0) << "free first";
  EXPECT_EQ(game::BoosterManager::Instance()->GetBoosterAmount(game::BoosterType::DoubleStar), 1);
  EXPECT_TRUE(game::GlobalData::Instance().GetStartBoosterTypes().empty());
}

// A level chosen on the command line is played first; home then offers the saved level.
TEST_F(HomeSceneTest, AChosenLevelOpensDirectlyAndEndsOnTheWayHome) {
  app::GamePlaySetup setup;
  setup.level = 7;
  Boot({.savedLevel = 3}, std::move(setup));
  EXPECT_EQ(Scene(), "GamePlay");
  EXPECT_EQ(Flow()->currentLevel, 7);
  Press("GamePlay/BackBtn");
  Press("GiveUpConfirmPanel/GiveUpBtn");
  EXPECT_EQ(Scene(), "Home");
  PlayFromHome();
  EXPECT_EQ(Flow()->currentLevel, 3);
}

TEST_F(HomeSceneTest, WithoutLivesPlayOpensTheRefillAndClosingStaysHome) {
  Boot({.savedLevel = 3, .lives = 0});
  Press("Home/PlayBtn");
  EXPECT_EQ(Scene(), "Home");
  EXPECT_TRUE(IsOpen("OutOfLivesPanel"));
  Press("OutOfLivesPanel/CloseBtn");
  EXPECT_EQ(Scene(), "Home");
  EXPECT_TRUE(game::OpenPanels::Names(E()).empty());
  EXPECT_TRUE(CanPress("Home/PlayBtn"));
}

// 300 coins pay the 250 refill; with the lives back the road goes on into the level.
TEST_F(HomeSceneTest, RefillingAtHomeFillsTheLivesAndGoesOn) {
  Boot({.savedLevel = 3, .lives = 0, .coins = 300});
  Press("Home/PlayBtn");
  Press("OutOfLivesPanel/BuyHealthBtn");
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Lives(), game::HealthConstants::MAX_HEALTH_COUNT);
  ASSERT_TRUE(IsOpen("LevelStartBoosterSelectorPanel"));
  Press("LevelStartBoosterSelectorPanel/PlayBtn");
  EXPECT_EQ(Scene(), "GamePlay");
  EXPECT_EQ(Flow()->currentLevel, 3);
}

TEST_F(HomeSceneTest, ALifeRegainedWhileTheRefillIsOpenClosesItAndStaysHome) {
  Boot({.savedLevel = 3, .lives = 0});
  Press("Home/PlayBtn");
  ASSERT_TRUE(IsOpen("OutOfLivesPanel"));
  _clock->Advance(game::HealthConstants::HEALTH_GET_INTERVAL * 1000);
  Steps(3);
  EXPECT_EQ(Lives(), 1);
  EXPECT_FALSE(IsOpen("OutOfLivesPanel"));
  EXPECT_EQ(Scene(), "Home");
}

TEST_F(HomeSceneTest, TheLevelFailedCloseGoesHome) {
  Boot({.savedLevel = 3});
  PlayFromHome();
  TouchBoard();
  Flow()->LevelFailed(game::LevelFailReason::TimeUp);
  Steps(90);
  Steps(120);  // the close buttons come last
  Press("KeepPlayingPanel/CloseBtn");
  Steps(120);
  Press("LevelFailedPanel/CloseBtn");
  EXPECT_EQ(Scene(), "Home");
}

TEST_F(HomeSceneTest, PauseStopsTheCountdownUntilContinue) {
  Boot({.savedLevel = 3});
  PlayFromHome();
  Press("GamePlay/PauseBtn");  // before the first move the level stays idle
  EXPECT_EQ(Flow()->GetStatus(), GameStatus::Idle);
  Press("PausePanel/ContinueBtn");
  TouchBoard();
  Press("GamePlay/PauseBtn");
  EXPECT_EQ(Flow()->GetStatus(), GameStatus::Pause);
  const int paused = Countdown();
  Steps(300);
  EXPECT_EQ(Countdown(), paused);
  EXPECT_FALSE(CanPress("GamePlay/BackBtn"));  // the dialog covers the screen

  // Home asks first, over the still-open pause dialog; cancelling keeps the pause.
  Press("PausePanel/HomeBtn");
  EXPECT_TRUE(IsOpen("GiveUpConfirmPanel"));
  EXPECT_TRUE(IsOpen("PausePanel"));
  Press("GiveUpConfirmPanel/CloseBtn");
  EXPECT_EQ(Flow()->GetStatus(), GameStatus::Pause);

  Press("PausePanel/ContinueBtn");
  EXPECT_EQ(Flow()->GetStatus(), GameStatus::Playing);
  Steps(130);
  EXPECT_LT(Countdown(), paused);
}

TEST_F(HomeSceneTest, GivingUpFromPauseGoesHome) {
  Boot({.savedLevel = 3});
  PlayFromHome();
  TouchBoard();
  Press("GamePlay/PauseBtn");
  Press("PausePanel/HomeBtn");
  Press("GiveUpConfirmPanel/GiveUpBtn");
  EXPECT_EQ(Scene(), "Home");
}

// Every scene change destroys the old scene whole: twenty round trips leave what one leaves.
TEST_F(HomeSceneTest, RoundTripsBetweenHomeAndALevelLeakNothing) {
  Boot({.savedLevel = 3});
  auto roundTrip = [this] {
    PlayFromHome();
    ASSERT_EQ(Scene(), "GamePlay");
    Press("GamePlay/BackBtn");
    Press("GiveUpConfirmPanel/GiveUpBtn");
    ASSERT_EQ(Scene(), "Home");
  };
  roundTrip();
  const size_t nodes = E().world.NodeCount();
  const size_t tweens = E().tweens.ActiveCount();
  const size_t behaviours = E().world.BehaviourCount();
  for (int i = 0; i < 19; ++i) roundTrip();
  EXPECT_EQ(E().world.NodeCount(), nodes);
  EXPECT_EQ(E().tweens.ActiveCount(), tweens);
  EXPECT_EQ(E().world.BehaviourCount(), behaviours);
}

}  // namespace

namespace {

// Saved level 2 and no claim today: the sign-in dialog greets the player, without a close
// button; a claim pays day 1 of the first week once, records it and closes the dialog.
TEST_F(HomeSceneTest, TheSignInGreetsAReturningPlayerAndAClaimPaysOnce) {
  Boot({.savedLevel = 2, .signedInToday = false});
  ASSERT_TRUE(IsOpen("DailySignInPanel"));
  EXPECT_TRUE(engine::CurrentLog().Contains("_isCanSignIn :True"));
  EXPECT_FALSE(CanPress("DailySignInPanel/CloseBtn"));
  EXPECT_FALSE(CanPress("Home/PlayBtn"));
  Press("DailySignInPanel/GetBtn");
  // While the claim plays out no button of the dialog is offered, and a second tap is refused.
  for (const std::string& path : game::OpenPanels::PressableButtons(E()))
    EXPECT_NE(path.rfind("DailySignInPanel/", 0), 0u) << path << " is offered during the claim";
  EXPECT_FALSE(game::OpenPanels::Press(E(), "DailySignInPanel/GetBtn"));
  Steps(60);
  EXPECT_FALSE(IsOpen("DailySignInPanel"));
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(E().prefs.GetInt("daily_signin_total_day_count"), 1);
  EXPECT_EQ(E().prefs.GetInt("daily_signin_week_day_count"), 1);
  EXPECT_EQ(E().prefs.GetString("last_daily_signin_time"), std::to_string(kNow));
  Steps(120);  // the coins fly to the counter, which then shows them
  EXPECT_EQ(E().world.FindByName("CoinBar")->Find("Value")->GetComponent<engine::Text>()->text, "50");
  // The home button opens it again with its close button and today's reward taken.
  Press("Home/SignInBtn");
  ASSERT_TRUE(IsOpen("DailySignInPanel"));
  EXPECT_FALSE(CanPress("DailySignInPanel/GetBtn"));
  Press("DailySignInPanel/CloseBtn");
  EXPECT_FALSE(IsOpen("DailySignInPanel"));
  EXPECT_EQ(Coins(), 50);
}

// The seventh day's label is gold on a dark orange outline and shadow; the others are white on grey.
TEST_F(HomeSceneTest, TheSeventhSignInDayIsDrawnInGold) {
  Boot({.savedLevel = 2, .signedInToday = false});
  ASSERT_TRUE(IsOpen("DailySignInPanel"));
  const engine::Node* window = E().world.FindObjectOfType<game::DailySignInPanel>()->GetNode().Find("Window");
  struct Case {
    const char* day;
    const char *text, *edge;
  };
  for (const Case& c : {Case{"Day7", "F1FF00", "B43A00"}, Case{"Day1", "FFFFFF", "3C3C3C"}}) {
    SCOPED_TRACE(c.day);
    const auto* label = window->Find(std::string(c.day) + "/DayText")->GetComponent<engine::Text>();
    EXPECT_EQ(label->color, engine::Color::FromHex(c.text));
    EXPECT_EQ(label->outlineColor, engine::Color::FromHex(c.edge));
    EXPECT_EQ(label->shadowColor, engine::Color::FromHex(c.edge));
  }
}

TEST_F(HomeSceneTest, AWatchedVideoMultipliesTheClaim) {
  Boot({.savedLevel = 2, .signedInToday = false});
  Steps(120);  // a video loads
  Press("DailySignInPanel/GetMultipleBtn");
  ASSERT_TRUE(IsOpen("AdOverlayPanel"));
  Steps(11 * 60);
  Press("AdOverlayPanel/CloseBtn");
  Steps(60);
  EXPECT_EQ(Coins(), 100);  // 50 × 2
  EXPECT_EQ(E().prefs.GetInt("daily_signin_total_day_count"), 1);
}

// At home the star chest's rewards come doubled for a watched video, and only once.
TEST_F(HomeSceneTest, AChestTakenForAVideoPaysTwiceItsRewardsOnce) {
  E().prefs.SetInt("Star", 600);
  Boot({.savedLevel = 3});
  game::StageChestSettings pool;
  pool.rewards = {{game::RewardType::Coin, 30}, {game::RewardType::Smash, 2}};
  game::StageChestManager::Instance()->SetSettings(pool);
  Steps(120);  // a video loads
  Press("Home/StarChestBtn");
  ASSERT_TRUE(IsOpen("UnlockChestRewardPanel"));
  EXPECT_EQ(E().prefs.GetInt("Star"), 100) << "the chest is recorded when it opens";
  Steps(90);  // the rewards rise out of the chest
  const int coins = Coins();
  const int smash = game::FunctionManager::Instance()->GetFunctionAmount(game::FunctionType::Smash);
  Press("UnlockChestRewardPanel/DoubleTakeBtn");
  ASSERT_TRUE(IsOpen("AdOverlayPanel"));
  Steps(11 * 60);
  Press("AdOverlayPanel/CloseBtn");
  Steps(10);
  EXPECT_FALSE(IsOpen("UnlockChestRewardPanel"));
  EXPECT_EQ(Coins(), coins + 60);
  EXPECT_EQ(game::FunctionManager::Instance()->GetFunctionAmount(game::FunctionType::Smash), smash + 4);
  EXPECT_EQ(E().prefs.GetInt("stage_chest_today_ads_count"), 0) << "a doubled take does not count against a limit";
  EXPECT_FALSE(CanPress("Home/StarChestBtn"));
}

// After the free spin the wheel offers spins for videos; each watched one spins once.
TEST_F(HomeSceneTest, TheWheelSpinsForAVideoAfterTheFreeSpin) {
  Boot({.savedLevel = 3});
  Steps(120);
  Press("Home/LuckyWheelBtn");
  const engine::Node* won = E().world.FindByName("LuckyWheelPanel")->Find("Window/WonText");
  Press("LuckyWheelPanel/FreeSpinBtn");
  EXPECT_FALSE(won->ActiveSelf()) << "not before the wheel stops";
  Steps(5 * 60);
  EXPECT_EQ(E().prefs.GetInt("lucky_wheel_count", 1), 0);
  // The wheel says what it gave: "You won 50 Coins!" for the slot the spin drew.
  const game::LuckyWheelSlot& slot = game::LuckyWheelManager::Instance()->GetSettings().rewards.at(
      static_cast<size_t>(*game::LuckyWheelManager::Instance()->LastSlot()));
  ASSERT_TRUE(won->ActiveSelf());
  EXPECT_EQ(won->GetComponent<engine::Text>()->text.rfind("You won " + std::to_string(slot.rewardCount) + " ", 0), 0u)
      << won->GetComponent<engine::Text>()->text;
  Press("LuckyWheelPanel/VideoSpinBtn");
  ASSERT_TRUE(IsOpen("AdOverlayPanel"));
  Steps(11 * 60);
  Press("AdOverlayPanel/CloseBtn");
  EXPECT_EQ(E().prefs.GetInt("lucky_wheel_today_video_count"), 1);
  Steps(5 * 60);
  EXPECT_TRUE(CanPress("LuckyWheelPanel/VideoSpinBtn"));
  Press("LuckyWheelPanel/CloseBtn");
  Steps(40);
  EXPECT_FALSE(IsOpen("LuckyWheelPanel"));
  EXPECT_TRUE(CanPress("Home/PlayBtn"));
}

// A home screen left open past local midnight gives the new day's free spin, with the mark and
// the free-spin button of the open wheel, without a restart.
TEST_F(HomeSceneTest, AHomeScreenLeftOpenPastMidnightGetsTheNewDaysFreeSpin) {
  ::setenv("TZ", "UTC0", 1);
  ::tzset();
  Boot({.savedLevel = 3});  // 15:06:40 UTC
  Press("Home/LuckyWheelBtn");
  Press("LuckyWheelPanel/FreeSpinBtn");
  Steps(5 * 60);
  ASSERT_EQ(E().prefs.GetInt("lucky_wheel_count", 1), 0);
  EXPECT_FALSE(E().world.FindByName("LuckyWheelBtn")->Find("Mark")->ActiveSelf());
  _clock->Advance(int64_t{8} * 3600 * 1000);  // 23:06:40, the same day
  Steps(90);
  EXPECT_EQ(E().prefs.GetInt("lucky_wheel_count", 1), 0) << "no second free spin on the same day";
  _clock->Advance(int64_t{3600} * 1000);  // 00:06:40, the next day
  Steps(90);
  EXPECT_EQ(E().prefs.GetInt("lucky_wheel_count", 0), 1);
  EXPECT_TRUE(E().world.FindByName("LuckyWheelBtn")->Find("Mark")->ActiveSelf());
  EXPECT_TRUE(CanPress("LuckyWheelPanel/FreeSpinBtn"));
  EXPECT_FALSE(CanPress("LuckyWheelPanel/VideoSpinBtn"));
  ::unsetenv("TZ");
  ::tzset();
}

// The challenge screen from the home button: a level bought with coins, played through the
// selector as "Hard 2", passed back to the screen with its prize paid on the first pass only.
TEST_F(HomeSceneTest, AChallengeLevelIsUnlockedPlayedAndCompletedFromTheChallengeScreen) {
  Boot({.savedLevel = 15, .coins = 500});
  Press("Home/ChallengeBtn");
  ASSERT_TRUE(IsOpen("ChallengeLevelPanel"));
  for (const char* path :
       {"ChallengeLevelPanel/Hard1PlayBtn", "ChallengeLevelPanel/Hard2BuyBtn", "ChallengeLevelPanel/Hard3VideoBtn",
        "ChallengeLevelPanel/SuperHardTabBtn", "ChallengeLevelPanel/CloseBtn"})
    EXPECT_TRUE(CanPress(path)) << path;
  EXPECT_FALSE(CanPress("ChallengeLevelPanel/Hard2PlayBtn")) << "not before it is paid";
  EXPECT_FALSE(CanPress("ChallengeLevelPanel/Hard7PlayBtn")) << "opens at campaign level 16";

  Press("ChallengeLevelPanel/Hard2BuyBtn");
  EXPECT_EQ(Coins(), 360);
  ASSERT_TRUE(CanPress("ChallengeLevelPanel/Hard2PlayBtn"));
  Press("ChallengeLevelPanel/Hard2PlayBtn");
  ASSERT_TRUE(IsOpen("LevelStartBoosterSelectorPanel"));
  Press("LevelStartBoosterSelectorPanel/PlayBtn");
  ASSERT_EQ(Scene(), "GamePlay");
  EXPECT_EQ(Flow()->currentLevelType, game::LevelType::Hard);
  EXPECT_EQ(Flow()->currentLevel, 2);
  EXPECT_EQ(game::UIManager::Instance()->GetLevelShowText(), "Hard 2");

  for (int round = 0; round < 2; ++round) {
    TouchBoard();
    ASSERT_EQ(Flow()->GetStatus(), GameStatus::Playing);
    Flow()->LevelPassed(false);
    Steps(60);
    ASSERT_EQ(Scene(), "Home");
    EXPECT_TRUE(IsOpen("ChallengeLevelPanel")) << "back on the track's screen";
    EXPECT_EQ(HardCompleted(), std::vector<int>{2});
    EXPECT_EQ(Coins(), 420) << "the 60 coins of level 2 are paid once, round " << round;
    if (round == 0) {
      Press("ChallengeLevelPanel/Hard2PlayBtn");  // a completed level can be played again
      Press("LevelStartBoosterSelectorPanel/PlayBtn");
    }
  }
}

// The levels scroll: one far down the list is out of view, not pressable by a tap where it stands,
// and a press scrolls it into view as a player's drag would.
TEST_F(HomeSceneTest, AChallengeLevelFarDownTheListIsScrolledToByAPress) {
  Boot({.savedLevel = 400, .coins = 100000});
  Press("Home/ChallengeBtn");
  ASSERT_TRUE(IsOpen("ChallengeLevelPanel"));
  EXPECT_TRUE(CanPress("ChallengeLevelPanel/Hard1PlayBtn")) << "the list opens at the first level to play";
  std::string far;
  for (const char* kind : {"PlayBtn", "BuyBtn", "NotEnoughBtn", "VideoBtn"})
    if (const engine::Node* node = E().world.FindByName(std::string("Hard50") + kind);
        node != nullptr && node->ActiveSelf())
      far = std::string("ChallengeLevelPanel/Hard50") + kind;
  ASSERT_FALSE(far.empty());
  EXPECT_FALSE(CanPress(far)) << "below the view";
  const auto* list = E().world.FindObjectOfType<game::ChallengeLevelPanel>()
                         ->GetNode()
                         .Find("Window/Pages/HardPage/Levels")
                         ->GetComponent<engine::ScrollList>();
  const float before = list->ScrollOffset();
  Press(far);  // fails the test unless the tap reaches the button
  EXPECT_GT(list->ScrollOffset(), before + 4 * game::ChallengeLevelPanel::ROW_STEP);
}

TEST_F(HomeSceneTest, AChallengeTrackThatIsNotAvailableSaysWhatOpensIt) {
  Boot({.savedLevel = 5});
  Press("Home/ChallengeBtn");
  ASSERT_TRUE(IsOpen("ChallengeLevelPanel"));
  EXPECT_FALSE(CanPress("ChallengeLevelPanel/Hard1PlayBtn"));
  EXPECT_EQ(ClosedTrackText("Hard"), "Challenges open\nat level 10");
  EXPECT_EQ(ClosedTrackText("Hard", "Progress/Text"), "<hidden>") << "a campaign level opens it, not a count";

  E().prefs.SetInt("Level", 15);  // the tracks' rules are asked again on every tab
  Press("ChallengeLevelPanel/SuperHardTabBtn");
  EXPECT_FALSE(CanPress("ChallengeLevelPanel/SuperHard1PlayBtn"));
  EXPECT_EQ(ClosedTrackText("SuperHard"), "Complete 5 hard levels\nto open");
  EXPECT_EQ(ClosedTrackText("SuperHard", "Progress/Text"), "0 of 5 hard levels done");
  for (int level : {1, 2, 3})
    game::ChallengeLevelManager::Instance()->CompleteLevel(game::ChallengeLevelType::Hard, level, 100);
  Press("ChallengeLevelPanel/HardTabBtn");
  Press("ChallengeLevelPanel/SuperHardTabBtn");
  EXPECT_EQ(ClosedTrackText("SuperHard", "Progress/Text"), "3 of 5 hard levels done");
  Press("ChallengeLevelPanel/CloseBtn");
  EXPECT_FALSE(IsOpen("ChallengeLevelPanel"));
}

TEST_F(HomeSceneTest, AFailedChallengeLevelGoesBackToTheChallengeScreen) {
  Boot({.savedLevel = 12});
  Press("Home/ChallengeBtn");
  Press("ChallengeLevelPanel/Hard1PlayBtn");
  Press("LevelStartBoosterSelectorPanel/PlayBtn");
  ASSERT_EQ(Scene(), "GamePlay");
  TouchBoard();
  Flow()->LevelFailed(game::LevelFailReason::TimeUp);
  Steps(210);
  Press("KeepPlayingPanel/CloseBtn");
  Steps(120);
  Press("LevelFailedPanel/CloseBtn");
  ASSERT_EQ(Scene(), "Home");
  EXPECT_TRUE(IsOpen("ChallengeLevelPanel"));
  EXPECT_TRUE(HardCompleted().empty());
}

// Only a video watched to the end counts: a skipped one leaves the level locked.
TEST_F(HomeSceneTest, AChallengeLevelUnlocksByAVideoWatchedToTheEnd) {
  Boot({.savedLevel = 15});
  Steps(120);  // a video loads
  Press("Home/ChallengeBtn");
  Press("ChallengeLevelPanel/Hard3VideoBtn");
  ASSERT_TRUE(IsOpen("AdOverlayPanel"));
  Steps(4 * 60);
  Press("AdOverlayPanel/SkipBtn");
  Steps(120);  // the next video loads
  EXPECT_TRUE(CanPress("ChallengeLevelPanel/Hard3VideoBtn"));
  Press("ChallengeLevelPanel/Hard3VideoBtn");
  ASSERT_TRUE(IsOpen("AdOverlayPanel"));
  Steps(11 * 60);
  Press("AdOverlayPanel/CloseBtn");
  Steps(60);
  EXPECT_TRUE(CanPress("ChallengeLevelPanel/Hard3PlayBtn"));
  EXPECT_FALSE(CanPress("ChallengeLevelPanel/Hard3VideoBtn"));
}

// A chest opened by a run that died before its rewards were taken pays them at the next start,
// once.
TEST_F(HomeSceneTest, AChestLeftPendingByARunThatDiedPaysAtTheNextStartOnce) {
  const std::vector<game::StageChestReward> pending = {{game::RewardType::Coin, 30}, {game::RewardType::Smash, 2}};
  E().prefs.SetString(game::StageChestConstants::PENDING_REWARDS_KEY, nlohmann::ordered_json(pending).dump());
  E().prefs.SetInt(game::StageChestConstants::LEVEL_CHEST_LAST_GET_LEVEL_KEY, 5);
  const int smash = game::FunctionManager::Instance()->GetFunctionAmount(game::FunctionType::Smash);
  Boot({.savedLevel = 7});
  ASSERT_EQ(Scene(), "Home");
  EXPECT_EQ(Coins(), 30);
  EXPECT_EQ(game::FunctionManager::Instance()->GetFunctionAmount(game::FunctionType::Smash), smash + 2);
  EXPECT_FALSE(E().prefs.HasKey(game::StageChestConstants::PENDING_REWARDS_KEY));
  E().scenes.LoadScene("Home");
  Steps(3);
  EXPECT_EQ(Coins(), 30) << "paid once";
}

}  // namespace
