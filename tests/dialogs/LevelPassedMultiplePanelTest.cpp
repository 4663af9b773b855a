// The level-passed screen, driven by taps: the multiplier, the reveal, the one collection.
#include <gtest/gtest.h>

#include <vector>

#include "PanelFixture.h"
#include "common/CollectCurrencyShower.h"
#include "dialogs/LevelPassedMultiplePanel.h"
#include "dialogs/MultipleBar.h"
#include "economy/CoinEvents.h"
#include "economy/CoinManager.h"
#include "economy/StarManager.h"
#include "engine/Text.h"
#include "support/EventRecorder.h"
#include "ui/BaseToastView.h"
#include "ui/GlobalToastManager.h"

using namespace game;

namespace {

constexpr const char* kSingle = "LevelPassedMultiplePanel/SingleCollectBtn";
constexpr const char* kMultiple = "LevelPassedMultiplePanel/MultipleCollectBtn";
constexpr const char* kHome = "LevelPassedMultiplePanel/HomeBtn";

class LevelPassedMultiplePanelTest : public PanelFixture {
 protected:
  LevelPassedMultiplePanelTest() {
    _panel = Make<LevelPassedMultiplePanel>(LevelPassedMultiplePanel::PREFAB);
    _panel->SetNextLevelCallback([this] { _reports.push_back("next"); });
    _panel->SetHomeCallback([this] { _reports.push_back("home"); });
    SetCoins(100);
    _t.Frames(1);  // the coin manager starts, announcing its balance, long before a pass
  }
  // As the in-game screen opens it after a pass, which has saved the level's coins and stars.
  void ShowPass(int level, int stars) {
    CoinManager::Instance()->AddCoin(10, false, false);
    if (stars > 0) StarManager::Instance()->AddStar(stars);
    _panel->Show(level, CurrencyType::Coin, 10, 0, std::nullopt, stars, level > 3);
    _t.Frames(1);
  }
  int Stars() { return StarManager::Instance()->GetStar(); }

  LevelPassedMultiplePanel* _panel = nullptr;
  std::vector<std::string> _reports;
};

TEST(MultipleBarTest, TheValueAtEachPositionUsesStrictBoundaries) {
  const MultipleBarMarkers m;  // five 45, four 125, three 200
  struct Case {
    float x;
    int value;
    int index;
  };
  const Case cases[] = {
      {0, 5, 3},    {44.9f, 5, 3},  {45, 4, 4},  {-45, 4, 2},  {-44.9f, 5, 3},  {124.9f, 4, 4},   {125, 3, 5},
      {-125, 3, 1}, {199.9f, 3, 5}, {200, 2, 6}, {-200, 2, 0}, {-199.9f, 3, 1}, {m.rightX, 2, 6}, {-m.rightX, 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MultipleBar::MultipleAt(c.x, m), c.value) << "x = " << c.x;
    EXPECT_EQ(MultipleBar::SlotIndexAt(c.x, m), c.index) << "x = " << c.x;
  }
}

TEST_F(LevelPassedMultiplePanelTest, StoppingThePointerKeepsTheValueUnderIt) {
  // The sweep: 0 -> -rightX in 0.4 s, -> +rightX in 0.8 s, -> 0 in 0.4 s. A press at a moment of
  // the sweep stops it there; frames are 1/64 s, so the moments are exact.
  struct Case {
    double at;  // seconds after Show
    int value;
    int index;
  };
  const Case cases[] = {{2.0, 2, 0}, {2.3125, 4, 2}, {2.5, 4, 4}, {2.8, 2, 6}, {3.2, 5, 3}};
  for (const Case& c : cases) {
    ShowPass(12, 0);
    _t.Seconds(c.at - 1.0 / 64 - 2.0 / 64);  // the press lands two frames after it is queued
    Press(kSingle);
    const float x = _panel->Bar()->PointerX();
    EXPECT_FALSE(_panel->Bar()->IsPointerRunning());
    EXPECT_EQ(_panel->Bar()->CurrentMultipleValue(), MultipleBar::MultipleAt(x, _panel->Bar()->Markers())) << c.at;
    EXPECT_EQ(_panel->Bar()->CurrentMultipleValue(), c.value) << "at " << c.at << " x " << x;
    EXPECT_EQ(_panel->Bar()->CurrentPointItemIndex(), c.index) << "at " << c.at;
    // The video offer names the multiplied reward and its multiplier.
    const engine::Node& offer = *_panel->GetNode().Find("Window/MultipleCollectBtn");
    EXPECT_EQ(offer.Find("Label")->GetComponent<engine::Text>()->text, std::to_string(10 * c.value));
    EXPECT_EQ(offer.Find("MultipleBadge/MultipleLabel")->GetComponent<engine::Text>()->text,
              "x" + std::to_string(c.value));
    _t.Seconds(2);
  }
}

// The single collect shows what the pass saved and adds nothing to it.
TEST_F(LevelPassedMultiplePanelTest, CollectingOnceAddsNothingToWhatThePassSaved) {
  const int stars = Stars();
  ShowPass(12, 7);
  EXPECT_EQ(_panel->GetNode().Find("CoinBar/Value")->GetComponent<engine::Text>()->text, "100")
      << "the counter shows the coins from before the pass until the collected ones land";
  _t.Seconds(1.85);
  Press(kSingle);
  EXPECT_EQ(Coins(), 110);
  EXPECT_EQ(Stars(), stars + 7);
  EXPECT_TRUE(_panel->IsCollecting());
  // A second press during the wait pays nothing and reports nothing more.
  EXPECT_FALSE(OpenPanels::Press(*_t, kHome));
  EXPECT_TRUE(OpenPanels::PressableButtons(*_t).empty());
  _t.Seconds(LevelPassedMultiplePanel::CLOSE_DELAY - 0.1);
  EXPECT_TRUE(_reports.empty());
  _t.Seconds(0.15);
  EXPECT_EQ(_reports, (std::vector<std::string>{"next"}));
  EXPECT_EQ(Coins(), 110);
  EXPECT_EQ(Stars(), stars + 7);
  EXPECT_FALSE(_panel->IsOpen());
}

TEST_F(LevelPassedMultiplePanelTest, HomeKeepsTheSingleRewardAndGoesHome) {
  ShowPass(12, 0);
  _t.Frames(2);
  ASSERT_TRUE(CanPress(kHome));  // at once, before the reveal is over
  const int stars = Stars();
  Press(kHome);
  EXPECT_EQ(Coins(), 110);
  EXPECT_EQ(Stars(), stars);  // no stars on a pass without stars
  EXPECT_FALSE(_panel->GetNode().Find("Window/StarLine")->ActiveSelf());
  EXPECT_FALSE(_panel->GetNode().Find("StarBar")->ActiveSelf());
  _t.Seconds(1.6);
  EXPECT_EQ(_reports, (std::vector<std::string>{"home"}));
}

TEST_F(LevelPassedMultiplePanelTest, TheCollectButtonsWaitForTheReveal) {
  struct Case {
    int level;
    double usableAfter;
    std::vector<std::string> buttons;  // pressable once revealed
  };
  const Case cases[] = {
      {3, 0.61, {kSingle, kHome}},
      {4, 1.81, {kMultiple, kSingle, kHome}},
  };
  for (const Case& c : cases) {
    ShowPass(c.level, 0);
    _t.Seconds(c.usableAfter - 1.0 / 64 - 0.03);
    EXPECT_EQ(OpenPanels::PressableButtons(*_t), std::vector<std::string>{kHome}) << "level " << c.level;
    _t.Seconds(0.06);
    EXPECT_EQ(OpenPanels::PressableButtons(*_t), c.buttons) << "level " << c.level;
    Press(kSingle);
    EXPECT_EQ(Coins(), 110) << "levels 1 to 3 keep the single reward only";
    _t.Seconds(2);
    SetCoins(100);
  }
}

TEST_F(LevelPassedMultiplePanelTest, WithoutAVideoTheMultiplierOfferShowsTheToastAndKeepsRunning) {
  ShowPass(12, 0);
  _t.Seconds(1.9);
  Press(kMultiple);
  ASSERT_NE(GlobalToastManager::Instance()->View(), nullptr);
  EXPECT_EQ(GlobalToastManager::Instance()->View()->Content(), "No Ads available.");
  EXPECT_TRUE(_panel->Bar()->IsPointerRunning());
  EXPECT_FALSE(_panel->IsCollecting());
  EXPECT_EQ(Coins(), 110);
  _t.Seconds(1);
  EXPECT_TRUE(_reports.empty());
  EXPECT_TRUE(CanPress(kSingle));
}

TEST_F(LevelPassedMultiplePanelTest, TwelveCoinsFlyToTheCoinBarWhichRefreshesWhenTheyArrive) {
  ShowPass(12, 0);
  _t.Seconds(1.9);
  testing_support::EventRecorder<int> coinEvents(CoinEvents::Instance().CoinChanged);
  Press(kSingle);
  CollectCurrencyShower* shower = CollectCurrencyShower::Instance();
  EXPECT_TRUE(shower->IsPlaying());
  EXPECT_EQ(shower->PooledCount(), 12u);
  EXPECT_TRUE(coinEvents.calls.empty()) << "the coins are added silently until the flight lands";
  _t.Seconds(1.4);
  EXPECT_FALSE(shower->IsPlaying());
  EXPECT_EQ(coinEvents.calls, (std::vector<std::tuple<int>>{{110}}));
}

TEST_F(LevelPassedMultiplePanelTest, HidingStopsTheRevealAndTheSweep) {
  ShowPass(12, 0);
  _t.Seconds(0.5);
  _panel->Hide();
  EXPECT_FALSE(_panel->Bar()->IsPointerRunning());
  _t.Seconds(2);
  EXPECT_TRUE(_reports.empty());
  EXPECT_EQ(Coins(), 110) << "the pass's coins stay";
}

}  // namespace
