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
using Calls = std::vector<std::tuple<BoosterType, int>>;

// Members are built in this order: the engine, then the manager, then the recorder. The recorder
// therefore listens before a test's first statement and is gone before the engine is.
class BoosterInventoryTest : public ::testing::Test {
 protected:
  testing_support::TestEngine t_;
  BoosterManager* boosters_ = BoosterManager::Instance();
  testing_support::EventRecorder<BoosterType, int> changed_{game::BoosterEvents::Instance().BoosterAmountChanged};
};

TEST_F(BoosterInventoryTest, AFreshInstallHoldsOneFreeAndOnePaidUseOfEach) {
  for (BoosterType type : {BoosterType::RemoveItems, BoosterType::AddTime, BoosterType::DoubleStar}) {
    EXPECT_EQ(boosters_->GetBoosterAmount(type), 1);
    EXPECT_EQ(boosters_->GetFreeBoosterAmount(type), 1);
  }
  EXPECT_EQ(boosters_->GetBoosterAmount(BoosterType::None), 0);
  EXPECT_EQ(boosters_->GetFreeBoosterAmount(static_cast<BoosterType>(9)), 0);
  // The first stock comes from the missing key itself, so an absent key reads as 1 while a saved 0
  // means used up.
  EXPECT_TRUE(t_->prefs.All().empty()) << "reading writes nothing";
}

TEST_F(BoosterInventoryTest, UsesTakeTheFreeStockFirstThenThePaidOneThenNothing) {
  const BoosterType type = BoosterType::AddTime;
  // One free and one paid use do not add up to 2 here: the price is not compared with their sum.
  EXPECT_FALSE(boosters_->CanAfford(type, 2));
  boosters_->UseBooster(type, 1);
  EXPECT_EQ(t_->prefs.GetInt("Booster_FreeAddTimeAmount"), 0);
  EXPECT_EQ(boosters_->GetBoosterAmount(type), 1);
  boosters_->UseBooster(type, 1);
  EXPECT_EQ(t_->prefs.GetInt("Booster_AddTimeAmount"), 0);
  EXPECT_FALSE(boosters_->IsOwned(type));
  boosters_->UseBooster(type, 1);  // nothing left: nothing taken, nothing sent
  EXPECT_EQ(boosters_->GetBoosterAmount(type), 0);
  EXPECT_EQ(changed_.calls, (Calls{{type, 1}, {type, 0}})) << "the free use reports the paid stock";

  boosters_->AddBoosterAmount(type, 1, true);
  // The last argument mutes the event. The paid stock goes from 1 to 2, but the last recorded call
  // stays at 1.
  boosters_->AddBoosterAmount(type, 1, false, false);
  // Taking away -1 would raise the stock to 3; it has to stay at 2.
  boosters_->SpendBoosterAmount(type, -1);  // refused, logged
  EXPECT_EQ(boosters_->GetBoosterAmount(type), 2);
  EXPECT_TRUE(boosters_->CanAfford(type, 2));
  EXPECT_EQ(changed_.calls.back(), (std::tuple{type, 1}));
  EXPECT_TRUE(t_->log.Contains("refused to spend a negative cost"));
}

TEST_F(BoosterInventoryTest, TheShippedSettingsDescribeEveryBooster) {
  ASSERT_NE(boosters_->GetSettings(), nullptr);
  for (BoosterType type : {BoosterType::RemoveItems, BoosterType::AddTime, BoosterType::DoubleStar}) {
    const game::BoosterConfig* config = boosters_->GetBoosterConfigByType(type);
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->Name().empty());
    EXPECT_EQ(boosters_->GetBoosterUnlockLevelByType(type), config->UnlockLevel());
  }
  // None gets usable answers instead of an error: unlock level 1 and an empty image name.
  EXPECT_EQ(boosters_->GetBoosterUnlockLevelByType(BoosterType::None), 1);
  EXPECT_EQ(BoosterManager::GetImageBtnPath(BoosterType::DoubleStar), "Textures/UI/BoosterBtn/DoubleStarBtn");
  EXPECT_EQ(BoosterManager::GetImageNameByType(BoosterType::None), "");
}

TEST_F(BoosterInventoryTest, NotEnoughCountersAreAJsonListAndDamagedTextReadsEmpty) {
  game::BoosterHelper::IncreaseBoosterNotEnoughUseInfo(BoosterType::DoubleStar);
  game::BoosterHelper::IncreaseBoosterNotEnoughUseInfo(BoosterType::DoubleStar);
  game::BoosterHelper::IncreaseBoosterNotEnoughUseInfo(BoosterType::AddTime);
  // The text is compared exactly, so key order and the lack of spaces count. Entries keep the
  // order of their first increase, and the second DoubleStar increase raises the existing entry to
  // 2 instead of adding another.
  EXPECT_EQ(t_->prefs.GetString("booster_not_enough_use_data"),
            R"([{"boosterType":3,"useCount":2},{"boosterType":2,"useCount":1}])");
  // A reset touches one kind only: DoubleStar reads 0 while AddTime keeps its 1.
  game::BoosterHelper::ResetBoosterNotEnoughUseInfo(BoosterType::DoubleStar);
  EXPECT_EQ(game::BoosterHelper::GetBoosterNotEnoughUseCount(BoosterType::DoubleStar), 0);
  EXPECT_EQ(game::BoosterHelper::GetBoosterNotEnoughUseCount(BoosterType::AddTime), 1);
  // Text where a number belongs makes the lookup answer 0; the caller sees no error.
  t_->prefs.SetString("booster_not_enough_use_data", "[{\"boosterType\":\"x\"}]");
  EXPECT_EQ(game::BoosterHelper::GetBoosterNotEnoughUseCount(BoosterType::AddTime), 0);
}

}  // namespace
