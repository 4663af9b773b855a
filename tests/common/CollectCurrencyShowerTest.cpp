// The coin burst: one burst at a time, pooled pictures, and a stop that fires nothing.
#include <gtest/gtest.h>

#include "common/CollectCurrencyShower.h"
#include "engine/Engine.h"
#include "support/TestEngine.h"

using namespace game;

namespace {

// The engine member is built before the constructor body runs, so the prefab can be registered
// with it and the shower fetched afterwards. The shower is a plain pointer that the fixture does
// not delete.
class CollectCurrencyShowerTest : public ::testing::Test {
 protected:
  CollectCurrencyShowerTest() {
    CollectCurrencyShower::RegisterPrefab(*_t);
    _shower = CollectCurrencyShower::Instance();
  }
  // The three phases run one after another. Their lengths are read from the shower at each call,
  // and the tests add 0.1 s because time advances in whole frames.
  double BurstSeconds() const { return _shower->boomDuration + _shower->boomStopDuration + _shower->collectDuration; }

  testing_support::TestEngine _t;
  CollectCurrencyShower* _shower = nullptr;
  const engine::Vec3 from{0, -100, 0}, to{200, 560, 0};
};

TEST_F(CollectCurrencyShowerTest, ASecondBurstWhileOneRunsIsDroppedAndTheFirstCompletes) {
  int first = 0, second = 0;
  _shower->CollectCurrency(from, to, 12, [&] { ++first; });
  _t.Frames(3);
  _shower->CollectCurrency(to, from, 5, [&] { ++second; });
  _t.Seconds(BurstSeconds() + 0.1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // A second burst that had been queued would be playing now, so this rules out a delayed start as
  // well as an overlap.
  EXPECT_FALSE(_shower->IsPlaying());
}

TEST_F(CollectCurrencyShowerTest, ThePicturesBurstAroundTheStartAndEndAtTheTarget) {
  // Set before the burst, so the scatter limit checked below is a known 100.
  _shower->range = 100;
  _shower->CollectCurrency(from, to, 12, [] {});
  _t.Seconds(_shower->boomDuration + 0.05);
  std::vector<engine::Node*> coins;
  for (engine::Node* n : _t->world.FindByName("CurrencyCanvas")->Children()) coins.push_back(n);
  ASSERT_EQ(coins.size(), 12u);
  // Within the range, give or take the last frame's overshoot.
  const float overshoot = 100 / (64 * _shower->boomDuration);
  for (engine::Node* coin : coins) EXPECT_LE((coin->Position() - from).Length(), 100 + overshoot);
  // Stepped per frame: a picture may end a fraction of a frame past the target.
  _t.Seconds(_shower->boomStopDuration + _shower->collectDuration - 0.1);
  // The start and the target lie about 690 apart, and the scatter adds up to 100, so 800 covers
  // the longest way. The clock stands 0.05 s before the end, about three frames at 64 a second;
  // eight frames of travel leave room for uneven speed.
  const float perFrame = 800 / _shower->collectDuration / 64;
  for (engine::Node* coin : coins) EXPECT_LE((coin->Position() - to).Length(), perFrame * 8);
}

TEST_F(CollectCurrencyShowerTest, PicturesAreReusedAcrossBursts) {
  _shower->CollectCurrency(from, to, 12, [] {});
  _t.Seconds(BurstSeconds() + 0.1);
  EXPECT_EQ(_shower->PooledCount(), 12u);
  // Counted after the first burst, so the 12 pooled pictures are already in the number.
  const size_t nodes = _t->world.NodeCount();
  _shower->CollectCurrency(from, to, 12, [] {});
  _t.Frames(2);
  EXPECT_EQ(_t->world.NodeCount(), nodes) << "a burst of 12 after a burst of 12 makes no new pictures";
  _t.Seconds(BurstSeconds() + 0.1);
}

TEST_F(CollectCurrencyShowerTest, StopEndsTheBurstWithoutItsCallback) {
  _shower->StopAnimation();  // idle: nothing happens
  EXPECT_FALSE(_shower->IsPlaying());
  int finished = 0;
  _shower->CollectCurrency(from, to, 12, [&] { ++finished; });
  _t.Seconds(0.2);
  _shower->StopAnimation();
  EXPECT_FALSE(_shower->IsPlaying());
  // Waits a whole burst's length, so a callback that was merely late would show up.
  _t.Seconds(BurstSeconds());
  EXPECT_EQ(finished, 0);
  for (engine::Node* coin : _t->world.FindByName("CurrencyCanvas")->Children()) EXPECT_FALSE(coin->ActiveSelf());
  // And it can burst again at once.
  _shower->CollectCurrency(from, to, 3, [&] { ++finished; });
  _t.Seconds(BurstSeconds() + 0.1);
  // Both bursts share this counter, so 1 also shows that the new burst did not set off the stopped
  // one's callback.
  EXPECT_EQ(finished, 1);
}

}  // namespace
