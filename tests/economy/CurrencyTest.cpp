/*
 * Checks coins, diamonds and stars by calling their managers and comparing the result with the raw
 * saved keys and with the change events sent. The fixture gives each test its own engine and
 * records the three event hubs from the start, so a silent change shows up as a missing call.
 * Events carry the new balance, not the amount added or spent. The last test builds a
 * CurrencyAccount by hand, with a setter that looks at the store file from outside while a change
 * is being written.
 */
#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "economy/CoinDataManager.h"
#include "economy/CoinEvents.h"
#include "economy/CoinManager.h"
#include "economy/CurrencyAccount.h"
#include "economy/DiamondEvents.h"
#include "economy/DiamondManager.h"
#include "economy/StarEvents.h"
#include "economy/StarManager.h"
#include "support/CommittedPrefs.h"
#include "support/EventRecorder.h"
#include "support/TestEngine.h"

namespace {

using Calls = std::vector<std::tuple<int>>;
using testing_support::EventRecorder;

class CurrencyTest : public ::testing::Test {
 protected:
  // The fallback of -999 is no legal balance, so a key that was not written cannot pass for a
  // zero.
  int Saved(const char* key) { return _t->prefs.GetInt(key, -999); }

  testing_support::TestEngine _t;
  // The recorders come after the engine because the hubs belong to it; members are destroyed in
  // reverse order, so the recorders go first.
  EventRecorder<int> _coinChanged{game::CoinEvents::Instance().CoinChanged};
  EventRecorder<int> _diamondChanged{game::DiamondEvents::Instance().DiamondChanged};
  EventRecorder<int> _starChanged{game::StarEvents::Instance().StarChanged};
};

TEST_F(CurrencyTest, CoinsEarnedFreeAndBoughtKeepTheirTotals) {
  game::CoinManager* coins = game::CoinManager::Instance();
  coins->AddCoin(50, false);
  EXPECT_EQ(Saved("Coin"), 50);
  EXPECT_EQ(Saved("FreeCoin"), 50);
  // Free coins leave the bought total untouched, to the point that its key is not even created.
  EXPECT_FALSE(_t->prefs.HasKey("BuyCoin"));
  EXPECT_EQ(_coinChanged.calls, (Calls{{50}}));

  coins->AddCoin(30, true, false);
  EXPECT_EQ(coins->GetBuyCoin(), 30);
  EXPECT_EQ(_coinChanged.calls.size(), 1u) << "silent add";
  coins->NotifyUpdate();
  EXPECT_EQ(_coinChanged.calls, (Calls{{50}, {80}}));
  EXPECT_EQ(coins->GetGivingCoin(), 50);
}

TEST_F(CurrencyTest, SpendingNeverLeavesANegativeBalance) {
  game::CoinManager* coins = game::CoinManager::Instance();
  EXPECT_TRUE(coins->CanAfford(0)) << "empty balance";
  coins->AddCoin(150, false, false);
  EXPECT_FALSE(coins->CanAfford(200));
  // Spending 200 from 150 stops at 0 and still reports the change.
  coins->SpendCoin(200);
  EXPECT_EQ(Saved("Coin"), 0);
  coins->SpendCoin(-40);  // refused: it would mint coins
  EXPECT_EQ(Saved("Coin"), 0);
  EXPECT_EQ(_coinChanged.calls, (Calls{{0}}));
}

TEST_F(CurrencyTest, BalancesFollowTheStoreNotAStaleCopy) {
  game::CoinManager* coins = game::CoinManager::Instance();
  coins->AddCoin(500, false);
  _t->prefs.DeleteAll();  // the debug "clear all data" control
  coins->AddCoin(10, false);
  EXPECT_EQ(coins->GetCoin(), 10);
  // 10 + INT_MAX does not fit an int, so the balance stops at INT_MAX.
  coins->AddCoin(INT_MAX, true);
  EXPECT_EQ(coins->GetCoin(), INT_MAX) << "saturates instead of wrapping";
}

TEST_F(CurrencyTest, DiamondsUseTheirOwnKeysAndHub) {
  game::DiamondManager* diamonds = game::DiamondManager::Instance();
  diamonds->AddDiamond(5, false);
  diamonds->AddDiamond(7, true, false);
  EXPECT_EQ(Saved("Diamond"), 12);
  EXPECT_EQ(Saved("Free_Diamond"), 5);
  EXPECT_EQ(Saved("Buy_Diamond"), 7);
  diamonds->SpendDiamond(20);
  EXPECT_EQ(diamonds->GetDiamond(), 0);
  EXPECT_FALSE(_t->prefs.HasKey("Coin"));
  // The silent 7 sends nothing, so the calls go from 5 straight to the 0 left after spending 20
  // from 12.
  EXPECT_EQ(_diamondChanged.calls, (Calls{{5}, {0}}));
  EXPECT_TRUE(_coinChanged.calls.empty());
}

TEST_F(CurrencyTest, NegativeSavedStarsAreRepaired) {
  _t->prefs.SetInt("Star", -5);
  game::StarManager* stars = game::StarManager::Instance();
  EXPECT_EQ(Saved("Star"), 0) << "repaired when the manager is created";
  // The manager already exists here, so the repair has to happen on the read inside CanAfford as
  // well as on creation.
  _t->prefs.SetInt("Star", -5);
  EXPECT_TRUE(stars->CanAfford(0));
  EXPECT_EQ(Saved("Star"), 0);
  _t->prefs.SetInt("Star", -5);
  EXPECT_FALSE(stars->CanAfford(1));
  stars->AddStar(4);
  stars->AddStar(2, false);
  stars->SpendStar(10);
  EXPECT_EQ(stars->GetStar(), 0);
  // From the repaired 0, adding 4 reports 4, the silent 2 makes 6 unreported, and spending 10
  // reports 0.
  EXPECT_EQ(_starChanged.calls, (Calls{{4}, {0}}));
}

TEST_F(CurrencyTest, ManagersShowTheirBalanceOnceTheSceneRuns) {
  _t->prefs.SetInt("Coin", 70);
  _t->prefs.SetInt("Diamond", 3);
  _t->prefs.SetInt("Star", 9);
  game::CoinManager::Instance();
  game::DiamondManager::Instance();
  game::StarManager::Instance();
  // Two frames run but one event per manager is expected, so the opening balance is announced
  // once.
  _t.Frames(2);
  EXPECT_EQ(_coinChanged.calls, (Calls{{70}}));
  EXPECT_EQ(_diamondChanged.calls, (Calls{{3}}));
  EXPECT_EQ(_starChanged.calls, (Calls{{9}}));
}

// A balance and its running total reach the file in one commit: when the total is written, another
// reader still sees the old balance.
std::filesystem::path gStoreFile;
std::optional<std::string> gBalanceSeenByTheTotal;
// Stands in for the free total's setter and reads the file just before the total is written. If
// the balance had been committed by itself, the file would show 70 at this point instead of 50.
void SetFreeCoinWatching(int coin) {
  gBalanceSeenByTheTotal = testing_support::CommittedValue(gStoreFile, "Coin");
  game::CoinDataManager::SetFreeCoin(coin);
}

TEST_F(CurrencyTest, ABalanceAndItsTotalAreOneCommit) {
  gStoreFile = _t->prefs.File();
  // Puts a committed 50 in the file, so there is an old balance to see during the next change.
  game::CoinManager::Instance()->AddCoin(50, false);
  const game::CurrencyAccount account({&game::CoinDataManager::GetCoin, &game::CoinDataManager::SetCoin},
                                      {&game::CoinDataManager::GetFreeCoin, &SetFreeCoinWatching},
                                      {&game::CoinDataManager::GetBuyCoin, &game::CoinDataManager::SetBuyCoin},
                                      game::CoinEvents::Instance().CoinChanged);
  account.Add(20, false, true);
  EXPECT_EQ(gBalanceSeenByTheTotal, "50") << "the balance reached the file before its total";
  EXPECT_EQ(testing_support::CommittedValue(gStoreFile, "Coin"), "70");
  EXPECT_EQ(testing_support::CommittedValue(gStoreFile, "FreeCoin"), "70");
}

}  // namespace
