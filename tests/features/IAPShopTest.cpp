// The coin shop: the free gift once every 6 hours of wall-clock time (a clock set back gives no
// second gift), the offers shown by their amounts, and the coins that fly to the coin counter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/FeaturePrefabs.h"
#include "dialogs/IAPShopPanel.h"
#include "economy/CoinManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "engine/Text.h"
#include "features/IAPShopConstants.h"
#include "features/IAPShopDataHelper.h"
#include "features/IAPShopManager.h"
#include "play/FlowPrefabs.h"
#include "support/CommittedPrefs.h"
#include "support/TestEngine.h"
#include "ui/CoinBar.h"
#include "ui/OpenPanels.h"

using namespace game;

namespace {

constexpr int64_t kTen = 1'750'000'000;  // the gift is taken at this moment
constexpr int64_t kHours6 = 21600;

class IAPShopTest : public ::testing::Test {
 protected:
  explicit IAPShopTest(std::optional<std::string> settings = std::nullopt) {
    if (settings) {
      std::filesystem::create_directories(_assets.Path() / "FunctionManagementSettings");
      std::ofstream(_assets.Path() / "FunctionManagementSettings/IAPShopSettings.json") << *settings;
    }
    _t = std::make_unique<testing_support::TestEngine>(7, settings ? _assets.Path() : testing_support::ShippedAssets());
    auto clock = std::make_unique<engine::ManualWallClock>(kTen * 1000);
    _clock = clock.get();
    E().SetWallClock(std::move(clock));
    FlowPrefabs::Register(E());
    FeaturePrefabs::Register(E());
    engine::Node* canvas = E().world.CreateNode("Canvas");
    canvas->AddComponent<engine::Canvas>(10);
    _coinBar = CoinBar::Create(canvas, {185, 580});
    _shop = E().resources.Instantiate(E(), IAPShopPanel::PREFAB, canvas)->GetComponent<IAPShopPanel>();
    _shop->SetFlyTarget(_coinBar);
    _shop->SetTakeCoinCallback([](int coins) { CoinManager::Instance()->AddCoin(coins, false, false); });
  }
  engine::Engine& E() { return _t->engine; }
  void SetClock(int64_t seconds) { _clock->Set(seconds * 1000); }
  std::string FreeLabel() { return TextAt("Window/FreeCoin/FreeCoinBtn/Label"); }
  std::string TextAt(const char* path) { return _shop->GetNode().Find(path)->GetComponent<engine::Text>()->text; }
  bool RowShown(const char* row) { return _shop->GetNode().Find(std::string("Window/") + row)->ActiveSelf(); }
  // The dialog pops in: the tap comes once it stands still.
  void Press(const char* path) {
    _t->Seconds(0.5);
    ASSERT_TRUE(OpenPanels::Press(E(), path)) << path;
    _t->Frames(2);
  }

  testing_support::TempDir _assets;
  std::unique_ptr<testing_support::TestEngine> _t;
  engine::ManualWallClock* _clock = nullptr;
  CoinBar* _coinBar = nullptr;
  IAPShopPanel* _shop = nullptr;
};

TEST_F(IAPShopTest, TheGiftOpensSixHoursAfterTheLastOneWhicheverWayTheClockJumps) {
  EXPECT_TRUE(IAPShopDataHelper::IsCanGetFreeCoin());  // never taken
  IAPShopDataHelper::GetFreeCoin();
  struct Case {
    int64_t now;
    bool can;
    const char* left;
  };
  const Case cases[] = {
      {kTen, false, "06:00:00"},
      {kTen + kHours6 - 1, false, "00:00:01"},
      {kTen - 3600, false, "06:00:00"},          // set back an hour
      {kTen - 10 * kHours6, false, "06:00:00"},  // set far back: still no second gift
      {kTen + kHours6, true, "00:00:00"},
      {kTen + 5 * kHours6, true, "00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now - kTen);
    SetClock(c.now);
    EXPECT_EQ(IAPShopDataHelper::IsCanGetFreeCoin(), c.can);
    EXPECT_EQ(IAPShopDataHelper::GetGetCoinRemainingTimeShow(), c.left);
  }
}

TEST_F(IAPShopTest, TakingTheGiftPaysOnceAndTheCoinsFlyToTheCounter) {
  _shop->Show();
  EXPECT_EQ(FreeLabel(), "FREE");
  const int before = CoinManager::Instance()->GetCoin();
  Press("IAPShopPanel/FreeCoinBtn");
  EXPECT_EQ(CoinManager::Instance()->GetCoin(), before + 100);
  EXPECT_TRUE(_shop->IsOpen());
  EXPECT_EQ(FreeLabel(), "06:00:00");
  EXPECT_FALSE(OpenPanels::CanPress(E(), *OpenPanels::FindButton(E(), "IAPShopPanel/FreeCoinBtn")));
  // Taken without the coin notification: the counter catches up as the coins land.
  EXPECT_EQ(_coinBar->ValueText()->text, std::to_string(before));
  size_t flying = 0;
  for (engine::Node* child : _shop->GetNode().Parent()->Children()) flying += child->Name() == "FlyCoin";
  EXPECT_EQ(flying, static_cast<size_t>(IAPShopPanel::FLY_COIN_COUNT));
  _t->Seconds(1.6);
  EXPECT_EQ(_coinBar->ValueText()->text, std::to_string(before + 100));
  EXPECT_EQ(E().world.FindByName("FlyCoin"), nullptr);

  // The label follows the clock once a second, back to "FREE" after six hours.
  SetClock(kTen + kHours6);
  _t->Seconds(1.1);
  EXPECT_EQ(FreeLabel(), "FREE");
}

TEST_F(IAPShopTest, AVideoOfferWithoutAVideoPaysNothing) {
  _shop->Show();
  const int before = CoinManager::Instance()->GetCoin();
  Press("IAPShopPanel/VideoCoinBtn");
  _t->Frames(3);
  EXPECT_EQ(CoinManager::Instance()->GetCoin(), before);
}

class IAPShopAmountsTest : public IAPShopTest {
 protected:
  IAPShopAmountsTest() : IAPShopTest(R"({"freeCoin":0,"rewardVideoCoin":25})") {}
};

TEST_F(IAPShopAmountsTest, AnOfferShowsOnlyWhenItsAmountIsAboveZero) {
  _shop->Show();
  EXPECT_FALSE(RowShown("FreeCoin"));
  EXPECT_TRUE(RowShown("VideoCoin"));
  EXPECT_EQ(TextAt("Window/VideoCoin/AmountText"), "x25");
}

// The gift's time and its coins reach the file in one commit: while the coins are added, another
// reader does not see the gift recorded yet.
TEST_F(IAPShopTest, TheGiftsTimeAndItsCoinsAreOneCommit) {
  const std::filesystem::path file = E().prefs.File();
  std::optional<std::string> timeSeenByTheCoins = "not asked";
  _shop->SetTakeCoinCallback([&](int coins) {
    timeSeenByTheCoins = testing_support::CommittedValue(file, IAPShopConstants::LAST_FREE_COIN_GET_TIME_KEY);
    CoinManager::Instance()->AddCoin(coins, false, false);
  });
  _shop->Show();
  Press("IAPShopPanel/FreeCoinBtn");
  EXPECT_EQ(timeSeenByTheCoins, std::nullopt) << "the gift was recorded before its coins were added";
  EXPECT_EQ(testing_support::CommittedValue(file, IAPShopConstants::LAST_FREE_COIN_GET_TIME_KEY), std::to_string(kTen));
  EXPECT_EQ(testing_support::CommittedValue(file, "Coin"), std::to_string(IAPShopManager::Instance()->GetFreeCoin()));
}

}  // namespace
