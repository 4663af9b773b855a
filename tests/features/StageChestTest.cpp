// The stage chests and the piggy bank at home: thresholds at their edges, opening records the
// chest at once, two different rewards drawn from the pool, taking them once (doubled copies
// leave the pool as authored), the daily reset of the chest video count, and breaking the bank.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dialogs/FeaturePrefabs.h"
#include "dialogs/PiggyBankPanel.h"
#include "dialogs/UnlockChestRewardPanel.h"
#include "economy/CoinEvents.h"
#include "economy/CoinManager.h"
#include "economy/StarManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "features/HomeRewardGrant.h"
#include "features/StageChestDataManager.h"
#include "features/StageChestHelper.h"
#include "features/StageChestManager.h"
#include "home/PiggyBankHomeBtn.h"
#include "home/StageChestBar.h"
#include "play/FlowPrefabs.h"
#include "powerups/FunctionManager.h"
#include "support/TestEngine.h"
#include "ui/OpenPanels.h"
#include "ui/ScreenButtons.h"

using namespace game;

namespace {

class StageChestTest : public ::testing::Test {
 protected:
  StageChestTest() {
    auto clock = std::make_unique<engine::ManualWallClock>(int64_t{1'750'000'000} * 1000);
    _clock = clock.get();
    _t->SetWallClock(std::move(clock));
    FlowPrefabs::Register(*_t);
    FeaturePrefabs::Register(*_t);
    _canvas = _t->world.CreateNode("Canvas");
    _canvas->AddComponent<engine::Canvas>(0);
    _canvas->AddComponent<ScreenButtons>("Home");
  }
  StageChestBar* MakeBar(StageChestType type) {
    StageChestBar* bar = StageChestBar::Create(_canvas, type, {0, 0});
    bar->SetRewardMultiple(2, -1);
    bar->SetRewardCallback(
        [](const std::vector<RewardInfo>& r) { HomeRewardGrant::GrantAll(r, RewardSource::StageChest); });
    _t.Frames(1);
    bar->UpdateProgress();
    return bar;
  }
  std::string Progress(StageChestBar* bar) {
    return bar->GetNode().Find("ProgressText")->GetComponent<engine::Text>()->text;
  }
  bool IsOpen(const char* panel) {
    for (const std::string& name : OpenPanels::Names(*_t))
      if (name == panel) return true;
    return false;
  }
  // Dialogs pop in: the tap comes once they stand still.
  void Press(const char* path) {
    _t.Seconds(0.5);
    ASSERT_TRUE(OpenPanels::Press(*_t, path)) << path;
    _t.Frames(2);
  }
  void SetPool(std::vector<StageChestReward> pool) {
    StageChestSettings settings;
    settings.rewards = std::move(pool);
    StageChestManager::Instance()->SetSettings(settings);
  }

  testing_support::TestEngine _t;
  engine::ManualWallClock* _clock = nullptr;
  engine::Node* _canvas = nullptr;
};

TEST_F(StageChestTest, TheLevelChestOpensEveryFiveLevelsAndCatchesUpWhenBehind) {
  struct Case {
    int last, threshold;
  };
  // A saved level at the top of the range keeps the chest shut instead of wrapping below zero.
  constexpr int kTop = 2147483645;  // the largest multiple of 5 an int holds
  for (const Case& c : {Case{0, 5}, Case{3, 5}, Case{5, 10}, Case{7, 5}, Case{10, 15}, Case{kTop, 2147483647}}) {
    _t->prefs.SetInt("LevelChestLastGetLevel", c.last);
    EXPECT_EQ(StageChestManager::Instance()->GetChestCondition(StageChestType::Level), c.threshold) << c.last;
  }
  _t->prefs.SetInt("LevelChestLastGetLevel", 0);
  _t->prefs.SetInt("Level", 1);
  StageChestBar* bar = MakeBar(StageChestType::Level);
  EXPECT_EQ(Progress(bar), "1/5");
  EXPECT_FALSE(OpenPanels::Press(*_t, "Home/LevelChestBtn")) << "locked below the threshold";

  // Level 17 with the chest last opened at 5: 10 and then 15 are both reached.
  _t->prefs.SetInt("Level", 17);
  _t->prefs.SetInt("LevelChestLastGetLevel", 5);
  bar->UpdateProgress();
  EXPECT_EQ(Progress(bar), "10/10") << "a reached threshold reads full";
  EXPECT_TRUE(engine::CurrentLog().Contains("当前类型Level， 17/10"));
  Press("Home/LevelChestBtn");
  EXPECT_TRUE(IsOpen("UnlockChestRewardPanel"));
  EXPECT_EQ(_t->prefs.GetInt("LevelChestLastGetLevel"), 10) << "recorded at the opening, before any take";
  Press("UnlockChestRewardPanel/CloseBtn");  // takes the rewards as drawn
  _t.Frames(2);
  EXPECT_FALSE(IsOpen("UnlockChestRewardPanel"));
  EXPECT_EQ(Progress(bar), "15/15");
  Press("Home/LevelChestBtn");
  Press("UnlockChestRewardPanel/CloseBtn");
  _t.Frames(2);
  EXPECT_EQ(Progress(bar), "17/20");
}

TEST_F(StageChestTest, TheStarChestSpendsItsThreshold) {
  for (const auto& [stars, left] : {std::pair{620, 120}, std::pair{500, 0}}) {
    _t->prefs.SetInt("Star", stars);
    ASSERT_TRUE(StageChestHelper::CanOpenChest(StageChestType::Star));
    StageChestHelper::OpenChest(StageChestType::Star, {});
    EXPECT_EQ(StarManager::Instance()->GetStar(), left);
  }
  _t->prefs.SetInt("Star", 499);
  EXPECT_FALSE(StageChestHelper::CanOpenChest(StageChestType::Star));
}

TEST_F(StageChestTest, AChestHoldsTwoDifferentPoolEntries) {
  StageChestManager* chests = StageChestManager::Instance();
  ASSERT_TRUE(chests->IsLoaded());
  for (int draw = 0; draw < 20; ++draw) {
    const auto rewards = chests->GetChestRewardListByRandom();
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->size(), 2u);
    EXPECT_FALSE((*rewards)[0].Type() == (*rewards)[1].Type() &&
                 (*rewards)[0].RewardCount() == (*rewards)[1].RewardCount());
  }
  SetPool({{RewardType::Coin, 30}});
  EXPECT_TRUE(chests->GetChestRewardListByRandom()->empty()) << "a pool of one";
  chests->SetSettings(std::nullopt);
  EXPECT_FALSE(chests->GetChestRewardListByRandom()) << "no record";
}

// A doubled take of 30 coins and 2 smashes grants 60 and 4, once, however often it is pressed;
// the next chest shows the authored counts again.
TEST_F(StageChestTest, TakingPaysOnceAndDoublingLeavesThePoolAsAuthored) {
  SetPool({{RewardType::Coin, 30}, {RewardType::Smash, 2}});
  _t->prefs.SetInt("Star", 1000);
  MakeBar(StageChestType::Star);
  const int smash = FunctionManager::Instance()->GetFunctionAmount(FunctionType::Smash);
  Press("Home/StarChestBtn");
  _t.Seconds(1.2);  // the chest opens and the rewards rise
  // The two rewards stand 100 units left and right of the chest and 200 above it, with their counts.
  const engine::Node* rewards = _t->world.FindObjectOfType<UnlockChestRewardPanel>()->GetNode().Find("Window/Rewards");
  std::vector<std::string> counts;
  for (int k = 0; k < 2; ++k) {
    const engine::Node* item = rewards->Find("Reward" + std::to_string(k));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->LocalPosition(), (engine::Vec3{k == 0 ? -100.0f : 100.0f, 200, 0}));
    counts.push_back(item->Find("CountText")->GetComponent<engine::Text>()->text);
  }
  std::sort(counts.begin(), counts.end());
  EXPECT_EQ(counts, (std::vector<std::string>{"2", "30"}));
  ASSERT_TRUE(OpenPanels::Press(*_t, "UnlockChestRewardPanel/TakeBtn"));
  OpenPanels::Press(*_t, "UnlockChestRewardPanel/TakeBtn");  // a second tap as it closes
  _t.Frames(4);
  EXPECT_EQ(CoinManager::Instance()->GetCoin(), 30);
  EXPECT_EQ(FunctionManager::Instance()->GetFunctionAmount(FunctionType::Smash), smash + 2);
  EXPECT_FALSE(IsOpen("UnlockChestRewardPanel"));
  EXPECT_EQ(StarManager::Instance()->GetStar(), 500);
  // The doubled copies never reach the pool.
  const auto next = StageChestManager::Instance()->GetChestRewardListByRandom();
  for (const RewardInfo& reward : *next) EXPECT_EQ(reward.RewardCount(), reward.Type() == RewardType::Coin ? 30 : 2);
}

// The rewards wait as pending from the opening: a doubled take pays nothing before its video,
// and closing the dialog takes them as drawn, once.
TEST_F(StageChestTest, ClosingTakesThePendingRewardsAndADoubledTakeWaitsForItsVideo) {
  SetPool({{RewardType::Coin, 30}, {RewardType::Smash, 2}});
  _t->prefs.SetInt("Star", 500);
  MakeBar(StageChestType::Star);
  const int smash = FunctionManager::Instance()->GetFunctionAmount(FunctionType::Smash);
  Press("Home/StarChestBtn");
  EXPECT_EQ(StarManager::Instance()->GetStar(), 0);
  EXPECT_EQ(StageChestHelper::PendingRewards().size(), 2u) << "kept with the opening";
  _t.Seconds(1.2);
  OpenPanels::Press(*_t, "UnlockChestRewardPanel/DoubleTakeBtn");
  _t.Frames(4);
  EXPECT_EQ(CoinManager::Instance()->GetCoin(), 0) << "nothing before the video has been watched";
  EXPECT_EQ(StageChestHelper::PendingRewards().size(), 2u);
  ASSERT_TRUE(OpenPanels::Press(*_t, "UnlockChestRewardPanel/CloseBtn"));
  _t.Frames(4);
  EXPECT_FALSE(IsOpen("UnlockChestRewardPanel"));
  EXPECT_EQ(CoinManager::Instance()->GetCoin(), 30);
  EXPECT_EQ(FunctionManager::Instance()->GetFunctionAmount(FunctionType::Smash), smash + 2);
  EXPECT_TRUE(StageChestHelper::PendingRewards().empty());
  EXPECT_FALSE(StageChestHelper::TakePendingRewards({{RewardType::Coin, 30}}, [](const std::vector<RewardInfo>&) {
    ADD_FAILURE() << "paid twice";
  }));
}

TEST_F(StageChestTest, TheChestVideoCountStartsAgainOnANewLocalDay) {
  StageChestHelper::CheckAndResetStageChestData(false);
  _t->prefs.SetInt("stage_chest_today_ads_count", 3);
  _clock->Advance(60 * 1000);
  StageChestHelper::CheckAndResetStageChestData(false);
  EXPECT_EQ(StageChestDataManager::GetTodayAdsCount(), 3) << "same day";
  _clock->Advance(int64_t{2} * 86400 * 1000);
  StageChestHelper::CheckAndResetStageChestData(false);
  EXPECT_EQ(StageChestDataManager::GetTodayAdsCount(), 0);
}

// The bank breaks from half full: the coins move to the player and the bank starts from 0, once.
TEST_F(StageChestTest, ThePiggyBankBreaksFromHalfFullOnce) {
  _t->prefs.SetInt("Level", 4);
  PiggyBankHomeBtn* button = PiggyBankHomeBtn::Create(_canvas, {0, 300});
  auto* panel = _t->resources.Instantiate(*_t, PiggyBankPanel::PREFAB, _canvas)->GetComponent<PiggyBankPanel>();
  _t.Frames(2);
  EXPECT_FALSE(button->Button()->GetNode().ActiveSelf()) << "hidden below the opening level 5";
  _t->prefs.SetInt("Level", 5);
  _t->prefs.SetInt("piggy_bank_coin", 299);
  button->Refresh();
  EXPECT_TRUE(button->Button()->GetNode().ActiveSelf());
  EXPECT_FALSE(button->IsWobbling());
  panel->Show();
  _t.Seconds(0.5);
  EXPECT_FALSE(OpenPanels::Press(*_t, "PiggyBankPanel/BreakBtn")) << "below half";
  _t->prefs.SetInt("piggy_bank_coin", 300);
  panel->Refresh();
  button->Refresh();
  EXPECT_TRUE(button->IsWobbling());
  CoinManager::Instance();
  _t.Frames(1);  // the new manager shows the balance once when it starts
  std::vector<int> told;
  engine::Subscription listener = CoinEvents::Instance().CoinChanged.Subscribe([&](int c) { told.push_back(c); });
  Press("PiggyBankPanel/BreakBtn");
  OpenPanels::Press(*_t, "PiggyBankPanel/BreakBtn");
  _t.Frames(2);
  listener.Reset();
  EXPECT_EQ(CoinManager::Instance()->GetCoin(), 300);
  EXPECT_EQ(told, std::vector<int>{300}) << "the counters hear of the payout once, at once";
  EXPECT_EQ(CoinManager::Instance()->GetBuyCoin(), 300) << "the payout counts as bought";
  EXPECT_EQ(CoinManager::Instance()->GetGivingCoin(), 0);
  EXPECT_EQ(_t->prefs.GetInt("piggy_bank_coin"), 0);
  EXPECT_FALSE(button->IsWobbling()) << "the button follows the emptied bank";
  EXPECT_EQ(_t->prefs.GetString("last_piggy_bank_show_time"), "1750000000");

  // The bank breaks apart on screen: two halves and a burst of coins, then an empty bank again.
  engine::Node& window = *panel->GetNode().Find("Window");
  _t.Seconds(0.4);
  EXPECT_FALSE(window.Find("Piggy")->ActiveSelf());
  EXPECT_NE(window.Find("BreakPieces/LeftHalf"), nullptr);
  EXPECT_NE(window.Find("BreakPieces/RightHalf"), nullptr);
  EXPECT_NE(window.Find("BreakPieces/Coin0"), nullptr);
  _t.Seconds(1.5);
  EXPECT_TRUE(window.Find("Piggy")->ActiveSelf());
  EXPECT_TRUE(window.Find("BreakPieces")->Children().empty());
}

}  // namespace
