// The play flow around a level attempt, played in the game's own scene: when a life is paid and
// returned, the pass and fail sequences, the dialogs' buttons and what they lead to.
#include <cmath>

#include "board/GameConfigs.h"
#include "content/ChallengeLevelManager.h"
#include "content/LevelDataManager.h"
#include "engine/Text.h"
#include "services/QuorilSauce.h"
#include "tests/app/PlayFlowFixture.h"
#include "ui/PanelManager.h"

namespace app_test {
namespace {

using game::GameStatus;
using game::LevelFailReason;

class LivesTest : public PlayFlowFixture {};

// Each row boots its own game, so no lives carry over between rows. Returning a life is an
// addition made by a campaign win, not an undo of the payment: level 1 takes nothing and still
// goes 3 to 4, level 2 goes 1 to 0 to 1, and the hard track stays at 2 after paying.
TEST_F(LivesTest, ALifeIsPaidFromLevelTwoAfterTheStartAndReturnedOnlyByACampaignWin) {
  const struct {
    const char* name;
    game::LevelType track;
    int level, lives;
    bool win;
    int afterStart, afterEnd;
  } cases[] = {
      {"level 1 is free; a win still adds one", game::LevelType::Normal, 1, 3, true, 3, 4},
      {"the last life, won back", game::LevelType::Normal, 2, 1, true, 0, 1},
      {"the last life, lost", game::LevelType::Normal, 2, 1, false, 0, 0},
      {"a challenge win keeps the life", game::LevelType::Hard, 2, 3, true, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Boot({.level = c.level, .lives = c.lives, .track = c.track});
    // Booting a level costs nothing; the first touch on the board both starts play and takes the
    // life, so Lives() is compared right after it.
    EXPECT_EQ(Status(), GameStatus::Idle);
    TouchBoard();
    ASSERT_EQ(Status(), GameStatus::Playing);
    EXPECT_EQ(Lives(), c.afterStart);
    if (c.win)
      Flow()->LevelPassed(false);
    else
      Flow()->LevelFailed(LevelFailReason::TimeUp);
    // Long enough for either ending: the pass screen comes after half a second and the
    // keep-playing offer after one second.
    Seconds(1.2);
    EXPECT_EQ(Lives(), c.afterEnd);
    const bool passScreen = c.win && c.track == game::LevelType::Normal;
    EXPECT_EQ(IsOpen("LevelPassedMultiplePanel"), passScreen) << "no pass screen on a challenge track";
    EXPECT_EQ(IsOpen("KeepPlayingPanel"), !c.win);
  }
}

TEST_F(LivesTest, ACampaignWinAdvancesTheSavedLevelAndAChallengeWinMarksItsRecord) {
  Boot({.level = 4});
  TouchBoard();
  Flow()->LevelPassed(false);
  // Read with no step in between, so the level must be saved inside LevelPassed itself, not when
  // the pass screen opens or closes.
  EXPECT_EQ(game::LevelDataManager::GetLevel(), 5);
  EXPECT_EQ(game::QuorilSauce::GetGameCount(), 1);
  // Here 3 is a level of the hard track. The saved campaign level is expected to stay 1; a 4 would
  // mean the challenge win had been written to the campaign.
  Boot({.level = 3, .track = game::LevelType::Hard});
  TouchBoard();
  Flow()->LevelPassed(false);
  EXPECT_EQ(game::LevelDataManager::GetLevel(), 1) << "the campaign does not move";
}

// The balance is 50 after both rounds: the first win pays 50, and a second payment would show as
// 100.
TEST_F(LivesTest, AChallengeLevelPaysItsPrizesOnTheFirstCompletionOnly) {
  Boot({.level = 1, .track = game::LevelType::Hard});  // hard level 1 pays 50 coins
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    TouchBoard();
    Flow()->LevelPassed(false);
    EXPECT_TRUE(game::ChallengeLevelManager::Instance()->IsCompleted(game::ChallengeLevelType::Hard, 1));
    EXPECT_EQ(Coins(), 50);
    // Loading the scene, unlike another Boot, keeps the coins and the completion record, which the
    // second round depends on.
    E().scenes.LoadScene(app::kGamePlayScene);  // the same level again
    Steps(2);
  }
  // Two wins of level 1 must leave one entry, so completing a level again adds no duplicate to the
  // record.
  EXPECT_EQ(game::HardLevelManager::Instance()->CompletedLevels(), std::vector<int>{1});
}

// Two numbers move separately: the level being played goes from 4 to 5, while the saved level
// keeps the higher value, 50 against 5.
TEST_F(LivesTest, PassingAnEarlierChosenLevelGoesOnFromItWithoutLoweringTheCampaign) {
  Boot({.level = 4, .savedLevel = 50});
  TouchBoard();
  Flow()->LevelPassed(false);
  Screen()->GoToNextLevel();
  EXPECT_EQ(game::LevelDataManager::GetLevel(), 50);
  EXPECT_EQ(game::GameManager::TryInstance()->currentLevel, 5);
}

// The price is tested from both sides: 249 coins buy nothing and leave lives and coins as they
// were, then one more coin makes exactly 250 and the balance ends at 0.
TEST_F(LivesTest, WithoutALifeTheTouchOpensOutOfLivesAndTheRefillCosts250Coins) {
  Boot({.level = 3, .lives = 0, .coins = 249});
  TouchBoard();
  EXPECT_EQ(Status(), GameStatus::OutOfLives);
  ASSERT_TRUE(IsOpen("OutOfLivesPanel"));
  EXPECT_TRUE(Screen()->IsTopBarHealthShown() && Screen()->IsTopBarCoinShown()) << "lives and coins above it";
  // A dialog's buttons take presses once it has finished opening, hence the waits before each
  // Press on a newly opened one.
  Seconds(1);
  Press("OutOfLivesPanel/BuyHealthBtn");  // short of coins: the coin shop opens over it
  EXPECT_EQ(Coins(), 249);
  EXPECT_EQ(Lives(), 0);
  EXPECT_TRUE(IsOpen("OutOfLivesPanel"));
  ASSERT_TRUE(IsOpen("IAPShopPanel"));
  EXPECT_FALSE(Screen()->IsTopBarCoinShown()) << "the top bar shows nothing over the shop";
  Seconds(0.5);
  Press("IAPShopPanel/CloseBtn");
  EXPECT_TRUE(Screen()->IsTopBarCoinShown());

  game::CoinManager::Instance()->AddCoin(1, false);
  Press("OutOfLivesPanel/BuyHealthBtn");
  EXPECT_EQ(Coins(), 0);
  // The purchase fills the lives from 0 to the maximum, not by one.
  EXPECT_EQ(Lives(), game::HealthConstants::MAX_HEALTH_COUNT);
  EXPECT_FALSE(IsOpen("OutOfLivesPanel"));
  EXPECT_EQ(Status(), GameStatus::SelectBooster) << "the level-start selector comes first";
  Seconds(0.4);
  Press("LevelStartBoosterSelectorPanel/PlayBtn");
  EXPECT_EQ(Status(), GameStatus::Idle) << "the level is built again, ready for the first touch";
  EXPECT_FALSE(Screen()->IsTopBarHealthShown());
  TouchBoard();
  EXPECT_EQ(Status(), GameStatus::Playing);
  // The refill does not pay for the attempt. The life goes at the first touch as usual, so a full
  // set becomes one less.
  EXPECT_EQ(Lives(), game::HealthConstants::MAX_HEALTH_COUNT - 1);
}

TEST_F(LivesTest, ALifeRegainedWhileOutOfLivesMovesOnToTheLevelStart) {
  Boot({.level = 3, .lives = 0});
  TouchBoard();
  ASSERT_EQ(Status(), GameStatus::OutOfLives);
  // The extra 1 puts the clock just past one interval, so one life is due and a second is not. The
  // steps that follow let the running scene notice it without any press.
  AdvanceClock(game::HealthConstants::HEALTH_GET_INTERVAL + 1);
  Steps(2);
  // Still 1 at the booster selector: regaining a life opens the way to the level but does not
  // spend it yet.
  EXPECT_EQ(Lives(), 1);
  EXPECT_EQ(Status(), GameStatus::SelectBooster);
  EXPECT_TRUE(IsOpen("LevelStartBoosterSelectorPanel"));
  EXPECT_FALSE(IsOpen("OutOfLivesPanel"));
  EXPECT_FALSE(Screen()->IsTopBarHealthShown() || Screen()->IsTopBarCoinShown()) << "the top bar went with the dialog";
}

// The last life went on this attempt: a restart asked from the pause dialog leads to the refill
// alone, not to it over the pause of the attempt given up.
TEST_F(LivesTest, ARestartFromThePauseWithoutALifeLeavesOnlyTheRefillOpen) {
  Boot({.level = 3, .lives = 1});
  TouchBoard();
  ASSERT_EQ(Lives(), 0);
  Tap(Screen()->Layout().pauseButton);
  Press("PausePanel/RestartBtn");
  Seconds(0.4);
  Press("GiveUpConfirmPanel/GiveUpBtn");
  EXPECT_EQ(Status(), GameStatus::OutOfLives);
  // Comparing the whole list of open dialogs also catches a PausePanel or GiveUpConfirmPanel left
  // underneath, which a check for the refill alone would miss.
  EXPECT_EQ(game::OpenPanels::Names(E()), std::vector<std::string>{"OutOfLivesPanel"});
  EXPECT_TRUE(Screen()->IsTopBarHealthShown() && Screen()->IsTopBarCoinShown()) << "lives and coins above it";
}

TEST_F(LivesTest, SkippingABossLevelMovesOnWithoutReturningTheLife) {
  Boot({.level = 10});
  Seconds(2.5);  // the boss banner
  TouchBoard();
  ASSERT_EQ(Lives(), game::HealthConstants::MAX_HEALTH_COUNT - 1);
  // Emptied so that the log checks below can match only what the skip itself writes.
  E().log.ClearLines();
  Flow()->SkipBossLevel();
  EXPECT_EQ(game::LevelDataManager::GetLevel(), 11);
  EXPECT_EQ(game::GameManager::TryInstance()->currentLevel, 11);
  EXPECT_EQ(Status(), GameStatus::Idle);
  // A campaign win would have brought the lives back to the maximum; a skip leaves them one short.
  EXPECT_EQ(Lives(), game::HealthConstants::MAX_HEALTH_COUNT - 1);
  // The report must name level 10, the one skipped, although the current level is already 11 by
  // now.
  EXPECT_TRUE(E().log.Contains("Analytics: game finished (level 10, complete true"));
  EXPECT_TRUE(E().log.Contains("interstitial requested"));
}

class SequenceTest : public PlayFlowFixture {};

TEST_F(SequenceTest, ASkipWatchedWhileTheFailScreenWaitsPassesTheLevel) {
  Boot({.level = 10});  // a boss level, with its skip button
  Seconds(2.5);         // the boss banner
  TouchBoard();
  Flow()->LevelFailed(LevelFailReason::TimeUp);
  Tap(Screen()->Layout().skipLevelButton);
  ASSERT_TRUE(IsOpen("AdOverlayPanel"));
  // The video has to run for a while before its close button can be pressed; closing it is what
  // grants the skip.
  Seconds(10.5);
  Press("AdOverlayPanel/CloseBtn");
  // A pass may replace a failure, but not the reverse: the status goes from LevelFailed to
  // LevelPassed here, and the LevelFailed call at the end of the test must leave it alone.
  EXPECT_EQ(Status(), GameStatus::LevelPassed);
  EXPECT_EQ(game::LevelDataManager::GetLevel(), 11);
  Seconds(1.5);
  EXPECT_TRUE(IsOpen("LevelPassedMultiplePanel"));
  EXPECT_FALSE(IsOpen("KeepPlayingPanel")) << "the pending fail screen is cancelled";
  Flow()->LevelFailed(LevelFailReason::TimeUp);
  EXPECT_EQ(Status(), GameStatus::LevelPassed) << "a failure after the pass is ignored";
}

TEST_F(SequenceTest, OnceTheLevelIsPassedTheSkipButtonOffersNoVideo) {
  Boot({.level = 10});
  Seconds(2.5);
  TouchBoard();
  Flow()->LevelPassed(false);
  // Without this check the test could succeed just because the button was hidden and the tap hit
  // nothing.
  ASSERT_TRUE(CanPress("GamePlay/SkipLevelBtn")) << "it still shows while the pass screen waits";
  Tap(Screen()->Layout().skipLevelButton);
  EXPECT_FALSE(IsOpen("AdOverlayPanel"));
}

// The checks bracket the half second: one step plus 0.45 s falls short of it, and another 0.1 s
// goes past it. A skip opens the screen by the first step and leaves no sequence pending.
TEST_F(SequenceTest, ThePassScreenWaitsHalfASecondExceptForASkip) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skip" : "win");
    Boot({.level = 2});
    TouchBoard();
    Flow()->LevelPassed(skip);
    Steps(1);
    EXPECT_EQ(IsOpen("LevelPassedMultiplePanel"), skip);
    EXPECT_EQ(Flow()->HasPendingSequence(), !skip);
    Seconds(0.45);
    EXPECT_EQ(IsOpen("LevelPassedMultiplePanel"), skip);
    Seconds(0.1);
    EXPECT_TRUE(IsOpen("LevelPassedMultiplePanel"));
    EXPECT_EQ(Flow()->IsSkipLevel(), skip);
  }
}

TEST_F(SequenceTest, RestartDuringThePendingPassScreenCancelsIt) {
  Boot({.level = 2});
  TouchBoard();
  Flow()->LevelPassed(false);
  // 0.2 s falls inside the half-second wait. The full second after the restart goes well beyond
  // it, so a sequence that survived the restart would have opened its screen by then.
  Seconds(0.2);
  ASSERT_TRUE(Flow()->HasPendingSequence());
  Flow()->Restart();
  Seconds(1);
  EXPECT_FALSE(IsOpen("LevelPassedMultiplePanel"));
  EXPECT_EQ(Status(), GameStatus::Idle);
  EXPECT_FALSE(E().log.Contains("complete false")) << "a passed attempt is not reported unfinished";
}

TEST_F(SequenceTest, ASecondEndReportOfTheSameAttemptIsIgnored) {
  Boot({.level = 2});
  TouchBoard();
  Flow()->LevelFailed(LevelFailReason::OutOfSpace);
  Seconds(0.5);
  Flow()->LevelFailed(LevelFailReason::TimeUp);
  // By now 1.1 s have gone by since the first report but 0.6 s since the second. If the second had
  // restarted the one-second wait, the offer would not be open yet.
  Seconds(0.6);
  EXPECT_EQ(Flow()->LastLevelFailReason(), LevelFailReason::OutOfSpace);
  EXPECT_TRUE(IsOpen("KeepPlayingPanel")) << "the first report's screen came after 1 s";
}

TEST_F(SequenceTest, RestartReportsAnUnfinishedGameOnlyWhilePlaying) {
  Boot({.level = 2});
  TouchBoard();
  Flow()->SetPause(true);
  ASSERT_EQ(Status(), GameStatus::Pause);
  Flow()->Restart();
  // A restart from Pause writes no unfinished-game report; the same call from Playing, a few lines
  // on, does. The log is not cleared in between, so this check has to come before the second
  // restart.
  EXPECT_FALSE(E().log.Contains("complete false"));
  TouchBoard();
  Flow()->Restart();
  EXPECT_TRUE(E().log.Contains("Analytics: game finished (level 2, complete false"));
  Flow()->SetPause(false);
  EXPECT_EQ(Status(), GameStatus::Idle) << "SetPause(false) outside Pause changes nothing";
}

class FailDialogsTest : public PlayFlowFixture {
 protected:
  // A level 2 lost on time, with the keep-playing offer showing and its buttons pressable.
  void LoseOnTime(int coins, int lives = game::HealthConstants::MAX_HEALTH_COUNT) {
    // The lives given are those before the start: the touch on level 2 takes one, so a test that
    // wants n left passes n + 1.
    Boot({.level = 2, .lives = lives, .coins = coins});
    TouchBoard();
    Flow()->LevelFailed(LevelFailReason::TimeUp);
    // The offer opens after about one second; the rest of the wait lets its buttons become
    // pressable.
    Seconds(2.5);
    // In googletest a failed ASSERT leaves the function it stands in, so this one ends the helper
    // and not the test that called it. It also requires the helper to return void.
    ASSERT_TRUE(IsOpen("KeepPlayingPanel"));
  }
};

TEST_F(FailDialogsTest, ReviveForCoinsNeedsTheFull200) {
  for (int coins : {199, 200}) {
    SCOPED_TRACE(coins);
    LoseOnTime(coins);
    EXPECT_TRUE(Screen()->IsTopBarCoinShown() && Screen()->IsTopBarHealthShown()) << "shown after a loss";
    Press("KeepPlayingPanel/ReviveByCoinBtn");
    if (coins < game::UIManager::REVIVE_CURRENCY_COUNT) {
      EXPECT_EQ(Coins(), coins);
      EXPECT_EQ(Status(), GameStatus::LevelFailed);
      EXPECT_TRUE(IsOpen("KeepPlayingPanel"));
    } else {
      EXPECT_EQ(Coins(), 0);
      EXPECT_EQ(Status(), GameStatus::Playing);
      EXPECT_FALSE(IsOpen("KeepPlayingPanel"));
      // An exact match: after a loss on time the countdown holds the revive duration alone, with
      // nothing left from the attempt added to it.
      EXPECT_EQ(Board()->Countdown(), game::GameConfigs::REVEVE_ADD_DURATION);
      EXPECT_FALSE(Screen()->IsTopBarCoinShown()) << "hidden again during play";
    }
  }
}

// The restart needs a life but does not take it. With one left it leads to the booster selector
// and a rebuilt level; with none it leads to the refill.
TEST_F(FailDialogsTest, GivingUpShowsTheFailScreenWhoseRestartChecksLives) {
  for (int lives : {1, 0}) {
    SCOPED_TRACE(lives);
    LoseOnTime(0, lives + 1);  // the start spends one
    ASSERT_EQ(Lives(), lives);
    Press("KeepPlayingPanel/CloseBtn");
    EXPECT_FALSE(IsOpen("KeepPlayingPanel"));
    ASSERT_TRUE(IsOpen("LevelFailedPanel"));
    Seconds(1.5);
    Press("LevelFailedPanel/RestartBtn");
    EXPECT_FALSE(IsOpen("LevelFailedPanel"));
    if (lives > 0) {
      EXPECT_EQ(Status(), GameStatus::SelectBooster);
      Seconds(0.4);
      Press("LevelStartBoosterSelectorPanel/PlayBtn");
      EXPECT_EQ(Status(), GameStatus::Idle);
      EXPECT_EQ(Board()->Countdown(), Board()->TotalTime()) << "a fresh board";
    } else {
      EXPECT_EQ(Status(), GameStatus::OutOfLives);
      EXPECT_TRUE(IsOpen("OutOfLivesPanel"));
    }
  }
}

TEST_F(FailDialogsTest, ARevivedLevelCanFailAgain) {
  // Starting with 400 leaves 200 after the revive.
  LoseOnTime(400);
  Press("KeepPlayingPanel/ReviveByCoinBtn");
  ASSERT_EQ(Status(), GameStatus::Playing);
  // Within one attempt a second end report is ignored, so the revive has to lift that block;
  // otherwise the level could not be lost again and no offer would come.
  Flow()->LevelFailed(LevelFailReason::OutOfSpace);
  EXPECT_EQ(Status(), GameStatus::LevelFailed);
  Seconds(1.1);
  EXPECT_TRUE(IsOpen("KeepPlayingPanel"));
}

class ScreenTest : public PlayFlowFixture {};

TEST_F(ScreenTest, ABoardTouchDoesNotStartTheLevelWhileADialogCounts) {
  Boot({.level = 10});  // a boss level: its banner plays first
  ASSERT_TRUE(IsOpen("BossLevelStartPanel"));
  EXPECT_TRUE(Screen()->Layout().bossLevelBar->ActiveSelf());
  TouchBoard();
  EXPECT_EQ(Status(), GameStatus::Idle);
  Seconds(2.5);
  ASSERT_FALSE(IsOpen("BossLevelStartPanel"));

  // A managed dialog holds the gate until it is destroyed.
  E().resources.RegisterPrefab("Prefabs/UI/TestPanel", [](engine::Engine& e, engine::Node* parent) {
    engine::Node* node = e.world.CreateNode("TestPanel", parent);
    auto* panel = node->AddComponent<game::BasePanel>();
    panel->SetPanel(true);
    panel->SetOpen(true);
    return node;
  });
  // The name is given without its folder: the manager finds the prefab registered above as
  // "Prefabs/UI/TestPanel".
  game::BasePanel* panel = game::PanelManager::Instance()->CreatePanel<game::BasePanel>("TestPanel", 0);
  ASSERT_NE(panel, nullptr);
  TouchBoard();
  EXPECT_EQ(Status(), GameStatus::Idle);
  panel->Close();
  // Closing alone is not enough to open the gate; the step gives the engine time to remove the
  // dialog before the next touch.
  Steps(1);
  TouchBoard();
  EXPECT_EQ(Status(), GameStatus::Playing);
}

TEST_F(ScreenTest, InterstitialsAreAskedFromLevelSixAndNotAfterASkip) {
  const struct {
    const char* name;
    // The level just ended, not the one that follows, decides about the ad: leaving level 5 asks
    // for none and leaving 6 does. The one exception here is a pass by skip.
    int level;
    bool home, skip, asked;
  } cases[] = {
      {"home from level 5", 5, true, false, false},
      {"home from level 6", 6, true, false, true},
      {"next after passing 6", 6, false, false, true},
      {"next after skipping 6", 6, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Boot({.level = c.level});
    TouchBoard();
    if (c.home) {
      Flow()->LevelFailed(LevelFailReason::TimeUp);
      Seconds(2.5);
      Press("KeepPlayingPanel/CloseBtn");
      Seconds(1.5);
      // Cleared in both branches just before the move being tested, so that a request logged
      // earlier cannot count for it.
      E().log.ClearLines();
      Press("LevelFailedPanel/CloseBtn");
    } else {
      Flow()->LevelPassed(c.skip);
      E().log.ClearLines();
      Screen()->GoToNextLevel();
      EXPECT_EQ(game::GameManager::TryInstance()->currentLevel, c.level + 1);
    }
    EXPECT_EQ(E().log.Contains("interstitial requested"), c.asked);
    EXPECT_EQ(Status(), GameStatus::Idle);
  }
}

TEST_F(ScreenTest, TheRestartButtonActsOnlyWhilePlaying) {
  // Level 7 is high enough for interstitials, which start at level 6, so the restart can be
  // checked for its ad as well.
  Boot({.level = 7});
  TouchBoard();
  Flow()->SetPause(true);
  Tap(Screen()->Layout().restartButton);
  EXPECT_EQ(Status(), GameStatus::Pause) << "ignored while paused";
  Flow()->SetPause(false);
  Steps(1);
  Tap(Screen()->Layout().restartButton);
  EXPECT_EQ(Status(), GameStatus::Idle);
  EXPECT_EQ(Lives(), game::HealthConstants::MAX_HEALTH_COUNT - 1) << "the abandoned attempt's life stays spent";
  EXPECT_TRUE(E().log.Contains("interstitial requested after a restart"));
}

TEST_F(ScreenTest, BackAsksBeforeGivingUp) {
  Boot({.level = 3});
  TouchBoard();
  Tap(Screen()->Layout().backButton);
  ASSERT_TRUE(IsOpen("GiveUpConfirmPanel"));
  EXPECT_TRUE(Screen()->IsOpenAnyPanel());
  Press("GiveUpConfirmPanel/CloseBtn");
  // Closing the question must restore Playing; the second tap then goes through the same question
  // to the real give-up.
  EXPECT_EQ(Status(), GameStatus::Playing) << "closing the question goes on playing";
  Tap(Screen()->Layout().backButton);
  Press("GiveUpConfirmPanel/GiveUpBtn");
  EXPECT_FALSE(IsOpen("GiveUpConfirmPanel"));
  EXPECT_EQ(Status(), GameStatus::Idle) << "without a home screen the level is built again";
}

TEST_F(ScreenTest, CollectingOnThePassScreenPaysAndMovesOn) {
  Boot({.level = 2});
  TouchBoard();
  Flow()->LevelPassed(false);
  // Half a second until the pass screen opens, then 0.7 s until its buttons can be pressed.
  Seconds(0.5 + 0.7);
  ASSERT_TRUE(CanPress("LevelPassedMultiplePanel/SingleCollectBtn"));
  EXPECT_FALSE(CanPress("LevelPassedMultiplePanel/MultipleCollectBtn")) << "no multiplier before level 4";
  Press("LevelPassedMultiplePanel/SingleCollectBtn");
  // The reward was already paid when the level was passed, so a single PASS_COIN_REWARD here shows
  // that collecting does not pay it again.
  EXPECT_EQ(Coins(), game::UIManager::PASS_COIN_REWARD);
  Seconds(1.6);
  EXPECT_FALSE(IsOpen("LevelPassedMultiplePanel"));
  EXPECT_EQ(game::GameManager::TryInstance()->currentLevel, 3);
  EXPECT_EQ(Screen()->Layout().levelText->text, "Level 3");
  EXPECT_EQ(Status(), GameStatus::Idle);
}

TEST_F(ScreenTest, ThePassScreenReplacesTheDialogsOpenedWhileItWaited) {
  for (const bool viaPause : {true, false}) {
    SCOPED_TRACE(viaPause ? "pause" : "back");
    Boot({.level = 3});
    TouchBoard();
    Flow()->LevelPassed(false);
    Tap(viaPause ? Screen()->Layout().pauseButton : Screen()->Layout().backButton);
    ASSERT_TRUE(IsOpen(viaPause ? "PausePanel" : "GiveUpConfirmPanel"));
    // Opening the pause or give-up dialog does not hold up the pending pass screen; it still comes
    // on time and closes whichever dialog is in its place.
    Seconds(0.5);
    ASSERT_TRUE(IsOpen("LevelPassedMultiplePanel"));
    EXPECT_FALSE(IsOpen("PausePanel"));
    EXPECT_FALSE(IsOpen("GiveUpConfirmPanel"));
    EXPECT_TRUE(CanPress("LevelPassedMultiplePanel/HomeBtn"));
    // The dialogs opened in between must not leave the status at Pause or Playing.
    EXPECT_EQ(Status(), GameStatus::LevelPassed);
  }
}

// The pass saves the level's coins and the piggy bank's share (from its opening level) at once,
// before the pass screen shows them; leaving that screen at once keeps both.
TEST_F(ScreenTest, ThePassSavesItsCoinsAndThePiggyBankShareAtOnce) {
  // Level 4 lies just below the piggy bank's opening level and 5 is that level: the first expects
  // no share at all, the second 50.
  for (int level : {4, 5}) {
    SCOPED_TRACE(level);
    Boot({.level = level});
    const int coins = Coins();
    TouchBoard();
    Flow()->LevelPassed(false);
    // Read from the stored preferences before any step, so the value must be written during
    // LevelPassed and would survive leaving at once.
    EXPECT_EQ(E().prefs.GetInt("Level"), level + 1);
    EXPECT_EQ(Coins(), coins + game::UIManager::PASS_COIN_REWARD);
    EXPECT_EQ(Flow()->GetRewardPiggyBankCoin(), level < 5 ? std::nullopt : std::optional<int>(50));
    EXPECT_EQ(E().prefs.GetInt("piggy_bank_coin"), level < 5 ? 0 : 50);
    Seconds(0.6);
    ASSERT_TRUE(IsOpen("LevelPassedMultiplePanel"));
    Press("LevelPassedMultiplePanel/HomeBtn");
    EXPECT_EQ(Coins(), coins + game::UIManager::PASS_COIN_REWARD) << "collecting adds nothing more";
    EXPECT_EQ(E().prefs.GetInt("piggy_bank_coin"), level < 5 ? 0 : 50);
  }
  // 7 is past the piggy bank's opening level, yet a level of the hard track is expected to carry
  // no share.
  Boot({.level = 7, .track = game::LevelType::Hard});
  EXPECT_EQ(Flow()->GetRewardPiggyBankCoin(), std::nullopt);
}

}  // namespace
}  // namespace app_test
