// The top-bar counters follow the economy's notifications.
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "dialogs/OutOfLivesPanel.h"
#include "economy/CoinManager.h"
#include "economy/HealthManager.h"
#include "economy/StarDataManager.h"
#include "economy/StarManager.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "ui/CoinBar.h"
#include "ui/HealthBar.h"
#include "ui/StarBar.h"

using namespace game;

namespace {

using CounterBarsTest = PanelFixture;

// Creates the lives, coin and star bars on the fixture's canvas, changes the economy through its
// managers and reads the texts back. The countdown is read after a clock step, a call to
// CheckHealthData and one frame, while the coin and star values are expected to change within the
// call that adds to them.
TEST_F(CounterBarsTest, TheLivesCountdownReadsFullThenTheTimeToTheNextLife) {
  HealthBar* bar = HealthBar::Create(_canvas, {0, 0});
  _t.Frames(1);
  EXPECT_EQ(bar->CountText()->text, "5");
  EXPECT_EQ(bar->CountdownText()->text, "FULL");
  HealthManager::Instance()->SpendHealth();
  _t.Frames(1);
  EXPECT_EQ(bar->CountText()->text, "4");
  EXPECT_EQ(bar->CountdownText()->text, "30:00");
  // Redrawn in the frame its second changes.
  AdvanceClock(1);
  HealthManager::Instance()->CheckHealthData();
  _t.Frames(1);
  EXPECT_EQ(bar->CountdownText()->text, "29:59");
}

// The out-of-lives dialog and the top bar never disagree by a second, also while a dialog holds
// game time still.
TEST_F(CounterBarsTest, TheTopBarAndTheOutOfLivesDialogShowTheSameCountdownInEveryFrame) {
  HealthBar* bar = HealthBar::Create(_canvas, {0, 0});
  // Five spends empty the full count of 5, the state in which the dialog is shown.
  for (int i = 0; i < 5; ++i) HealthManager::Instance()->SpendHealth();
  auto* dialog = Make<OutOfLivesPanel>(OutOfLivesPanel::PREFAB);
  ASSERT_NE(dialog, nullptr);
  dialog->Show(250);
  // Game time stands still from here on, so both countdowns must follow the clock that
  // AdvanceClock moves.
  _t->time.timeScale = 0;
  const engine::Text* next = dialog->GetNode().Find("Window/NextLifeText")->GetComponent<engine::Text>();
  for (int frame = 0; frame < 200; ++frame) {
    // True for frames 3, 10, 17 and so on up to 199, which makes 29 one-second steps: 30:00 ends
    // at 29:31.
    if (frame % 7 == 3) {
      AdvanceClock(1);
      HealthManager::Instance()->CheckHealthData();
    }
    _t.Frames(1);
    const std::string shown = bar->CountdownText()->text;
    // Without this check a shorter dialog text would make the unsigned subtraction below wrap
    // around and substr throw.
    ASSERT_GE(next->text.size(), shown.size());
    // The dialog puts words before its time, so just the tail of its text is compared with the
    // bar.
    ASSERT_EQ(next->text.substr(next->text.size() - shown.size()), shown) << "frame " << frame;
  }
  EXPECT_EQ(bar->CountdownText()->text, "29:31");
}

TEST_F(CounterBarsTest, UnlimitedLivesHideTheCountAndShowTheirTime) {
  HealthBar* bar = HealthBar::Create(_canvas, {0, 0});
  HealthManager::Instance()->AddInfinityHealthRemainingTime(3600);
  _t.Frames(1);
  EXPECT_TRUE(bar->ShowsUnlimited());
  EXPECT_FALSE(bar->CountText()->GetNode().ActiveSelf());
  EXPECT_EQ(bar->CountdownText()->text, HealthManager::Instance()->GetInfinityHealthRemainingTimeShowText());
  // Two empty texts would also pass the comparison above.
  EXPECT_FALSE(bar->CountdownText()->text.empty());
}

TEST_F(CounterBarsTest, TheCoinBarFollowsTheCoinNotification) {
  SetCoins(40);
  CoinBar* bar = CoinBar::Create(_canvas, {0, 0});
  int adds = 0;
  bar->SetAddCallback([&] { ++adds; });
  _t.Frames(1);
  EXPECT_EQ(bar->ValueText()->text, "40");
  CoinManager::Instance()->AddCoin(25, false);
  EXPECT_EQ(bar->ValueText()->text, "65");
  // The balance is now 75, but without a notification the bar keeps showing 65.
  CoinManager::Instance()->AddCoin(10, false, false);
  EXPECT_EQ(bar->ValueText()->text, "65") << "a silent add waits for its notification";
  ASSERT_TRUE(OpenPanels::CanPress(*_t, *bar->GetNode().Find("AddBtn")->GetComponent<engine::Button>()));
  // Turns the button's own origin into screen coordinates, which is what the pointer input takes.
  const engine::Vec2 at =
      _canvas->GetComponent<engine::Canvas>()->NodeToScreen(*bar->GetNode().Find("AddBtn")).Apply({0, 0});
  _t->input.PointerDown(at);
  _t->input.PointerUp(at);
  _t.Frames(2);
  EXPECT_EQ(adds, 1);
}

TEST_F(CounterBarsTest, ANegativeSavedStarCountIsShownAndStoredAsZero) {
  // Stored before the bar is created, so the bar meets the negative value at its start. It is
  // reset to 0 in storage as well, which is why adding 7 gives 7 and not 4.
  StarDataManager::SetStar(-3);
  StarBar* bar = StarBar::Create(_canvas, {0, 0});
  EXPECT_EQ(bar->ValueText()->text, "0");
  EXPECT_EQ(StarDataManager::GetStar(), 0);
  StarManager::Instance()->AddStar(7);
  EXPECT_EQ(bar->ValueText()->text, "7");
}

}  // namespace
