// Two engines in one process share nothing of the game: balances, notification hubs and the
// scene hand-over live and die with their engine.
#include <gtest/gtest.h>

#include <memory>

#include "economy/CoinEvents.h"
#include "economy/CoinManager.h"
#include "engine/EventHub.h"
#include "play/GlobalData.h"
#include "support/TestEngine.h"

namespace {

// Instance() answers for the engine started last, so the same calls reach the inner engine inside
// the block and the outer one again after it ends.
TEST(EngineIsolationTest, AnEngineStartedInsideAnotherSharesNoStateAndLeavesItIntact) {
  testing_support::TestEngine outer;
  game::CoinManager::Instance()->AddCoin(100, false);
  game::GlobalData::Instance().SetCurrentLevel(7);
  int outerHeard = 0;
  // Subscribed after the 100 coins were added, so the count starts at zero with nothing heard.
  engine::Subscription outerListener =
      game::CoinEvents::Instance().CoinChanged.Subscribe([&](int) { ++outerHeard; });
  {
    testing_support::TestEngine inner;
    EXPECT_EQ(game::CoinManager::Instance()->GetCoin(), 0);
    // A fresh engine starts at level 1; a 7 here would have leaked from the outer one.
    EXPECT_EQ(game::GlobalData::Instance().GetCurrentLevel(), 1);
    int innerHeard = 0;
    engine::Subscription innerListener =
        game::CoinEvents::Instance().CoinChanged.Subscribe([&](int) { ++innerHeard; });
    game::CoinManager::Instance()->AddCoin(5, false);
    EXPECT_EQ(game::CoinManager::Instance()->GetCoin(), 5);
    EXPECT_EQ(innerHeard, 1);
    EXPECT_EQ(outerHeard, 0) << "the outer engine's listener heard the inner engine's coins";
  }
  EXPECT_EQ(game::CoinManager::Instance()->GetCoin(), 100);
  EXPECT_EQ(game::GlobalData::Instance().GetCurrentLevel(), 7);
  game::CoinManager::Instance()->AddCoin(1, false);
  // The one call comes from the single coin added after the inner engine is gone, which shows that
  // the outer subscription survived.
  EXPECT_EQ(outerHeard, 1);
}

}  // namespace
