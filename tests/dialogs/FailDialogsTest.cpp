// The dialogs after a loss, driven by taps: keep playing, give up, level failed, out of lives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelFixture.h"
#include "dialogs/FailLoseItem.h"
#include "dialogs/FailLoseItemBar.h"
#include "dialogs/GiveUpConfirmPanel.h"
#include "dialogs/KeepPlayingPanel.h"
#include "dialogs/LevelFailedPanel.h"
#include "dialogs/OutOfLivesPanel.h"
#include "economy/HealthManager.h"
#include "engine/HeadlessAudio.h"
#include "engine/Text.h"
#include "ui/BaseToastView.h"
#include "ui/GlobalToastManager.h"

using namespace game;

namespace {

// Drives the four dialogs of a lost level by taps and checks coins, lives, open panels and the
// order in which callbacks ran. The dialogs are joined by callbacks alone, so a test that needs
// one to lead to another connects them itself. After a Show the tests let time pass before
// tapping, because buttons grow in and cannot be pressed at once. A loss is a list of items with
// amounts, and the same list feeds the keep-playing, give-up and fail dialogs.
const std::vector<FailLoseItemInfo> kLoss{{FailLoseItemType::Life, 1}, {FailLoseItemType::Star, 9}};
const LevelFailedKeepPlayingInfo kTimeUp{"Out of Time!", "Get 30 more seconds", true, ""};
// The third value is isShowContent. When it is false the content stays hidden and the close button
// starts to grow at 0.6 s instead of 0.8 s.
const LevelFailedKeepPlayingInfo kNoContent{"", "", false, ""};

class FailDialogsTest : public PanelFixture {
 protected:
  // All four dialogs are made up front, so callbacks can refer to one that has not been shown yet.
  // The revive callbacks just write to _reports; a test that finds it empty knows that no revive
  // went through.
  FailDialogsTest() {
    _keepPlaying = Make<KeepPlayingPanel>(KeepPlayingPanel::PREFAB);
    _levelFailed = Make<LevelFailedPanel>(LevelFailedPanel::PREFAB);
    _outOfLives = Make<OutOfLivesPanel>(OutOfLivesPanel::PREFAB);
    _giveUp = Make<GiveUpConfirmPanel>(GiveUpConfirmPanel::PREFAB);
    _keepPlaying->SetReviveByCurrencyCallback([this] { _reports.push_back("revive by coins"); });
    _keepPlaying->SetReviveByVideoCallback([this] { _reports.push_back("revive by video"); });
  }
  // Five is the full count, so this leaves no life when called on fresh state.
  void SpendAllLives() {
    for (int i = 0; i < 5; ++i) HealthManager::Instance()->SpendHealth();
  }
  // Counts the direct children named RiseText under the first node found by that name. The node
  // must exist, since the result of the search is used without a null check.
  size_t RiseTexts(const char* over) {
    engine::Node* button = _t->world.FindByName(over);
    size_t n = 0;
    for (engine::Node* child : button->Children()) n += child->Name() == "RiseText";
    return n;
  }

  KeepPlayingPanel* _keepPlaying = nullptr;
  LevelFailedPanel* _levelFailed = nullptr;
  OutOfLivesPanel* _outOfLives = nullptr;
  GiveUpConfirmPanel* _giveUp = nullptr;
  // One list for the callbacks of several dialogs, so comparing it also checks their order.
  std::vector<std::string> _reports;
};

TEST_F(FailDialogsTest, ReviveByCoinsNeedsTheWholePrice) {
  struct Case {
    int coins;
    int coinsAfter;
    std::vector<std::string> reports;
    bool open;
  };
  // One coin short of the price of 200, nothing is taken, nothing is reported and the dialog stays
  // open. With exactly 200 the balance drops to 0, the callback runs and the dialog closes.
  const Case cases[] = {{199, 199, {}, true}, {200, 0, {"revive by coins"}, false}};
  for (const Case& c : cases) {
    _reports.clear();
    SetCoins(c.coins);
    _keepPlaying->Show(kTimeUp, kLoss, 200);
    _t.Seconds(1);
    Press("KeepPlayingPanel/ReviveByCoinBtn");
    EXPECT_EQ(Coins(), c.coinsAfter) << c.coins;
    EXPECT_EQ(_reports, c.reports) << c.coins;
    EXPECT_EQ(_keepPlaying->IsOpen(), c.open) << c.coins;
    EXPECT_EQ(RiseTexts("ReviveByCoinBtn"), c.open ? 1u : 0u) << "the rising text says why nothing happened";
    _keepPlaying->Hide();
    // Gives the rising text of the first case time to disappear, as the second case expects to
    // count none.
    _t.Seconds(1.2);
  }
}

TEST_F(FailDialogsTest, ShortOfCoinsTheCurrencyCallbackRunsInsteadOfTheRisingText) {
  int shopOpened = 0;
  // With this callback set, the shortage is handed to it and no text rises; without it, the test
  // above sees the text.
  _keepPlaying->SetCurrencyNotEnoughCallback([&] { ++shopOpened; });
  SetCoins(50);
  _keepPlaying->Show(kTimeUp, kLoss, 200);
  _t.Seconds(1);
  Press("KeepPlayingPanel/ReviveByCoinBtn");
  EXPECT_EQ(shopOpened, 1);
  EXPECT_EQ(RiseTexts("ReviveByCoinBtn"), 0u);
  EXPECT_EQ(Coins(), 50);
}

TEST_F(FailDialogsTest, TheRisingTextGoesAwayByItself) {
  SetCoins(0);
  _keepPlaying->Show(kTimeUp, kLoss, 200);
  _t.Seconds(1);
  Press("KeepPlayingPanel/ReviveByCoinBtn");
  Press("KeepPlayingPanel/ReviveByCoinBtn");
  EXPECT_EQ(RiseTexts("ReviveByCoinBtn"), 2u) << "a second one rises beside the first";
  _t.Seconds(1.3);
  EXPECT_EQ(RiseTexts("ReviveByCoinBtn"), 0u);
}

TEST_F(FailDialogsTest, ReviveByVideoWithoutAVideoShowsTheToastAndStays) {
  _keepPlaying->Show(kTimeUp, kLoss, 200);
  _t.Seconds(1);
  Press("KeepPlayingPanel/ReviveByVideoBtn");
  EXPECT_EQ(GlobalToastManager::Instance()->View()->Content(), "No Ads available.");
  // A few more frames, so that a callback arriving late would still be caught.
  _t.Frames(3);
  EXPECT_TRUE(_reports.empty());
  EXPECT_TRUE(_keepPlaying->IsOpen());
}

TEST_F(FailDialogsTest, TheCloseButtonGrowsAfterTheReviveButtons) {
  struct Case {
    const LevelFailedKeepPlayingInfo* info;
    double closeStarts;
  };
  // Samples 0.05 s before and 0.05 s after the close button starts: at 0.75 and 0.85 s with
  // content, at 0.55 and 0.65 s without.
  for (const Case& c : {Case{&kTimeUp, 0.8}, Case{&kNoContent, 0.6}}) {
    _keepPlaying->Show(*c.info, kLoss, 200);
    engine::Node* close = _keepPlaying->GetNode().Find("Window/CloseBtn");
    engine::Node* coin = _keepPlaying->GetNode().Find("Window/ReviveByCoinBtn");
    _t.Seconds(c.closeStarts - 0.05);
    EXPECT_EQ(close->LocalScale().x, 0.f) << c.closeStarts;
    EXPECT_GT(coin->LocalScale().x, 0.f) << "the revive buttons come first";
    EXPECT_TRUE(CanPress("KeepPlayingPanel/ReviveByCoinBtn")) << "a revive is possible before the close shows";
    _t.Seconds(0.1);
    EXPECT_GT(close->LocalScale().x, 0.f) << c.closeStarts;
    EXPECT_EQ(_keepPlaying->GetNode().Find("Window/Content")->ActiveSelf(), c.info->isShowContent);
    _keepPlaying->Hide();
  }
}

TEST_F(FailDialogsTest, HoldingTheBackgroundMakesTheDialogSeeThrough) {
  _keepPlaying->Show(kTimeUp, kLoss, 200);
  _t.Seconds(1.2);
  const engine::Vec2 corner{20, 20};  // screen pixels, outside the window
  _t->input.PointerDown(corner);
  _t.Frames(2);
  EXPECT_TRUE(_keepPlaying->IsSeeThrough());
  _t->input.PointerUp(corner);
  // The release is noticed in the next frame; the dialog turns solid again and must not have
  // closed.
  _t.Frames(1);
  EXPECT_FALSE(_keepPlaying->IsSeeThrough());
  EXPECT_TRUE(_keepPlaying->IsOpen());
}

// The road of giving up as the in-game screen connects it: keep playing -> close -> level failed
// -> restart, which checks the lives and, with none left, opens the out-of-lives dialog.
TEST_F(FailDialogsTest, GiveUpLeadsToTheFailScreenAndARestartThroughTheLivesCheck) {
  _keepPlaying->SetGiveUpCallback([this] { _levelFailed->Show(kLoss, game::LevelFailReason::TimeUp); });
  // The lives check belongs to this callback and not to the fail screen, which merely reports the
  // tap.
  _levelFailed->SetRestartCallback([this] {
    _reports.push_back("restart");
    if (!HealthManager::Instance()->HaveHealth()) _outOfLives->Show(250);
  });
  // The dialog takes the coins, while the lives are filled here; a screen that sets no such
  // callback would have to refill them elsewhere.
  _outOfLives->SetAddLifeByCurrencyCallback([this] {
    HealthManager::Instance()->FillHealth();
    _reports.push_back("lives refilled");
  });
  SpendAllLives();
  // Enough for one refill at 250, which leaves the 50 checked at the end.
  SetCoins(300);

  _keepPlaying->Show(kTimeUp, kLoss, 200);
  _t.Seconds(1);
  Press("KeepPlayingPanel/CloseBtn");
  // Checked without running time on: the tap has closed the first dialog and opened the next.
  EXPECT_EQ(OpenPanels::Names(*_t), std::vector<std::string>{"LevelFailedPanel"});
  auto items =
      _levelFailed->GetNode().Find("Window/Content/FailLoseItemBar")->GetComponent<FailLoseItemBar>()->ShownItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1]->Info(), (FailLoseItemInfo{FailLoseItemType::Star, 9}));
  _t.Seconds(1.2);
  Press("LevelFailedPanel/RestartBtn");
  EXPECT_EQ(OpenPanels::Names(*_t), std::vector<std::string>{"OutOfLivesPanel"});
  _t.Seconds(0.5);
  Press("OutOfLivesPanel/BuyHealthBtn");
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(HealthManager::Instance()->HealthValue(), 5);
  EXPECT_EQ(_reports, (std::vector<std::string>{"restart", "lives refilled"}));
  EXPECT_TRUE(OpenPanels::Names(*_t).empty());
}

TEST_F(FailDialogsTest, OutOfLivesShortOfCoinsSpendsNothing) {
  int shopOpened = 0;
  _outOfLives->SetCurrencyNotEnoughCallback([&] { ++shopOpened; });
  _outOfLives->SetAddLifeByCurrencyCallback([this] { _reports.push_back("refilled"); });
  SpendAllLives();
  // One coin below the price of 250, the closest case that must still be refused.
  SetCoins(249);
  _outOfLives->Show(250);
  _t.Seconds(0.5);
  Press("OutOfLivesPanel/BuyHealthBtn");
  EXPECT_EQ(Coins(), 249);
  EXPECT_EQ(shopOpened, 1);
  EXPECT_TRUE(_reports.empty());
  EXPECT_TRUE(_outOfLives->IsOpen());
}

TEST_F(FailDialogsTest, OutOfLivesShowsTheCountAndTheCountdownEveryFrame) {
  SpendAllLives();
  _outOfLives->Show(250);
  _t.Frames(1);
  // Looks the text up again at each call, so it reads what is shown at that moment.
  const auto text = [this](const char* path) {
    return _outOfLives->GetNode().Find(path)->GetComponent<engine::Text>()->text;
  };
  EXPECT_EQ(text("Window/Heart/LivesText"), "0");
  EXPECT_EQ(text("Window/NextLifeText"), "Next life in 30:00");
  // 61 seconds cross a minute boundary: 30:00 is 1800 s, 1739 s remain, and that reads 28:59.
  AdvanceClock(61);
  HealthManager::Instance()->CheckHealthData();
  _t.Frames(1);
  EXPECT_EQ(text("Window/NextLifeText"), "Next life in 28:59");
}

TEST_F(FailDialogsTest, GiveUpConfirmRunsItsActionOnlyOnGiveUp) {
  int gaveUp = 0;
  // The cast is unchecked and holds only while the test engine runs with the headless audio, which
  // keeps a list of played clips.
  auto& audio = static_cast<engine::HeadlessAudio&>(_t->Audio());
  _giveUp->Show(kLoss, [&] { ++gaveUp; });
  _t.Seconds(0.4);
  // Closing drops the action passed to Show, so the count stays at 0.
  Press("GiveUpConfirmPanel/CloseBtn");
  EXPECT_EQ(gaveUp, 0);
  EXPECT_FALSE(_giveUp->IsOpen());
  _giveUp->Show({{FailLoseItemType::Life, 1}}, [&] { ++gaveUp; });
  _t.Seconds(0.4);
  auto* bar = _giveUp->GetNode().Find("Window/FailLoseItemBar")->GetComponent<FailLoseItemBar>();
  EXPECT_TRUE(bar->ShowsOneLifeContent()) << "a single life shows the fixed lose-one-life content";
  EXPECT_TRUE(bar->ShownItems().empty());
  // Forgets the sounds of the earlier taps, so that the click found below comes from this last
  // showing.
  audio.ClearPlayed();
  std::string soundBeforeAction;
  // Shown again while still open. The new action replaces the previous one: a single tap raises
  // the count to 1, not 2.
  _giveUp->Show({{FailLoseItemType::Life, 1}}, [&] {
    ++gaveUp;
    // Reads the last sound from inside the action, which proves that the click was played before
    // it. The check for an empty list is needed because back() on one is undefined.
    soundBeforeAction = audio.Played().empty() ? "" : audio.Played().back().clipName;
  });
  _t.Seconds(0.4);
  Press("GiveUpConfirmPanel/GiveUpBtn");
  EXPECT_EQ(gaveUp, 1);
  EXPECT_EQ(soundBeforeAction, "ButtonClick") << "every button clicks first";
  EXPECT_FALSE(_giveUp->IsOpen());
}

// The fail screen says why the level was lost, and lists only what was lost: no "-0" stars.
TEST_F(FailDialogsTest, TheFailScreenSaysWhyAndListsOnlyWhatWasLost) {
  // Entries with amount 0 are dropped before the bar chooses its look. Life 1 with Star 0
  // therefore leaves a single life, shown as the one-life content with no listed items, and the
  // last case shows that the order of the entries does not matter.
  const struct {
    game::LevelFailReason reason;
    std::vector<FailLoseItemInfo> loss;
    const char* why;  // "" for no reason line
    size_t items;     // 0: the one-life content instead of a list
  } cases[] = {
      {game::LevelFailReason::TimeUp, kLoss, "The time ran out.", 2},
      {game::LevelFailReason::OutOfSpace, {{FailLoseItemType::Life, 1}, {FailLoseItemType::Star, 0}},
       "No shelf could take another item.", 0},
      {game::LevelFailReason::None, {{FailLoseItemType::Star, 0}, {FailLoseItemType::Life, 1}}, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    _levelFailed->Show(c.loss, c.reason);
    _t.Seconds(1.4);
    // The text node is expected to be found even when no reason is shown, as it is then inactive
    // rather than removed.
    const engine::Node* why = _levelFailed->GetNode().Find("Window/Reason/ReasonText");
    ASSERT_NE(why, nullptr);
    // Looks at the whole chain of parents, so it holds whether the text itself or the box around
    // it is switched off.
    EXPECT_EQ(why->ActiveInHierarchy(), *c.why != '\0');
    if (*c.why != '\0') {
      EXPECT_EQ(why->GetComponent<engine::Text>()->text, c.why);
    }
    const auto* bar = _levelFailed->GetNode().Find("Window/Content/FailLoseItemBar")->GetComponent<FailLoseItemBar>();
    EXPECT_EQ(bar->ShownItems().size(), c.items);
    EXPECT_EQ(bar->ShowsOneLifeContent(), c.items == 0);
    _levelFailed->Hide();
  }
}

TEST_F(FailDialogsTest, TheLevelFailedScreenReportsRestartAndClose) {
  std::vector<std::string> order;
  // Each callback notes whether the dialog is still open when it runs. Restart is reported before
  // the dialog closes, close after it, and code in these callbacks can depend on that difference.
  _levelFailed->SetRestartCallback([&] { order.push_back(_levelFailed->IsOpen() ? "restart while open" : "restart"); });
  _levelFailed->SetCloseCallback([&] { order.push_back(_levelFailed->IsOpen() ? "close while open" : "close"); });
  _levelFailed->Show(kLoss, game::LevelFailReason::None);
  _t.Seconds(1.4);
  EXPECT_EQ(OpenPanels::PressableButtons(*_t),
            (std::vector<std::string>{"LevelFailedPanel/CloseBtn", "LevelFailedPanel/RestartBtn"}));
  Press("LevelFailedPanel/RestartBtn");
  // The restart tap closed the dialog, so it is shown anew to try the other button.
  _levelFailed->Show(kLoss, game::LevelFailReason::None);
  _t.Seconds(1.4);
  Press("LevelFailedPanel/CloseBtn");
  EXPECT_EQ(order, (std::vector<std::string>{"restart while open", "close"}));
}

}  // namespace
