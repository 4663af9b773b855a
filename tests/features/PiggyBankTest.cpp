// The piggy bank: its settings, the capped amount, and the filling on the level-passed screen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "dialogs/FeaturePrefabs.h"
#include "dialogs/LevelPassedMultiplePanel.h"
#include "dialogs/PiggyBankBar.h"
#include "engine/Canvas.h"
#include "engine/Text.h"
#include "features/PiggyBankDataManager.h"
#include "features/PiggyBankEvents.h"
#include "features/PiggyBankHelper.h"
#include "features/PiggyBankManager.h"
#include "play/FlowPrefabs.h"
#include "support/EventRecorder.h"
#include "support/TestEngine.h"

using namespace game;

namespace {

class PiggyBankTest : public ::testing::Test {
 protected:
  PiggyBankTest() {
    FlowPrefabs::Register(*_t);
    FeaturePrefabs::Register(*_t);
    _canvas = _t->world.CreateNode("Canvas");
    _canvas->AddComponent<engine::Canvas>(10);
  }
  // The pass of a level that fills the bank (the share is saved with it), then its screen.
  LevelPassedMultiplePanel* ShowPass() {
    const int taken = PiggyBankManager::Instance()->AddPassCoins();
    auto* panel = _t->resources.Instantiate(*_t, LevelPassedMultiplePanel::PREFAB, _canvas)
                      ->GetComponent<LevelPassedMultiplePanel>();
    panel->Show(12, CurrencyType::Coin, 10, 0, taken, 0, true);
    return panel;
  }
  PiggyBankBar* Bar() { return _t->world.FindByName("PiggyBankBar")->GetComponent<PiggyBankBar>(); }
  std::string Shown() { return Bar()->GetNode().Find("Amount")->GetComponent<engine::Text>()->text; }

  testing_support::TestEngine _t;
  engine::Node* _canvas = nullptr;
};

TEST_F(PiggyBankTest, TheShippedSettingsAndTheAmountCap) {
  PiggyBankManager* manager = PiggyBankManager::Instance();
  EXPECT_EQ(manager->GetOpenLevel(), 5);
  EXPECT_EQ(manager->GetAddCoinEachLevel(), 50);
  EXPECT_EQ(manager->GetMaxCoin(), 600);
  PiggyBankDataManager::SetPiggyBankCoin(580);
  // Ten portions of 5 on top of 580 would make 630. The fourth reaches 600 and the other six add
  // nothing.
  for (int i = 0; i < 10; ++i) PiggyBankHelper::AddPiggyBankCoin(5);
  EXPECT_EQ(PiggyBankDataManager::GetPiggyBankCoin(), 600) << "not 630";
  EXPECT_TRUE(PiggyBankHelper::IsPiggyBankFull());
}

TEST_F(PiggyBankTest, HalfFullOpensTheBank) {
  struct Case {
    int coins;
    bool canOpen;
  };
  // Half of the 600 capacity is 300, and exactly half is already enough.
  for (const Case& c : {Case{299, false}, Case{300, true}}) {
    PiggyBankDataManager::SetPiggyBankCoin(c.coins);
    EXPECT_EQ(PiggyBankHelper::IsPiggyBankCanOpen(), c.canOpen) << c.coins;
  }
  // The recorder starts after the amounts above were set, so the reset is the only change it can
  // hear.
  testing_support::EventRecorder<int> changes(PiggyBankEvents::Instance().PiggyBankCoinChanged);
  PiggyBankHelper::ResetPiggyBank();
  EXPECT_EQ(PiggyBankDataManager::GetPiggyBankCoin(), 0);
  EXPECT_EQ(changes.calls, (std::vector<std::tuple<int>>{{0}}));
}

TEST(PiggyBankSettingsTest, WithoutTheRecordTheDefaultsApplyAndAnOddCapacityHalvesAsAFloat) {
  testing_support::TempDir assets;
  {
    // Without any record the open level is 0, while a record that merely lacks the member gives 5
    // below. The inner scope ends this engine before the record is written and the second one
    // starts.
    testing_support::TestEngine t(7, assets.Path());
    EXPECT_EQ(PiggyBankManager::Instance()->GetOpenLevel(), 0);
    EXPECT_EQ(PiggyBankManager::Instance()->GetAddCoinEachLevel(), 50);
    EXPECT_EQ(PiggyBankManager::Instance()->GetMaxCoin(), 600);
  }
  std::filesystem::create_directories(assets.Path() / "FunctionManagementSettings");
  std::ofstream(assets.Path() / "FunctionManagementSettings/PiggyBankSettings.json") << R"({"maxCoin":601})";
  testing_support::TestEngine t(7, assets.Path());
  EXPECT_EQ(PiggyBankManager::Instance()->GetOpenLevel(), 5) << "missing members take their defaults";
  // Half of 601 is 300.5, so 300 is too little and 301 is enough. Halving as an integer would give
  // 300 and open the bank one coin early.
  PiggyBankDataManager::SetPiggyBankCoin(300);
  EXPECT_FALSE(PiggyBankHelper::IsPiggyBankCanOpen());
  PiggyBankDataManager::SetPiggyBankCoin(301);
  EXPECT_TRUE(PiggyBankHelper::IsPiggyBankCanOpen());
}

// A capacity that holds nothing would show a saved 300 as 0 and let a break wipe it for nothing;
// a negative portion would empty the bank on every pass.
TEST(PiggyBankSettingsTest, ACapacityOrPortionThatCannotWorkTakesItsDefault) {
  testing_support::TempDir assets;
  std::filesystem::create_directories(assets.Path() / "FunctionManagementSettings");
  std::ofstream(assets.Path() / "FunctionManagementSettings/PiggyBankSettings.json")
      << R"({"openLevel":3,"addCoinEachLevel":-50,"maxCoin":0})";
  testing_support::TestEngine t(7, assets.Path());
  // The defaults replace single members, not the whole record: the usable open level of 3 is kept
  // beside the two values that are replaced.
  EXPECT_EQ(PiggyBankManager::Instance()->GetOpenLevel(), 3);
  EXPECT_EQ(PiggyBankManager::Instance()->GetAddCoinEachLevel(), 50);
  EXPECT_EQ(PiggyBankManager::Instance()->GetMaxCoin(), 600);
  PiggyBankDataManager::SetPiggyBankCoin(300);
  EXPECT_EQ(PiggyBankHelper::GetPiggyBankCoin(), 300);
  EXPECT_FALSE(PiggyBankHelper::IsPiggyBankFull());
}

TEST_F(PiggyBankTest, ThePassSavesItsShareAndTenDropsShowItArriving) {
  PiggyBankDataManager::SetPiggyBankCoin(100);
  testing_support::EventRecorder<int> changes(PiggyBankEvents::Instance().PiggyBankCoinChanged);
  ShowPass();
  EXPECT_EQ(PiggyBankDataManager::GetPiggyBankCoin(), 150) << "saved with the pass";
  _t.Frames(2);
  EXPECT_TRUE(Bar()->IsShowing());
  EXPECT_EQ(Shown(), "100/600");
  // The first coin lands 0.5 s after its release and shows a tenth of the share.
  _t.Seconds(0.55);
  EXPECT_EQ(Shown(), "105/600");
  // The tenth coin leaves at 1.8 s and lands at 2.3 s; the change goes out at 1.8 + 0.2 + 1.0.
  _t.Seconds(1.9);
  EXPECT_EQ(Shown(), "150/600");
  EXPECT_EQ(PiggyBankDataManager::GetPiggyBankCoin(), 150);
  EXPECT_TRUE(changes.calls.empty());
  _t.Seconds(0.7);
  EXPECT_EQ(changes.calls, (std::vector<std::tuple<int>>{{150}}));
  EXPECT_FALSE(Bar()->IsShowing());
}

// A share that is no multiple of the ten drops keeps its remainder: the last drop shows the rest.
TEST_F(PiggyBankTest, OneCoinShortOfFullThePassFillsItAndTheLastDropShowsIt) {
  PiggyBankDataManager::SetPiggyBankCoin(599);
  testing_support::EventRecorder<int> changes(PiggyBankEvents::Instance().PiggyBankCoinChanged);
  ShowPass();
  EXPECT_EQ(PiggyBankDataManager::GetPiggyBankCoin(), 600);
  _t.Seconds(2.2);  // nine coins have landed
  EXPECT_EQ(Shown(), "599/600");
  _t.Seconds(1.0);
  EXPECT_EQ(Shown(), "600/600");
  EXPECT_EQ(PiggyBankDataManager::GetPiggyBankCoin(), 600);
  EXPECT_EQ(changes.calls, (std::vector<std::tuple<int>>{{600}}));
}

TEST_F(PiggyBankTest, AFullBankBouncesTheCoinsOffAndAddsNothing) {
  PiggyBankDataManager::SetPiggyBankCoin(600);
  testing_support::EventRecorder<int> changes(PiggyBankEvents::Instance().PiggyBankCoinChanged);
  ShowPass();
  _t.Seconds(1.0);
  EXPECT_GT(Bar()->FlyingCoins(), 0u);
  // The last coin leaves at 1.8 s; the bar hides 0.2 + 1.5 s later.
  _t.Seconds(2.4);
  EXPECT_TRUE(Bar()->IsShowing());
  _t.Seconds(0.2);
  EXPECT_FALSE(Bar()->IsShowing());
  EXPECT_EQ(PiggyBankDataManager::GetPiggyBankCoin(), 600);
  EXPECT_TRUE(changes.calls.empty());
}

TEST_F(PiggyBankTest, LeavingTheScreenEarlyKeepsTheWholeShare) {
  PiggyBankDataManager::SetPiggyBankCoin(0);
  LevelPassedMultiplePanel* panel = ShowPass();
  _t.Seconds(0.95);  // coins released at 0.01, 0.21 and 0.41 have landed
  panel->Hide();
  _t.Seconds(2);
  EXPECT_EQ(PiggyBankDataManager::GetPiggyBankCoin(), 50);
  EXPECT_EQ(Bar()->FlyingCoins(), 0u);
}

}  // namespace
