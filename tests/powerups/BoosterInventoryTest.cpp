// The booster stocks: first-launch stocks, one use from the free stock first, notifications, the
// settings record and the "not enough" counters.
#include <gtest/gtest.h>

#include <tuple>

#include "powerups/BoosterEvents.h"
#include "powerups/BoosterHelper.h"
#include "powerups/BoosterManager.h"
#include "support/EventRecorder.h"
#include "support/TestEngine.h"

namespace {

using game::BoosterManager;
using game::BoosterType;
using BoosterCalls = std::vector<std::tuple<BoosterType, int>>;

// Members are built in the order they are declared: the test engine stands before the manager is
// fetched and the recorder is attached to its event, and it is torn down last. Keep that order
// when adding members.
class BoosterInventoryTest : public ::testing::Test {
 protected:
  testing_support::TestEngine _t;
  BoosterManager* _boosters = BoosterManager::Instance();
  testing_support::EventRecorder<BoosterType, int> _changed{game::BoosterEvents::Instance().BoosterAmountChanged};
};

TEST_F(BoosterInventoryTest, AFreshInstallHoldsOneFreeAndOnePaidUseOfEach) {
  for (BoosterType type : {BoosterType::RemoveItems, BoosterType::AddTime, BoosterType::DoubleStar}) {
    // The two stocks are counted apart: this amount leaves the free use out.
    EXPECT_EQ(_boosters->GetBoosterAmount(type), 1);
    EXPECT_EQ(_boosters->GetFreeBoosterAmount(type), 1);
  }
  EXPECT_EQ(_boosters->GetBoosterAmount(BoosterType::None), 0);
  EXPECT_EQ(_boosters->GetFreeBoosterAmount(static_cast<BoosterType>(9)), 0);
  // The first-launch stocks are answered without being stored, so merely asking for an amount must
  // not create a preference.
  EXPECT_TRUE(_t->prefs.All().empty()) << "reading writes nothing";
}

TEST_F(BoosterInventoryTest, UsesTakeTheFreeStockFirstThenThePaidOneThenNothing) {
  const BoosterType type = BoosterType::AddTime;
  // One paid and one free use do not add up to two here: only the paid stock counts towards
  // affording.
  EXPECT_FALSE(_boosters->CanAfford(type, 2));
  _boosters->UseBooster(type, 1);
  EXPECT_EQ(_t->prefs.GetInt("Booster_FreeAddTimeAmount"), 0);
  EXPECT_EQ(_boosters->GetBoosterAmount(type), 1);
  _boosters->UseBooster(type, 1);
  EXPECT_EQ(_t->prefs.GetInt("Booster_AddTimeAmount"), 0);
  EXPECT_FALSE(_boosters->IsOwned(type));
  _boosters->UseBooster(type, 1);  // nothing left: nothing taken, nothing sent
  EXPECT_EQ(_boosters->GetBoosterAmount(type), 0);
  // Three uses, two notifications. The first takes the free use and reports the untouched paid
  // stock of 1, the second takes the paid one and reports 0, and the third finds both stocks empty
  // and stays silent.
  EXPECT_EQ(_changed.calls, (BoosterCalls{{type, 1}, {type, 0}})) << "the free use reports the paid stock";

  _boosters->AddBoosterAmount(type, 1, true);
  // Adds without a notification: the paid stock reaches 2, while the last recorded change below
  // still says 1. The refused spend after it sends none either.
  _boosters->AddBoosterAmount(type, 1, false, false);
  _boosters->SpendBoosterAmount(type, -1);  // refused, logged
  EXPECT_EQ(_boosters->GetBoosterAmount(type), 2);
  EXPECT_TRUE(_boosters->CanAfford(type, 2));
  EXPECT_EQ(_changed.calls.back(), (std::tuple{type, 1}));
  EXPECT_TRUE(_t->log.Contains("refused to spend a negative cost"));
}

TEST_F(BoosterInventoryTest, TheShippedSettingsDescribeEveryBooster) {
  ASSERT_NE(_boosters->GetSettings(), nullptr);
  for (BoosterType type : {BoosterType::RemoveItems, BoosterType::AddTime, BoosterType::DoubleStar}) {
    const game::BoosterConfig* config = _boosters->GetBoosterConfigByType(type);
    // Stops the test here on a missing entry, since the pointer is dereferenced next.
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->Name().empty());
    EXPECT_EQ(_boosters->GetBoosterUnlockLevelByType(type), config->UnlockLevel());
  }
  // None gets a plain answer instead of a failure: unlock level 1 and, below, an empty image name.
  EXPECT_EQ(_boosters->GetBoosterUnlockLevelByType(BoosterType::None), 1);
  EXPECT_EQ(BoosterManager::GetImageBtnPath(BoosterType::DoubleStar), "Textures/UI/BoosterBtn/DoubleStarBtn");
  EXPECT_EQ(BoosterManager::GetImageNameByType(BoosterType::None), "");
}

TEST_F(BoosterInventoryTest, NotEnoughCountersAreAJsonListAndDamagedTextReadsEmpty) {
  game::BoosterHelper::IncreaseBoosterNotEnoughUseInfo(BoosterType::DoubleStar);
  game::BoosterHelper::IncreaseBoosterNotEnoughUseInfo(BoosterType::DoubleStar);
  game::BoosterHelper::IncreaseBoosterNotEnoughUseInfo(BoosterType::AddTime);
  // The text is matched character by character, so key order and the numeric booster types are
  // part of the stored format. Repeated misses raise the count of one entry, and entries stand in
  // the order their boosters were first counted.
  EXPECT_EQ(_t->prefs.GetString("booster_not_enough_use_data"),
            R"([{"boosterType":3,"useCount":2},{"boosterType":2,"useCount":1}])");
  game::BoosterHelper::ResetBoosterNotEnoughUseInfo(BoosterType::DoubleStar);
  EXPECT_EQ(game::BoosterHelper::GetBoosterNotEnoughUseCount(BoosterType::DoubleStar), 0);
  EXPECT_EQ(game::BoosterHelper::GetBoosterNotEnoughUseCount(BoosterType::AddTime), 1);
  // Replaces the whole list with an entry whose type is text instead of a number. AddTime stood at
  // 1 just before, so the 0 read next shows that the damaged record is dropped and no old count
  // survives.
  _t->prefs.SetString("booster_not_enough_use_data", "[{\"boosterType\":\"x\"}]");
  EXPECT_EQ(game::BoosterHelper::GetBoosterNotEnoughUseCount(BoosterType::AddTime), 0);
}

}  // namespace
