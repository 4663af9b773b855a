/*
 * Checks how reward kinds map to functions and how reward records and prizes are read from JSON.
 * The mapping test needs no engine, while the record tests start a TestEngine, over its default
 * assets or over a temporary folder, and then ask the RewardManager singleton for entries by kind.
 * The temporary folder lets a test choose between a missing record and a damaged one. The last
 * test parses prizes straight from JSON text through RewardInfo.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "economy/RewardHelper.h"
#include "economy/RewardInfo.h"
#include "economy/RewardManager.h"
#include "support/TestEngine.h"

namespace {

using game::FunctionType;
using game::RewardHelper;
using game::RewardType;

TEST(RewardTest, OnlyTheFourRewardFunctionsMapAndByName) {
  const std::pair<RewardType, FunctionType> granted[] = {{RewardType::TimeFreeze, FunctionType::TimeFreeze},
                                                         {RewardType::Smash, FunctionType::Smash},
                                                         {RewardType::Refresh, FunctionType::Refresh},
                                                         {RewardType::MagicStick, FunctionType::MagicStick}};
  // Walks the whole numeric range up to kLastRewardType, so a kind outside the table that gains a
  // function fails here too. The expected value stays empty unless the table lists the kind.
  for (int value = 0; value <= game::kLastRewardType; ++value) {
    const auto type = static_cast<RewardType>(value);
    std::optional<FunctionType> expected;
    for (const auto& [reward, function] : granted)
      if (reward == type) expected = function;
    EXPECT_EQ(RewardHelper::GetFunctionType(type), expected) << "reward kind " << value;
  }
  EXPECT_EQ(RewardHelper::GetFunctionType(RewardType::Smash), static_cast<FunctionType>(7));
}

TEST(RewardTest, ShippedRecordPresentsEveryGrantedKind) {
  testing_support::TestEngine t;
  game::RewardManager* rewards = game::RewardManager::Instance();
  ASSERT_TRUE(rewards->IsLoaded());
  for (RewardType type : {RewardType::Coin, RewardType::Diamond, RewardType::TimeFreeze, RewardType::Smash,
                          RewardType::Refresh, RewardType::MagicStick}) {
    const game::RewardConfig* config = rewards->GetRewardConfigByType(type);
    ASSERT_NE(config, nullptr) << static_cast<int>(type);
    EXPECT_EQ(config->Type(), type);
    EXPECT_FALSE(config->Name().empty());
    EXPECT_FALSE(config->Desc().empty());
    EXPECT_FALSE(config->RewardImage().empty());
  }
  EXPECT_EQ(rewards->GetRewardConfigByType(RewardType::Hint), nullptr);
  EXPECT_FALSE(t->log.Contains("RewardManager")) << "no repeated kinds";
}

class RewardRecordTest : public ::testing::Test {
 protected:
  void WriteRecord(const std::string& text) {
    // std::ofstream creates the file but not its parent folders, so the folder has to come first.
    // The temporary stream closes at the end of its statement, which flushes the text before an
    // engine reads it.
    std::filesystem::create_directories(_assets.Path() / "FunctionManagementSettings");
    std::ofstream(_assets.Path() / "FunctionManagementSettings" / "RewardSettings.json") << text;
  }
  testing_support::TempDir _assets;
};

TEST_F(RewardRecordTest, MissingRecordAnswersNone) {
  testing_support::TestEngine t(7, _assets.Path());
  game::RewardManager* rewards = game::RewardManager::Instance();
  EXPECT_FALSE(rewards->IsLoaded());
  EXPECT_EQ(rewards->GetSettings(), nullptr);
  EXPECT_EQ(rewards->GetRewardConfigByType(RewardType::Coin), nullptr);
}

TEST_F(RewardRecordTest, RepeatsAndDamagedEntriesAreReportedAndTheFirstKept) {
  WriteRecord(R"({"rewardConfigs":[
      {"type":1,"name":"Coins","desc":"a","rewardImage":"Textures/Rewards/Coin"},
      {"type":1,"name":"Other coins","desc":"b","rewardImage":""},
      {"type":2,"name":5},
      {"type":99,"name":"Nothing"},
      {"type":11,"name":"Smash"}]})");
  testing_support::TestEngine t(7, _assets.Path());
  game::RewardManager* rewards = game::RewardManager::Instance();
  ASSERT_NE(rewards->GetSettings(), nullptr);
  // Of the five entries, the one with a numeric name and the one of type 99 are dropped, leaving
  // both coin entries and Smash. The repeated coin stays in the list; the lookup by kind returns
  // the earlier one.
  EXPECT_EQ(rewards->GetSettings()->rewardConfigs.size(), 3u);
  EXPECT_EQ(rewards->GetRewardConfigByType(RewardType::Coin)->Name(), "Coins");
  EXPECT_TRUE(t->log.Contains("listed twice"));
  EXPECT_EQ(rewards->GetRewardConfigByType(RewardType::Diamond), nullptr);
  EXPECT_EQ(t->log.Count("RewardConfig: not a prize presentation"), 2u);
  EXPECT_EQ(rewards->GetRewardConfigByType(RewardType::Smash)->RewardImage(), "") << "no picture is harmless";
}

TEST(RewardInfoTest, ReadsAuthoredPrizes) {
  testing_support::TestEngine t;
  const auto prize = game::RewardInfo::FromJson(nlohmann::ordered_json::parse(R"({"type":11,"rewardCount":2})"));
  ASSERT_TRUE(prize.has_value());
  EXPECT_EQ(prize->Type(), RewardType::Smash);
  EXPECT_EQ(prize->RewardCount(), 2);
  // Refused in turn: no count, kind 25, a kind given as text, a count of 2^32 that does not fit in
  // 32 bits, and an array in place of an object.
  for (const char* bad : {R"({"type":11})", R"({"type":25,"rewardCount":1})", R"({"type":"Coin","rewardCount":1})",
                          R"({"type":1,"rewardCount":4294967296})", "[1,2]"})
    EXPECT_FALSE(game::RewardInfo::FromJson(nlohmann::ordered_json::parse(bad)).has_value()) << bad;
}

}  // namespace
