/*
 * Tests the stock of board functions from both ends: what the manager and helper answer, and what
 * ends up in the saved preferences. The fixture starts a test engine, fetches the shared manager
 * and attaches a recorder, so a test can drive a call and then compare the return value, the
 * stored key and the ordered list of amount events. A fresh install is the common starting point,
 * so expected sums build on the default stock rather than on zero. The button-picture and unlock
 * tests at the end call static functions and run without the fixture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <tuple>

#include "economy/RewardInfo.h"
#include "powerups/FunctionEvents.h"
#include "powerups/FunctionHelper.h"
#include "powerups/FunctionManager.h"
#include "support/EventRecorder.h"
#include "support/TestEngine.h"

namespace {

using game::FunctionManager;
using game::FunctionType;
using FunctionCalls = std::vector<std::tuple<FunctionType, int>>;

class FunctionInventoryTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the engine is up before the manager is fetched and
  // the recorder attached, and it goes down after them.
  testing_support::TestEngine _t;
  FunctionManager* _functions = FunctionManager::Instance();
  testing_support::EventRecorder<FunctionType, int> _changed{game::FunctionEvents::Instance().FunctionAmountChanged};
};

TEST_F(FunctionInventoryTest, FreshInstallStocksWithoutWritingKeys) {
  // The first element spells out std::pair so that the list's type can be deduced; the plain
  // braces after it then convert to the same pair.
  for (const auto& [type, stock] : {std::pair{FunctionType::Smash, 1},
                                    {FunctionType::MagicStick, 1},
                                    {FunctionType::TimeFreeze, 1},
                                    {FunctionType::Refresh, 1},
                                    {FunctionType::Hint, 3},
                                    {FunctionType::Recall, 3},
                                    {FunctionType::Random, 3},
                                    {FunctionType::DoubleContainer, 1},
                                    {FunctionType::None, 0},
                                    {static_cast<FunctionType>(19), 0}})
    EXPECT_EQ(_functions->GetFunctionAmount(type), stock) << static_cast<int>(type);
  // Reading a default must not save it: ten reads leave the preferences without a single key.
  EXPECT_TRUE(_t->prefs.All().empty());
}

TEST_F(FunctionInventoryTest, AddAndSpendSaveAndNotify) {
  // The add builds on the unsaved default: 1 in stock plus 3 stores 4, not 3.
  _functions->AddFunctionAmount(FunctionType::Smash, 3, true);
  EXPECT_EQ(_t->prefs.GetInt("SmashAmount"), 4);
  _functions->AddFunctionAmount(FunctionType::Refresh, 0, false);
  EXPECT_EQ(_t->prefs.GetInt("RefreshAmount"), 1) << "adding 0 still saves";
  // The last false mutes the event while the stock still goes from 4 to 5. The spend brings it
  // back to 4 and does report, so the list below holds Smash 4 twice and no 5.
  _functions->AddFunctionAmount(FunctionType::Smash, 1, false, false);
  _functions->SpendFunctionAmount(FunctionType::Smash, 1);
  // The comparison is inclusive: a stock of 4 covers 4 but not 5.
  EXPECT_TRUE(_functions->CanAfford(FunctionType::Smash, 4));
  EXPECT_FALSE(_functions->CanAfford(FunctionType::Smash, 5));
  // A kind without a key keeps nothing, but still reports the computed stock.
  _functions->AddFunctionAmount(FunctionType::None, 2, false);
  EXPECT_EQ(_functions->GetFunctionAmount(FunctionType::None), 0);
  EXPECT_EQ(
      _changed.calls,
      (FunctionCalls{
          {FunctionType::Smash, 4}, {FunctionType::Refresh, 1}, {FunctionType::Smash, 4}, {FunctionType::None, 2}}));
}

TEST_F(FunctionInventoryTest, RewardsAddToTheFunctionOfTheSameName) {
  EXPECT_TRUE(_functions->AddRewardFunction(game::RewardInfo(game::RewardType::Smash, 2)));
  EXPECT_EQ(_functions->GetFunctionAmount(FunctionType::Smash), 3);
  // Rewards are matched to functions by kind, not by casting the number: the stock of function 11
  // stays at its default of 1 while Smash goes from 1 to 3.
  EXPECT_EQ(_functions->GetFunctionAmount(static_cast<FunctionType>(11)), 1) << "not the function numbered 11";
  // Passing false mutes the event here too, which is why the final list has Smash but no
  // MagicStick.
  EXPECT_TRUE(_functions->AddRewardFunction(game::RewardInfo(game::RewardType::MagicStick, 1), false));
  EXPECT_EQ(_functions->GetFunctionAmount(FunctionType::MagicStick), 2);

  // Hint is refused although a function of that name exists. Its 3 below is the untouched default,
  // not a granted amount.
  for (game::RewardType grantsNothing : {game::RewardType::Hint, game::RewardType::Coin, game::RewardType::RoleSkin})
    EXPECT_FALSE(_functions->AddRewardFunction(game::RewardInfo(grantsNothing, 3)));
  EXPECT_EQ(_functions->GetFunctionAmount(FunctionType::Hint), 3);
  EXPECT_EQ(_t->prefs.All().size(), 2u) << "only Smash and MagicStick were written";
  EXPECT_EQ(_changed.calls, (FunctionCalls{{FunctionType::Smash, 3}}));
}

TEST_F(FunctionInventoryTest, NotEnoughCountersAreOneCompactList) {
  using game::FunctionHelper;
  FunctionHelper::ResetFunctionNotEnoughUseInfo(FunctionType::Smash);
  EXPECT_FALSE(_t->prefs.HasKey("function_not_enough_use_data")) << "resetting an absent record writes nothing";
  FunctionHelper::IncreaseFunctionNotEnoughUseInfo(FunctionType::Smash);
  FunctionHelper::IncreaseFunctionNotEnoughUseInfo(FunctionType::Refresh);
  FunctionHelper::IncreaseFunctionNotEnoughUseInfo(FunctionType::Smash);
  // Comparing the raw text fixes the field order, the lack of spaces and the entry order. Smash
  // was counted first and its second count raised the entry in place, so it stays ahead of
  // Refresh.
  EXPECT_EQ(_t->prefs.GetString("function_not_enough_use_data"),
            R"([{"functionType":7,"useCount":2},{"functionType":14,"useCount":1}])");
  // A reset touches one kind: Refresh keeps its 1, and Hint, never counted, reads as 0.
  FunctionHelper::ResetFunctionNotEnoughUseInfo(FunctionType::Smash);
  EXPECT_EQ(FunctionHelper::GetFunctionNotEnoughUseCount(FunctionType::Smash), 0);
  EXPECT_EQ(FunctionHelper::GetFunctionNotEnoughUseCount(FunctionType::Refresh), 1);
  EXPECT_EQ(FunctionHelper::GetFunctionNotEnoughUseCount(FunctionType::Hint), 0);
}

TEST_F(FunctionInventoryTest, DamagedCountersReadAsEmptyAndStayUntilTheNextSave) {
  using game::FunctionHelper;
  // Four kinds of damage: an entry without its count, text cut off midway, an object where a list
  // belongs, and a number given as a string. The first sample also holds a valid Smash entry with
  // count 2, yet reads as 0, so one bad entry voids the whole list.
  for (const char* damaged : {R"([{"functionType":7,"useCount":2},{"functionType":7}])", R"([{"functionType":7,"use)",
                              R"({"functionType":7,"useCount":2})", R"([{"functionType":"7","useCount":2}])"}) {
    _t->prefs.SetString("function_not_enough_use_data", damaged);
    EXPECT_EQ(FunctionHelper::GetFunctionNotEnoughUseCount(FunctionType::Smash), 0) << damaged;
    EXPECT_EQ(_t->prefs.GetString("function_not_enough_use_data"), damaged);
  }
  // The store still holds the last damaged sample. The increase starts from an empty list, so the
  // count becomes 1 rather than 3, and the save replaces the damaged text.
  FunctionHelper::IncreaseFunctionNotEnoughUseInfo(FunctionType::Smash);
  EXPECT_EQ(_t->prefs.GetString("function_not_enough_use_data"), R"([{"functionType":7,"useCount":1}])");
}

TEST_F(FunctionInventoryTest, ShippedSettingsDescribeTheBoardFunctions) {
  ASSERT_NE(_functions->GetSettings(), nullptr);
  for (FunctionType type :
       {FunctionType::Smash, FunctionType::MagicStick, FunctionType::TimeFreeze, FunctionType::Refresh}) {
    const game::FunctionConfig* config = _functions->GetFunctionConfigByType(type);
    // This has to be an ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(config, nullptr) << static_cast<int>(type);
    EXPECT_FALSE(config->Name().empty());
    EXPECT_GT(config->Cost(), 0);
    EXPECT_FALSE(config->UseFunctionImage().empty());
  }
  // A kind in the enum need not have a config; the lookup then answers null, so callers have to
  // check.
  EXPECT_EQ(_functions->GetFunctionConfigByType(FunctionType::Bomb), nullptr);
}

TEST(FunctionPicturesTest, ButtonPictureNames) {
  // None and numbers outside the named kinds, below zero as well as above, fall back to the Hint
  // picture instead of an empty name.
  for (const auto& [type, name] : {std::pair{FunctionType::Smash, "SmashBtn"},
                                   {FunctionType::MagicStick, "MagicStickBtn"},
                                   {FunctionType::Recall, "RecallBtn"},
                                   {FunctionType::Hint, "HintBtn"},
                                   {FunctionType::None, "HintBtn"},
                                   {static_cast<FunctionType>(40), "HintBtn"},
                                   {static_cast<FunctionType>(-1), "HintBtn"}})
    EXPECT_EQ(FunctionManager::GetImageNameByType(type), name) << static_cast<int>(type);
  EXPECT_EQ(FunctionManager::GetImageBtnPath(FunctionType::Refresh), "Textures/UI/FunctionBtn/RefreshBtn");
}

TEST(FunctionUnlockTest, BoardFunctionsUnlockByLevelOrOnAChallengeTrack) {
  using game::FunctionHelper;
  for (const auto& [type, level] : {std::pair{FunctionType::Smash, 2},
                                    {FunctionType::MagicStick, 4},
                                    {FunctionType::TimeFreeze, 6},
                                    {FunctionType::Refresh, 8}}) {
    // The level is an inclusive threshold: Smash is locked at 1 and open at 2. With the last
    // argument true the level no longer matters, as level 1 opens all four.
    EXPECT_FALSE(FunctionHelper::IsFunctionUnlocked(type, level - 1, false)) << static_cast<int>(type);
    EXPECT_TRUE(FunctionHelper::IsFunctionUnlocked(type, level, false)) << static_cast<int>(type);
    EXPECT_TRUE(FunctionHelper::IsFunctionUnlocked(type, 1, true)) << static_cast<int>(type);
  }
}

}  // namespace
