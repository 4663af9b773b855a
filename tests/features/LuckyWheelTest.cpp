// The lucky wheel: the daily refill of the free spin by local calendar day, the weighted draw,
// the pointer landing exactly on the drawn slot, presses while it turns, video spins (no limit
// unless the record sets one), and how the home screen grants the prizes of each feature.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "dialogs/FeaturePrefabs.h"
#include "dialogs/LuckyWheelPanel.h"
#include "economy/CoinManager.h"
#include "economy/DiamondManager.h"
#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "features/HomeRewardGrant.h"
#include "features/LuckyWheelConstants.h"
#include "features/LuckyWheelHelper.h"
#include "features/LuckyWheelManager.h"
#include "play/FlowPrefabs.h"
#include "powerups/FunctionManager.h"
#include "support/TestEngine.h"
#include "ui/CoinBar.h"
#include "ui/OpenPanels.h"

using namespace game;

namespace {

// Checks the wheel on three levels: the two rules tests call LuckyWheelHelper with fixed inputs,
// the fixture tests press buttons on a panel built from its prefab, and the last test hands prizes
// straight to HomeRewardGrant. In the fixture, a won prize leaves the panel through a callback and
// shows up as a changed balance in the coin or power-up manager. The spin counters live in prefs,
// so the tests write them there and call Show again before looking at the buttons. Balances are
// compared as differences, because prizes add up within one engine.
int64_t LocalTime(int year, int month, int day, int hour, int minute) {
  std::tm tm{};
  // The tm struct counts years from 1900 and months from 0, so June 2026 is stored as 126 and 5.
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  // A negative value lets mktime work out whether daylight saving applies; 0 would claim standard
  // time and could shift a summer date by an hour.
  tm.tm_isdst = -1;
  // mktime reads the fields in the process's current time zone, so a test must set TZ before it
  // calls this.
  return static_cast<int64_t>(std::mktime(&tm));
}

// The zone is nine hours ahead of UTC (POSIX writes that as -9), so local and UTC days part. 23:00
// on the 9th and 00:05 on the 10th are 14:00 and 15:05 UTC on the same day, yet the spin is due;
// 00:05 and 23:59 on the 10th fall on two UTC days, yet it is not.
TEST(LuckyWheelRulesTest, TheFreeSpinComesBackOnANewLocalDayOnly) {
  ::setenv("TZ", "JST-9", 1);
  ::tzset();
  struct Case {
    const char* what;
    int64_t last, now;
    bool due;
  };
  // The rows call mktime while the table is built, so it has to stay below the tzset call. The New
  // Year row is only 23 hours apart and its day of the year falls from 365 to 1, so neither
  // elapsed time nor that number alone could decide it.
  const Case cases[] = {
      {"never refilled", 0, LocalTime(2026, 6, 10, 12, 0), true},
      {"yesterday 23:00, today 00:05", LocalTime(2026, 6, 9, 23, 0), LocalTime(2026, 6, 10, 0, 5), true},
      {"earlier today", LocalTime(2026, 6, 10, 0, 5), LocalTime(2026, 6, 10, 23, 59), false},
      {"31 December, then 1 January", LocalTime(2026, 12, 31, 10, 0), LocalTime(2027, 1, 1, 9, 0), true},
      {"clock set back a day", LocalTime(2026, 6, 10, 10, 0), LocalTime(2026, 6, 9, 10, 0), false},
  };
  for (const Case& c : cases) EXPECT_EQ(LuckyWheelHelper::IsRefillDue(c.last, c.now), c.due) << c.what;
  ::unsetenv("TZ");
  ::tzset();
}

TEST(LuckyWheelRulesTest, TheDrawFollowsTheWeights) {
  // A fixed seed repeats the same draws on every run, so the tolerance below cannot fail by chance
  // now and then.
  engine::Random random(11);
  const std::vector<LuckyWheelSlot> slots = {
      {RewardType::Coin, 10, 1}, {RewardType::Coin, 20, 0}, {RewardType::Smash, 1, 3}};
  int landed[3] = {0, 0, 0};
  for (int i = 0; i < 4000; ++i) ++landed[*LuckyWheelHelper::DrawSlot(slots, random)];
  EXPECT_EQ(landed[1], 0) << "a weight of 0 never lands";
  // Weights 1, 0 and 3 share 4000 draws as about 1000, 0 and 3000, hence a ratio near 3. The cast
  // keeps the fraction that integer division would drop.
  EXPECT_NEAR(static_cast<double>(landed[2]) / landed[0], 3.0, 0.4);
  // The result is an optional index: it is empty when there are no slots, and also when no slot
  // has any weight.
  EXPECT_FALSE(LuckyWheelHelper::DrawSlot({}, random));
  EXPECT_FALSE(LuckyWheelHelper::DrawSlot({{RewardType::Coin, 5, 0}}, random));
}

class LuckyWheelTest : public ::testing::Test {
 protected:
  LuckyWheelTest() {
    // The clock counts milliseconds; the int64_t factor keeps the product, 1.75e12, from
    // overflowing an int.
    auto clock = std::make_unique<engine::ManualWallClock>(int64_t{1'750'000'000} * 1000);
    _t->SetWallClock(std::move(clock));
    // Both registrations come before the Instantiate call below, which looks the panel up by its
    // prefab name.
    FlowPrefabs::Register(*_t);
    FeaturePrefabs::Register(*_t);
    engine::Node* canvas = _t->world.CreateNode("Canvas");
    canvas->AddComponent<engine::Canvas>(10);
    _coinBar = CoinBar::Create(canvas, {185, 580});
    _wheel = _t->resources.Instantiate(*_t, LuckyWheelPanel::PREFAB, canvas)->GetComponent<LuckyWheelPanel>();
    _wheel->SetFlyTarget(_coinBar);
    _wheel->SetGetRewardCallback([](const RewardInfo& r) { HomeRewardGrant::Grant(r, RewardSource::LuckyWheel); });
  }
  // False covers both a button that was not found and one that cannot be pressed now.
  bool CanPress(const char* path) {
    const engine::Button* button = OpenPanels::FindButton(*_t, path);
    return button != nullptr && OpenPanels::CanPress(*_t, *button);
  }
  // A failed ASSERT leaves only this helper, not the calling test, which runs on with the button
  // unpressed.
  void Press(const char* path) {
    ASSERT_TRUE(OpenPanels::Press(*_t, path)) << path;
    _t.Frames(2);
  }
  int Stock(FunctionType type) { return FunctionManager::Instance()->GetFunctionAmount(type); }

  // Declared first, so the engine is ready when the constructor body runs. The two pointers below
  // refer to components in its world and are not owned by the fixture.
  testing_support::TestEngine _t;
  CoinBar* _coinBar = nullptr;
  LuckyWheelPanel* _wheel = nullptr;
};

// Seeded spins: each lands exactly on the drawn slot's angle and grants that slot's prize once.
TEST_F(LuckyWheelTest, EverySpinLandsOnTheDrawnSlotAndGrantsItOnce) {
  const auto& slots = LuckyWheelManager::Instance()->GetSettings().rewards;
  // Eight slots divide the circle into steps of 45 degrees, which the angle check below relies on.
  ASSERT_EQ(slots.size(), 8u);
  _wheel->Show();
  _t.Seconds(0.6);
  for (int spin = 0; spin < 8; ++spin) {
    SCOPED_TRACE(spin);
    // Exactly one free spin is put back each round, so the press must bring the count to 0.
    _t->prefs.SetInt(LuckyWheelConstants::LUCKY_WHEEL_COUNT_KEY, 1);
    _wheel->Show();  // shows the free-spin button again
    _t.Seconds(0.6);
    // Read before the press, because the prize is granted during it and earlier rounds have
    // already raised the balances.
    const int coins = CoinManager::Instance()->GetCoin();
    const int smash = Stock(FunctionType::Smash);
    Press("LuckyWheelPanel/FreeSpinBtn");
    EXPECT_EQ(_t->prefs.GetInt(LuckyWheelConstants::LUCKY_WHEEL_COUNT_KEY), 0) << "spent at the press";
    // The prize is drawn and granted with the spin; the turn only shows it.
    const int slot = *LuckyWheelManager::Instance()->LastSlot();
    const LuckyWheelSlot& won = slots[static_cast<size_t>(slot)];
    EXPECT_EQ(CoinManager::Instance()->GetCoin() - coins, won.type == RewardType::Coin ? won.rewardCount : 0);
    _t.Seconds(1);
    EXPECT_EQ(_wheel->Status(), LuckyWheelPanelStatus::Rotating);
    // rfind with position 0 can match only at the start, so a result of 0 means the button belongs
    // to this panel.
    for (const std::string& path : OpenPanels::PressableButtons(*_t))
      EXPECT_NE(path.rfind("LuckyWheelPanel/", 0), 0u) << path << " is offered while the wheel turns";
    _wheel->Close();  // ignored while turning
    _t.Seconds(4);
    ASSERT_TRUE(_wheel->IsIdle());
    // The panel is still open after the turn, so the earlier Close was dropped and not merely put
    // off.
    EXPECT_TRUE(_wheel->IsOpen());
    const float angle = _wheel->PointerAngle();
    EXPECT_FLOAT_EQ(angle, LuckyWheelPanel::SlotAngle(slot));
    EXPECT_FLOAT_EQ(std::fmod(angle, 45.0f), 0.0f);
    // The same difference as right after the press: a second grant when the pointer stops would
    // double it.
    EXPECT_EQ(CoinManager::Instance()->GetCoin() - coins, won.type == RewardType::Coin ? won.rewardCount : 0);
    EXPECT_EQ(Stock(FunctionType::Smash) - smash, won.type == RewardType::Smash ? won.rewardCount : 0);
  }
}

// The shipped wheel sells a spin for every video; a limit set in the record stops them for the day.
TEST_F(LuckyWheelTest, VideoSpinsHaveNoLimitUnlessTheRecordSetsOne) {
  _t->prefs.SetInt(LuckyWheelConstants::LUCKY_WHEEL_COUNT_KEY, 0);
  _t->prefs.SetInt(LuckyWheelConstants::TODAY_VIDEO_COUNT_KEY, 50);
  _wheel->Show();
  _t.Seconds(0.6);
  EXPECT_TRUE(CanPress("LuckyWheelPanel/VideoSpinBtn")) << "fifty videos today, still a spin for the next";
  EXPECT_FALSE(CanPress("LuckyWheelPanel/FreeSpinBtn"));
  // An empty optional means there is no limit, which differs from the 0 expected at the end, where
  // the limit is used up.
  EXPECT_FALSE(LuckyWheelHelper::VideoSpinsLeft(LuckyWheelManager::Instance()->GetSettings()));

  // Works on a copy, which takes effect only once it is handed back through SetSettings.
  LuckyWheelSettings limited = LuckyWheelManager::Instance()->GetSettings();
  limited.videoSpinDailyLimit = 2;
  LuckyWheelManager::Instance()->SetSettings(limited);
  // One video of two is used, so one spin is left; the next step uses the second and the button
  // must go dead.
  _t->prefs.SetInt(LuckyWheelConstants::TODAY_VIDEO_COUNT_KEY, 1);
  _wheel->Show();
  _t.Seconds(0.6);
  EXPECT_TRUE(CanPress("LuckyWheelPanel/VideoSpinBtn"));
  EXPECT_EQ(LuckyWheelHelper::VideoSpinsLeft(limited), 1);
  _t->prefs.SetInt(LuckyWheelConstants::TODAY_VIDEO_COUNT_KEY, 2);
  _wheel->Show();
  _t.Seconds(0.6);
  EXPECT_FALSE(CanPress("LuckyWheelPanel/VideoSpinBtn"));
  EXPECT_EQ(LuckyWheelHelper::VideoSpinsLeft(limited), 0);
}

TEST(HomeRewardGrantTest, EachFeatureGrantsItsKinds) {
  testing_support::TestEngine t;
  struct Case {
    RewardType type;
    int count;
    RewardSource source;
    int coins, diamonds, smash;
  };
  // The same five diamonds pay out from the wheel but not from the daily sign-in, so the source
  // matters as well as the type. The Hint row expects none of the three balances to move.
  const Case cases[] = {
      {RewardType::Diamond, 5, RewardSource::LuckyWheel, 0, 5, 0},
      {RewardType::Diamond, 5, RewardSource::DailySignIn, 0, 0, 0},
      {RewardType::Smash, 2, RewardSource::StageChest, 0, 0, 2},
      {RewardType::Coin, 30, RewardSource::DailySignIn, 30, 0, 0},
      {RewardType::Hint, 3, RewardSource::LuckyWheel, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const int coins = CoinManager::Instance()->GetCoin(), diamonds = DiamondManager::Instance()->GetDiamond();
    const int smash = FunctionManager::Instance()->GetFunctionAmount(FunctionType::Smash);
    HomeRewardGrant::Grant(RewardInfo(c.type, c.count), c.source);
    EXPECT_EQ(CoinManager::Instance()->GetCoin() - coins, c.coins);
    EXPECT_EQ(DiamondManager::Instance()->GetDiamond() - diamonds, c.diamonds);
    EXPECT_EQ(FunctionManager::Instance()->GetFunctionAmount(FunctionType::Smash) - smash, c.smash);
  }
}

}  // namespace
