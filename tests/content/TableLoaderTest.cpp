/*
 * Loads the design tables from CSV files into typed rows and checks both the lists and the lookup
 * by id. The first test runs over the game's own tables and guards their content, so editing a
 * table can break it. The second writes small faulty tables into a temporary asset folder and
 * checks what is skipped and what is logged. Loading does not stop at a fault, so the log is where
 * problems show.
 */
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "content/TableLoader.h"
#include "support/TestEngine.h"

namespace {

using namespace game;

TEST(TableLoaderTest, ShippedTablesAllLoadWithRows) {
  testing_support::TestEngine t;
  TableLoader tables;
  tables.Load();
  // A missing table or a bad row does not make Load fail, so the log has to be searched for
  // complaints. It must be done with both names, since each reports different faults.
  EXPECT_FALSE(t->log.Contains("TableLoader")) << "a table is missing";
  EXPECT_FALSE(t->log.Contains("DesignTable")) << "a table has a bad header or row";
  EXPECT_GE(tables.GetList<LevelDesign>().size(), 300u);
  EXPECT_GE(tables.GetList<LevelConfigDesign>().size(), tables.GetList<LevelDesign>().size());
  EXPECT_GE(tables.GetList<ItemConfigDesign>().size(), 60u);
  EXPECT_EQ(tables.GetList<HardLevelDesign>().size(), 60u);
  EXPECT_EQ(tables.GetList<SuperHardLevelDesign>().size(), 60u);
  EXPECT_GE(tables.GetList<EnvironmentDesign>().size(), 6u);
  EXPECT_GE(tables.GetList<ContainerDesign>().size(), 6u);
  EXPECT_FALSE(tables.GetList<ItemDesign>().empty());
  EXPECT_FALSE(tables.GetList<BackboardDesign>().empty());

  const LevelConfigDesign* boss = tables.Get<LevelConfigDesign>(10);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->Difficulty, 1);
  // The lookup answers null for an id without a row, so callers have to check the result before
  // using it.
  EXPECT_EQ(tables.Get<LevelDesign>(301), nullptr);
}

TEST(TableLoaderTest, BadRowsAreReportedWithFileAndLineAndSkipped) {
  content_testing::AssetFolder assets;
  assets.Write("Tables/HardLevelDesign.csv",
               "ID,LevelGroupId,Level,UnlockType,UnlockConditions,OpenType,OpenCondition,Rewards,LevelName\n"
               "1,1,1,0,0,0,0,\"1:100,9:2\",4\n"
               "2,1,two,0,0,0,0,,5\n"
               "3,1,3,0,0\n"
               "1,1,7,0,0,0,0,,6\n"
               "5,1,5,0,0,0,0,\"1:1\"x,8\n"
               "4,,4,,,,,,7\n");
  assets.Write("Tables/LevelConfigDesign.csv",
               "ID,Type,IsBossLevel,OrthographicSize,Difficulty,Duration,Remark\r\n"
               "5,0,0,7.5,1,100,\"a note, with a comma\"\r\n"
               "6,0,0,8,0,100,\r\n");
  assets.Write("Tables/LevelDesign.csv", "ID,Level,LevelName,Type\n1,1,1,0\n");
  testing_support::TestEngine t(7, assets.Path());
  TableLoader tables;
  tables.Load();

  const auto& hard = tables.GetList<HardLevelDesign>();
  // The rows kept have the ids 1, 1 and 4. A repeated id stays in the list, and just the lookup by
  // id settles on the first one.
  ASSERT_EQ(hard.size(), 3u);
  EXPECT_EQ(hard[0].Rewards, "1:100,9:2");
  EXPECT_EQ(hard[2].ID, 4);
  EXPECT_EQ(hard[2].UnlockType, 0);
  EXPECT_EQ(tables.Get<HardLevelDesign>(1)->LevelName, "4") << "the first row of a repeated id wins";
  const std::string file = (assets.Path() / "Tables/HardLevelDesign.csv").string();
  EXPECT_TRUE(t->log.Contains(file + ":3: column Level holds 'two'"));
  EXPECT_TRUE(t->log.Contains(file + ":4: 5 fields, expected 9"));
  EXPECT_TRUE(t->log.Contains(file + ":6: ")) << "the quoting error is reported";
  EXPECT_EQ(tables.Get<HardLevelDesign>(5), nullptr);

  const LevelConfigDesign* config = tables.Get<LevelConfigDesign>(5);
  ASSERT_NE(config, nullptr);
  EXPECT_FLOAT_EQ(config->OrthographicSize, 7.5f);
  EXPECT_EQ(config->Remark, "a note, with a comma");
  EXPECT_EQ(tables.GetList<LevelConfigDesign>().size(), 2u) << "spreadsheet exports end lines with CR LF";

  // A header that does not match rejects the whole table, even though its one row holds plain
  // numbers.
  EXPECT_TRUE(tables.GetList<LevelDesign>().empty());
  EXPECT_TRUE(t->log.Contains("LevelDesign.csv: header does not match the columns of LevelDesign"));
  EXPECT_TRUE(tables.GetList<ContainerDesign>().empty());
  // A missing file gives an empty list and one log entry. Asking for the list must not add a
  // second.
  EXPECT_EQ(t->log.Count("no table 'Tables/ContainerDesign'"), 1u);
}

}  // namespace
