/*
 * Checks how levels map to table rows and how a player's records are kept, with a new engine for
 * each scenario. The lookups run over twenty generated rows or the shipped catalogue, while the
 * records are compared as the exact JSON text in the preferences. The engine has to exist before
 * LevelManager::Instance() is called, and the damaged or out-of-range values go into the
 * preferences between those two steps. The saved level and the score records are separate state:
 * passing a level in one does not by itself write the other.
 */
#include <gtest/gtest.h>

#include <utility>

#include "AssetFolder.h"
#include "content/LevelDataManager.h"
#include "content/LevelEvents.h"
#include "content/LevelManager.h"
#include "support/TestEngine.h"

namespace {

using game::LevelManager;

// ID, level and name are the same number in a row, as in "3,3,0,3", so the ID of a returned row
// tells at once which row was chosen.
std::string TwentyLevels() {
  std::string csv = "ID,Level,Type,LevelName\n";
  for (int i = 1; i <= 20; ++i) csv += fmt::format("{0},{0},0,{0}\n", i);
  return csv;
}

TEST(LevelManagerTest, GetLevelDesignWrapsAround) {
  content_testing::AssetFolder assets;
  assets.Write("Tables/LevelDesign.csv", TwentyLevels());
  testing_support::TestEngine t(7, assets.Path());
  LevelManager* levels = LevelManager::Instance();
  EXPECT_TRUE(levels->IsLoaded());

  struct Case {
    int level, manualCount, loopStart, id;
  };
  // Past row 20 the lookup repeats the rows from loopStart to 20. With loopStart 11 that loop is
  // ten rows long: level 25 is the fifth past the end and gives 15, and level 31 is the eleventh
  // and gives 11 again. The manual count is taken off first, so 12 - 10 gives row 2.
  for (const Case& c : {Case{20, 0, 1, 20}, Case{21, 0, 1, 1}, Case{25, 0, 1, 5}, Case{40, 0, 1, 20},
                        Case{25, 0, 11, 15}, Case{21, 0, 11, 11}, Case{31, 0, 11, 11}, Case{12, 10, 1, 2}}) {
    const game::LevelDesign* row = levels->GetLevelDesign(c.level, c.manualCount, c.loopStart);
    ASSERT_NE(row, nullptr) << c.level << " from " << c.loopStart;
    EXPECT_EQ(row->ID, c.id) << c.level << " from " << c.loopStart;
  }
  EXPECT_TRUE(t->log.Contains("levelCount : 20"));
  // A loop starting at 21 has no rows in a table of 20, so there is nothing to repeat: the answer
  // is null with a log line, and callers must check for it.
  EXPECT_EQ(levels->GetLevelDesign(25, 0, 21), nullptr);
  EXPECT_TRUE(t->log.Contains("cannot wrap level 25"));
}

TEST(LevelManagerTest, ShippedCatalogueAndLayoutNames) {
  testing_support::TestEngine t;
  LevelManager* levels = LevelManager::Instance();
  EXPECT_TRUE(t->log.Contains("levelDesigns : 300"));
  EXPECT_EQ(levels->GetLevelConfigDesignByLevelName("10")->Difficulty, 1);
  EXPECT_EQ(levels->GetLevelConfigDesignByLevelName("3")->Difficulty, 0);
  // The whole name has to be a number that has a row. Trailing letters and a leading blank are
  // refused, not trimmed, and 301 is one past the 300 designs.
  for (const char* name : {"", "ten", "10a", " 10", "301"})
    EXPECT_EQ(levels->GetLevelConfigDesignByLevelName(name), nullptr) << name;
}

TEST(LevelManagerTest, CompletionsKeepTheBestScoreAndNotify) {
  testing_support::TestEngine t;
  LevelManager* levels = LevelManager::Instance();
  std::vector<int> completed;
  auto listener = game::LevelEvents::Instance().LevelComplete.Subscribe([&](int level) { completed.push_back(level); });
  levels->CompleteLevel(3, 100);
  levels->CompleteLevel(3, 80);
  // The second, lower score changes no record but is still announced, so listeners cannot take the
  // event as a new best.
  EXPECT_EQ(completed, (std::vector<int>{3, 3}));
  EXPECT_EQ(levels->GetLevelBestScore(3), 100);
  EXPECT_EQ(levels->GetLevelBestScore(4), 0);
  EXPECT_EQ(t->prefs.GetString("level_data"), R"({"3":{"level":3,"bestScore":100}})");
  listener.Reset();  // a reset subscription hears nothing more
  levels->CompleteLevel(5, 10);
  EXPECT_EQ(completed, (std::vector<int>{3, 3}));

  levels->UnlockedLevel(5);
  // Unlocking twice must leave a single entry in the saved list.
  levels->UnlockedLevel(5);
  EXPECT_EQ(t->prefs.GetString("unlocked_levels"), "[5]");
  EXPECT_TRUE(levels->IsLevelUnlocked(5));

  game::LevelDataManager::SetLevel(7);
  // Goes by the saved level, not by the records: level 6 has no record here, yet it counts as
  // completed because the player stands at 7.
  EXPECT_TRUE(LevelManager::IsLevelCompleted(6));
  EXPECT_FALSE(LevelManager::IsLevelCompleted(7));
}

TEST(LevelManagerTest, CheckLevelDataFillsPassedLevelsOnce) {
  testing_support::TestEngine t;
  EXPECT_EQ(game::LevelDataManager::GetLevel(), 1);
  LevelManager* levels = LevelManager::Instance();
  levels->CheckLevelData(300);
  EXPECT_TRUE(t->prefs.GetString("level_data").empty()) << "a fresh player has nothing to fill";

  game::LevelDataManager::SetLevel(4);
  levels->CheckLevelData(300);
  EXPECT_EQ(t->prefs.GetString("level_data"),
            R"({"1":{"level":1,"bestScore":300},"2":{"level":2,"bestScore":300},"3":{"level":3,"bestScore":300}})");
  EXPECT_EQ(t->log.Count("检测关卡数据，填充之前分数"), 1u);
  game::LevelDataManager::SetLevel(6);
  levels->CheckLevelData(500);
  // Levels 4 and 5 have been passed since the first fill, but a second call adds nothing, so level
  // 5 still reads 0.
  EXPECT_EQ(levels->GetLevelBestScore(5), 0);
  EXPECT_EQ(t->log.Count("检测关卡数据，填充之前分数"), 1u);
}

// A saved level below 1 names no level: the game would open a board that cannot be built.
TEST(LevelManagerTest, ASavedLevelBelowOneReadsAsTheFirstLevel) {
  for (const auto& [saved, reads] : {std::pair{0, 1}, {-3, 1}, {7, 7}}) {
    testing_support::TestEngine t;
    // Written straight to the key, so the value under test reaches the store without going through
    // SetLevel.
    t->prefs.SetInt(game::LevelDataManager::kLevelKey, saved);
    EXPECT_EQ(game::LevelDataManager::GetLevel(), reads) << saved;
    EXPECT_EQ(LevelManager::IsLevelCompleted(1), reads > 1) << saved;
    // Called only for the warning that making the manager logs.
    LevelManager::Instance();
    EXPECT_EQ(t->log.Contains("names no level"), saved < 1) << saved;
  }
}

TEST(LevelManagerTest, DamagedRecordsAreReplacedAtTheNextSave) {
  testing_support::TestEngine t;
  t->prefs.SetString("level_data", R"({"3":{"level")");
  LevelManager* levels = LevelManager::Instance();
  EXPECT_TRUE(levels->LevelRecordDataInfoByLevel().empty());
  // Loading must not touch the damaged text; it is overwritten, level 3 included, only when the
  // next completion saves.
  EXPECT_EQ(t->prefs.GetString("level_data"), R"({"3":{"level")");
  levels->CompleteLevel(2, 40);
  EXPECT_EQ(t->prefs.GetString("level_data"), R"({"2":{"level":2,"bestScore":40}})");
}

}  // namespace
