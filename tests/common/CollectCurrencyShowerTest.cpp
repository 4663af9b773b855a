// The coin burst: one burst at a time, pooled pictures, and a stop that fires nothing.
#include <gtest/gtest.h>

#include "common/CollectCurrencyShower.h"
#include "engine/Engine.h"
#include "support/TestEngine.h"

using namespace game;

namespace {

// The prefab is registered before Instance() is called, so the template is in place when the
// shower is first asked for.
class CollectCurrencyShowerTest : public ::testing::Test {
 protected:
  CollectCurrencyShowerTest() {
    CollectCurrencyShower::RegisterPrefab(*t);
    shower = CollectCurrencyShower::Instance();
  }
  // The length of one burst is its three phases in a row: flying out, hanging still, flying to the
  // target. Tests wait slightly longer to absorb frame rounding.
  double BurstSeconds() const { return shower->boomDuration + shower->boomStopDuration + shower->collectDuration; }

  testing_support::TestEngine t;
  CollectCurrencyShower* shower = nullptr;
  const engine::Vec3 from{0, -100, 0}, to{200, 560, 0};
};

TEST_F(CollectCurrencyShowerTest, ASecondBurstWhileOneRunsIsDroppedAndTheFirstCompletes) {
  int first = 0, second = 0;
  shower->CollectCurrency(from, to, 12, [&] { ++first; });
  t.Frames(3);
  // Swapped ends and another callback make this call distinct. It is dropped, not queued: its
  // counter is still 0 after the first burst has ended.
  shower->CollectCurrency(to, from, 5, [&] { ++second; });
  t.Seconds(BurstSeconds() + 0.1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(shower->IsPlaying());
}

TEST_F(CollectCurrencyShowerTest, ThePicturesBurstAroundTheStartAndEndAtTheTarget) {
  shower->range = 100;
  shower->CollectCurrency(from, to, 12, [] {});
  t.Seconds(shower->boomDuration + 0.05);
  std::vector<engine::Node*> coins;
  for (engine::Node* n : t->world.FindByName("CurrencyCanvas")->Children()) coins.push_back(n);
  ASSERT_EQ(coins.size(), 12u);
  // Within the range, give or take the last frame's overshoot.
  const float overshoot = 100 / (64 * shower->boomDuration);
  // The overshoot is one frame's travel at 64 frames a second. With a boomDuration of 0.5 it would
  // be 100 / 32 = 3.125, giving a limit of 103.125.
  for (engine::Node* coin : coins) EXPECT_LE((coin->Position() - from).Length(), 100 + overshoot);
  // Stepped per frame: a picture may end a fraction of a frame past the target.
  t.Seconds(shower->boomStopDuration + shower->collectDuration - 0.1);
  // 800 is an upper bound on the flight: the ends lie about 690 apart and the burst adds up to
  // 100. The check falls 0.05 seconds before the end, a little over 3 frames, so 8 frames of
  // travel leave room.
  const float perFrame = 800 / shower->collectDuration / 64;
  for (engine::Node* coin : coins) EXPECT_LE((coin->Position() - to).Length(), perFrame * 8);
}

TEST_F(CollectCurrencyShowerTest, PicturesAreReusedAcrossBursts) {
  shower->CollectCurrency(from, to, 12, [] {});
  t.Seconds(BurstSeconds() + 0.1);
  EXPECT_EQ(shower->PooledCount(), 12u);
  // Counted after the first burst, when its 12 pictures sit in the pool, so any picture made by
  // the second would raise it.
  const size_t nodes = t->world.NodeCount();
  shower->CollectCurrency(from, to, 12, [] {});
  t.Frames(2);
  EXPECT_EQ(t->world.NodeCount(), nodes) << "a burst of 12 after a burst of 12 makes no new pictures";
  t.Seconds(BurstSeconds() + 0.1);
}

TEST_F(CollectCurrencyShowerTest, StopEndsTheBurstWithoutItsCallback) {
  shower->StopAnimation();  // idle: nothing happens
  EXPECT_FALSE(shower->IsPlaying());
  int finished = 0;
  shower->CollectCurrency(from, to, 12, [&] { ++finished; });
  t.Seconds(0.2);
  shower->StopAnimation();
  EXPECT_FALSE(shower->IsPlaying());
  // Waits a whole burst length past the stop, so a callback that was merely delayed would show up
  // too.
  t.Seconds(BurstSeconds());
  EXPECT_EQ(finished, 0);
  for (engine::Node* coin : t->world.FindByName("CurrencyCanvas")->Children()) EXPECT_FALSE(coin->ActiveSelf());
  // And it can burst again at once.
  shower->CollectCurrency(from, to, 3, [&] { ++finished; });
  t.Seconds(BurstSeconds() + 0.1);
  EXPECT_EQ(finished, 1);
}

}  // namespace
