// The challenge tracks over small tables and settings written for each test, and over the
// shipped ones: availability, the open and unlock rules, records and their save files, prizes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/AssetFolder.h"
#include "content/ChallengeLevelEvents.h"
#include "content/ChallengeLevelManager.h"
#include "content/LevelDataManager.h"

namespace {

using game::ChallengeLevelManager;
using game::ChallengeLevelType;
using Hard = game::HardLevelManager;

// Rows must follow this column order. In "2,1,2,2,3,0,0,,1002" level 2 has unlock type 2 with
// condition 3, open type 0 and no rewards. In these tests unlock type 1 is a coin price and type 2
// a number of videos.
constexpr const char* kHeader =
    "ID,LevelGroupId,Level,UnlockType,UnlockConditions,OpenType,OpenCondition,Rewards,LevelName\n";

// Settings with a hard track (its availability rule given) and a super-hard one that is always
// available; tables whose rows are given.
class ChallengeTest : public ::testing::Test {
 protected:
  void Write(const std::string& hardRule, const std::string& hardRows, const std::string& superHardRows) {
    _assets.Write("FunctionManagementSettings/ChallengeLevelSettings.json",
                 fmt::format(R"({{"openCondition": 5, "challengeLevelConfigs": [{{"type": 1, "name": "Hard", {}}},
                               {{"type": 2, "name": "Super Hard"}}]}})",
                             hardRule));
    _assets.Write("Tables/HardLevelDesign.csv", kHeader + hardRows);
    _assets.Write("Tables/SuperHardLevelDesign.csv", kHeader + superHardRows);
  }
  // A new run over the same data folder.
  void Boot() {
    _engine.reset();
    engine::EngineOptions options;
    options.assetsDir = _assets.Path();
    options.dataDir = _data.Path();
    options.echoLog = false;
    _engine = std::make_unique<engine::Engine>(options);
  }
  ChallengeLevelManager& Challenges() { return *ChallengeLevelManager::Instance(); }

  content_testing::AssetFolder _assets;
  testing_support::TempDir _data;
  std::unique_ptr<engine::Engine> _engine;
};

TEST_F(ChallengeTest, ATrackIsAvailableWhenItsCountReachesTheCondition) {
  // Both actions compare with 20 but count differently. Action 1 takes the saved level itself, so
  // 20 is enough. Action 0 counts the levels before it: saved level 20 means 19 done, and 21 is
  // the first to reach 20.
  const struct {
    int action, savedLevel;
    bool available;
  } cases[] = {{1, 19, false}, {1, 20, true}, {0, 20, false}, {0, 21, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("action {} at saved level {}", c.action, c.savedLevel));
    Write(fmt::format(R"("unlockType": 1, "unlockActionType": {}, "unlockCondition": 20)", c.action), "", "");
    Boot();
    game::LevelDataManager::SetLevel(c.savedLevel);
    EXPECT_EQ(Challenges().IsChallengeLevelTypeUnlocked(ChallengeLevelType::Hard), c.available);
    EXPECT_TRUE(Challenges().IsChallengeLevelTypeUnlocked(ChallengeLevelType::SuperHard));
    EXPECT_TRUE(Challenges().IsChallengeLevelFunctionOpen());
  }
  game::LevelDataManager::SetLevel(4);
  EXPECT_FALSE(Challenges().IsChallengeLevelFunctionOpen()) << "the feature opens at campaign level 5";
}

// No settings or tables are written, so the answers are the fallbacks: an open condition of 1, a
// null list, and 1 as the lowest uncompleted level. Completing a level on a missing track leaves
// no record.
TEST_F(ChallengeTest, WithoutSettingsNoTrackExistsAndEveryQuestionAnswersEmpty) {
  Boot();
  EXPECT_FALSE(Challenges().IsChallengeLevelFunctionOpen());
  EXPECT_EQ(Challenges().GetChallengeLevelFunctionOpenCondition(), 1);
  EXPECT_EQ(Challenges().GetAllItemList(ChallengeLevelType::Hard), nullptr);
  EXPECT_FALSE(Challenges().IsOpened(ChallengeLevelType::Hard, 1));
  EXPECT_EQ(Challenges().GetUnCompleteMinLevel(ChallengeLevelType::SuperHard), 1);
  Challenges().CompleteLevel(ChallengeLevelType::Hard, 1);
  EXPECT_FALSE(Challenges().IsCompleted(ChallengeLevelType::Hard, 1));
  EXPECT_FALSE(Challenges().IsShowHomeBtnNotify());
}

TEST_F(ChallengeTest, HardLevelOpeningCountsCompletionsInAnyOrderAndCompletingTwiceKeepsOneEntry) {
  std::string hard;
  // Hard levels 1 to 9 have no price, open condition or reward. The one super-hard level costs 300
  // coins and opens once 3 hard levels are completed.
  for (int id = 1; id <= 9; ++id) hard += fmt::format("{0},1,{0},0,0,0,0,,10{0:02}\n", id);
  Write(R"("unlockType": 0)", hard, "1,1,1,1,300,2,3,1:10,2001\n");
  Boot();
  int completions = 0;
  engine::Subscription listener =
      game::ChallengeLevelEvents::Instance().CompleteLevel.Subscribe([&](ChallengeLevelType, int) { ++completions; });
  // The check comes before each completion. Ahead of the last one, 9, 2 and 9 have been completed,
  // but only two different levels count, so the track is still shut; level 5 makes it three.
  for (int level : {9, 2, 9, 5}) {
    EXPECT_FALSE(Challenges().IsOpened(ChallengeLevelType::SuperHard, 1));
    Challenges().CompleteLevel(ChallengeLevelType::Hard, level);
  }
  listener.Reset();
  EXPECT_EQ(completions, 4) << "every completion is told";
  // Records keep the order of first completion, not level order, and the repeated 9 adds none.
  EXPECT_EQ(Hard::Instance()->CompletedLevels(), (std::vector<int>{9, 2, 5}));
  EXPECT_TRUE(Challenges().IsOpened(ChallengeLevelType::SuperHard, 1));
  EXPECT_FALSE(Challenges().IsUnlocked(ChallengeLevelType::SuperHard, 1)) << "a coin price";
  EXPECT_TRUE(Challenges().IsShowTabNotify(ChallengeLevelType::SuperHard));
  // The lowest gap counts, not the level after the highest one done: 2, 5 and 9 are completed, yet
  // the answer is 1.
  EXPECT_EQ(Challenges().GetUnCompleteMinLevel(ChallengeLevelType::Hard), 1);

  // The records come back from the track's save file in the next run.
  Boot();
  EXPECT_EQ(Challenges().GetCompletedChallengeLevelCount(ChallengeLevelType::Hard), 3);
  EXPECT_TRUE(Challenges().IsCompleted(ChallengeLevelType::Hard, 5));
}

TEST_F(ChallengeTest, VideoLevelsUnlockAfterAsManyVideosAsTheyAsk) {
  // Level 1 asks for one video, level 2 for three, and level 3 costs 200 coins.
  Write(R"("unlockType": 0)", "1,1,1,2,1,0,0,,1001\n2,1,2,2,3,0,0,,1002\n3,1,3,1,200,0,0,,1003\n", "");
  Boot();
  int unlocks = 0;
  engine::Subscription listener =
      game::ChallengeLevelEvents::Instance().UnlockLevel.Subscribe([&](ChallengeLevelType, int) { ++unlocks; });
  Challenges().IncreaseUnlockProgress(ChallengeLevelType::Hard, 1);
  EXPECT_TRUE(Challenges().IsUnlocked(ChallengeLevelType::Hard, 1));
  for (int video = 1; video <= 3; ++video) {
    EXPECT_FALSE(Challenges().IsUnlocked(ChallengeLevelType::Hard, 2)) << video;
    Challenges().IncreaseUnlockProgress(ChallengeLevelType::Hard, 2);
  }
  EXPECT_TRUE(Challenges().IsUnlocked(ChallengeLevelType::Hard, 2));
  // A fourth video on a level that needed three: progress must stay at 3 and no second unlock
  // event may follow.
  Challenges().IncreaseUnlockProgress(ChallengeLevelType::Hard, 2);
  EXPECT_EQ(Hard::Instance()->GetLevelRecordInfo(2)->unlockProgress, 3) << "an unlocked level counts no more";
  // Unlocks the coin level directly, without going through the progress count.
  Challenges().UnlockLevelItem(ChallengeLevelType::Hard, 3);
  EXPECT_TRUE(Challenges().IsUnlocked(ChallengeLevelType::Hard, 3));
  listener.Reset();
  // One event for each of the three levels. Partial progress on level 2 raised none.
  EXPECT_EQ(unlocks, 3);
}

// A paid unlock and a paid first completion are recorded in the store before the track's file is
// written; a run that died between the two has them finished when the tracks are next made, once.
TEST_F(ChallengeTest, ChangesRecordedBeforeTheTrackFileAreFinishedAtTheNextStart) {
  Write(R"("unlockType": 0)", "1,1,1,1,200,0,0,,1001\n2,1,2,1,200,0,0,,1002\n", "");
  Boot();
  {
    engine::PreferenceStore::Transaction paid(_engine->prefs);
    ChallengeLevelManager::RecordUnlock(ChallengeLevelType::Hard, 2);
    ChallengeLevelManager::RecordCompletion(ChallengeLevelType::Hard, 1);
  }
  EXPECT_EQ(Hard::Instance()->GetLevelRecordInfo(2), nullptr) << "the file is written only when finished";
  Boot();  // the run died before finishing; the next start makes the tracks' manager first
  Challenges();
  ASSERT_NE(Hard::Instance()->GetLevelRecordInfo(2), nullptr);
  EXPECT_TRUE(Hard::Instance()->GetLevelRecordInfo(2)->isUnlocked);
  EXPECT_TRUE(Challenges().IsCompleted(ChallengeLevelType::Hard, 1));
  EXPECT_FALSE(_engine->prefs.HasKey(ChallengeLevelManager::PENDING_CHANGES_KEY));
  EXPECT_EQ(Challenges().GetCompletedChallengeLevelCount(ChallengeLevelType::Hard), 1);
  Boot();
  EXPECT_EQ(Challenges().GetCompletedChallengeLevelCount(ChallengeLevelType::Hard), 1) << "finished once";
}

// A row asking a negative price or video count would unlock for nothing: it has no rules.
TEST_F(ChallengeTest, ARowWithANegativeCostIsLeftOut) {
  Write(R"("unlockType": 0)", "1,1,1,1,-200,0,0,,1001\n2,1,2,2,-1,0,0,,1002\n3,1,3,1,200,0,0,,1003\n", "");
  Boot();
  for (int level : {1, 2}) {
    EXPECT_EQ(Challenges().GetChallengeLevelInfoByLevel(ChallengeLevelType::Hard, level), nullptr) << level;
    EXPECT_FALSE(Challenges().IsOpened(ChallengeLevelType::Hard, level)) << level;
  }
  EXPECT_NE(Challenges().GetChallengeLevelInfoByLevel(ChallengeLevelType::Hard, 3), nullptr);
  EXPECT_EQ(Challenges().GetAllItemList(ChallengeLevelType::Hard)->size(), 1u);
  EXPECT_TRUE(_engine->log.Contains("HardLevelDesign: row 1 has the unlock condition -200; it is left out"));
}

TEST_F(ChallengeTest, ADamagedSaveFileReadsAsNoRecordsAndLeavesTheCampaignAlone) {
  Write(R"("unlockType": 0)", "1,1,1,0,0,0,0,,1001\n", "");
  Boot();
  game::LevelDataManager::SetLevel(12);
  Challenges().CompleteLevel(ChallengeLevelType::Hard, 1);
  const auto file = _data.Path() / "Game" / "HardLevelData.json";
  ASSERT_TRUE(std::filesystem::exists(file));
  // A member of another type (a number for a flag, a fraction or a flag for a count), one missing
  // or one added makes the whole file read as no records.
  constexpr const char* kFields = R"("unlockProgress":0,"isUnlocked":false)";
  for (const std::string& damaged : {
           std::string(R"({"level_data": {"1": {"level": "one"}})"),
           fmt::format(R"({{"level_data":{{"1":{{"level":1,"bestScore":2.5,{},"isCompleted":true}}}}}})", kFields),
           fmt::format(R"({{"level_data":{{"1":{{"level":1,"bestScore":true,{},"isCompleted":true}}}}}})", kFields),
           fmt::format(R"({{"level_data":{{"1":{{"level":1,"bestScore":0,{},"isCompleted":1}}}}}})", kFields),
           fmt::format(R"({{"level_data":{{"1":{{"level":1,{},"isCompleted":true}}}}}})", kFields),
           fmt::format(R"({{"level_data":{{"1":{{"level":1,"bestScore":0,{},"isCompleted":true,"x":0}}}}}})", kFields),
       }) {
    SCOPED_TRACE(damaged);
    std::ofstream(file, std::ios::trunc) << damaged;
    Boot();
    EXPECT_FALSE(Challenges().IsCompleted(ChallengeLevelType::Hard, 1));
    EXPECT_EQ(Challenges().GetCompletedChallengeLevelCount(ChallengeLevelType::Hard), 0);
    EXPECT_EQ(game::LevelDataManager::GetLevel(), 12);
  }
  // The same record with its members in another order is whole.
  std::ofstream(file, std::ios::trunc) << fmt::format(
      R"({{"level_data":{{"1":{{"isCompleted":true,{},"bestScore":0,"level":1}}}}}})", kFields);
  Boot();
  EXPECT_TRUE(Challenges().IsCompleted(ChallengeLevelType::Hard, 1));
}

TEST(ChallengeRewardTextTest, PairsOfKindAndCountOrNoneForMalformedText) {
  using game::RewardType;
  // The result is optional: no value means malformed text, while an empty list is a valid answer
  // meaning no rewards.
  const auto parse = game::BaseChallengeLevelManager::ParseRewardInfos;
  // Each pair is kind:count, so this reads as 100 coins and 2 of kind 9, TimeFreeze.
  const auto rewards = parse("1:100,9:2");
  ASSERT_TRUE(rewards);
  ASSERT_EQ(rewards->size(), 2u);
  EXPECT_EQ((*rewards)[0].Type(), RewardType::Coin);
  EXPECT_EQ((*rewards)[0].RewardCount(), 100);
  EXPECT_EQ((*rewards)[1].Type(), RewardType::TimeFreeze);
  EXPECT_EQ((*rewards)[1].RewardCount(), 2);
  ASSERT_TRUE(parse(""));
  EXPECT_TRUE(parse("")->empty());
  // Kinds that grant nothing stay in the list; the coins beside them are still paid.
  const auto withNone = parse("0:5,1:30,5:3");
  ASSERT_TRUE(withNone);
  ASSERT_EQ(withNone->size(), 3u);
  EXPECT_EQ((*withNone)[0].Type(), RewardType::None);
  EXPECT_EQ((*withNone)[1].Type(), RewardType::Coin);
  EXPECT_EQ((*withNone)[1].RewardCount(), 30);
  EXPECT_EQ((*withNone)[2].Type(), RewardType::Hint);
  // One bad pair voids the whole text: "1:100,9" does not keep its 100 coins. Empty pairs, a
  // trailing comma, a leading space, unknown kinds and negative numbers are refused as well.
  for (const char* bad : {"1:100,9", "1", "a:1", "1:x", "1:1,,2:3", "1:1,", "99:1", "-1:5", "1:5:5", " 1:5", "1:-50"})
    EXPECT_FALSE(parse(bad)) << bad;
}

// The shipped tables: 60 rows a track, so level 61 is the first row again.
TEST(ShippedChallengeTest, LevelsBeyondTheTableWrapRoundToTheFirst) {
  testing_support::TestEngine t;
  const game::HardLevelDesign* row = Hard::Instance()->GetLevelDesign(61);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ID, 1);
  EXPECT_EQ(Hard::Instance()->GetLevelDesign(60)->ID, 60);
  EXPECT_EQ(game::SuperHardLevelManager::Instance()->GetLevelDesign(122)->ID, 2);
  EXPECT_EQ(Hard::Instance()->ChallengeLevelInfos().size(), 60u);
  EXPECT_FALSE(Hard::Instance()->ChallengeLevelInfos()[0].rewards.empty());
}

}  // namespace
