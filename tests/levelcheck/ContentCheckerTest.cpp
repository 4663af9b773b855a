/*
 * Runs the content checker over a complete content folder written to a temporary directory and
 * compares the faults, warnings and report rows it produces. The fixture starts out valid and
 * keeps each table as text and each layout as an object. A test changes those members first and
 * then calls Check, which writes them to disk and runs the checker on the result. Expected texts
 * are matched as substrings, which lets a case name one fault without listing others.
 */
#include "tools/levelcheck/ContentChecker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "support/TestEngine.h"
#include "support/TextLines.h"

namespace game {
namespace {

// A small, valid content folder: eleven campaign levels and one level per challenge track, all
// on one two-shelf layout, plus the goods table.
class ContentFixture {
 public:
  ContentFixture() {
    std::filesystem::create_directories(Dir() / "Levels");
    std::filesystem::create_directories(Dir() / "Tables");
    layout.time = 30;
    // The two shelves hold 1, 1 and 1, a full set of three that one move brings together. Cases
    // that change these goods start from this total.
    layout.containers.push_back({0, 0, 0, 1, 0, 0, {{{1, 1, 0}}}});
    layout.containers.push_back({6, 0, 0, 1, 0, 0, {{{1, 0, 0}}}});
    levelDesign = "ID,Level,Type,LevelName\n";
    // Every campaign level points at layout 1, so one layout file serves all eleven rows. Eleven
    // is also the minimum the checker accepts, so removing one row is enough for a fault.
    for (int i = 1; i <= 11; ++i) levelDesign += std::to_string(i) + "," + std::to_string(i) + ",0,1\n";
    // The quoted remark contains a comma, so the valid content also shows that the table reader
    // keeps a quoted cell whole.
    configDesign = "ID,Type,IsBossLevel,OrthographicSize,Difficulty,Duration,Remark\n1,0,0,8,0,30,\"first, small\"\n";
    hard =
        "ID,LevelGroupId,Level,UnlockType,UnlockConditions,OpenType,OpenCondition,Rewards,LevelName\n"
        "1,1,1,1,200,1,10,\"1:100,9:1\",1\n";
    superHard = hard;
    goods = "ID,CateId,Name\n1,0,apple\n2,0,pear\n";
  }

  std::filesystem::path Dir() const { return dir.Path(); }

  // Each stream is a temporary that is closed at the end of its statement, so the files are
  // written out before Run reads the folder. Calling this again rewrites them from the current
  // members, but clearing the goods after a first call would leave the old goods table in place.
  ContentChecker Check() {
    std::ofstream(Dir() / "Levels" / "1.json") << LevelConfigToJson(layout);
    for (const auto& [name, more] : moreLayouts)
      std::ofstream(Dir() / "Levels" / (name + ".json")) << LevelConfigToJson(more);
    std::ofstream(Dir() / "Tables" / "LevelDesign.csv") << levelDesign;
    std::ofstream(Dir() / "Tables" / "LevelConfigDesign.csv") << configDesign;
    std::ofstream(Dir() / "Tables" / "HardLevelDesign.csv") << hard;
    std::ofstream(Dir() / "Tables" / "SuperHardLevelDesign.csv") << superHard;
    // Empty goods text means no file at all rather than an empty one, which is how a missing table
    // is produced.
    if (!goods.empty()) std::ofstream(Dir() / "Tables" / "ItemConfigDesign.csv") << goods;
    ContentChecker checker({Dir().string(), {}, std::nullopt, bands, 0, sample});
    checker.Run();
    return checker;
  }

  testing_support::TempDir dir;
  LevelConfig layout;
  std::map<std::string, LevelConfig> moreLayouts;  // by name, beside layout 1
  std::string levelDesign, configDesign, hard, superHard, goods;
  std::map<std::string, LossBand> bands;
  unsigned sample = 0;
};

TEST(ContentCheckerTest, ValidContentPassesAndIsReported) {
  ContentFixture content;
  const ContentChecker checker = content.Check();
  EXPECT_TRUE(checker.Faults().empty()) << Joined(checker.Faults());
  ASSERT_EQ(checker.Rows().size(), 13u);  // eleven campaign levels and one per track
  const LevelReportRow& first = checker.Rows().front();
  ASSERT_NE(first.analysis, nullptr);
  EXPECT_TRUE(first.analysis->solvable);
  EXPECT_EQ(first.analysis->shortest, 1);
  EXPECT_EQ(first.time, 30);
  EXPECT_FLOAT_EQ(first.orthographicSize, 8);
}

TEST(ContentCheckerTest, CasualLossesOutsideThePlannedBandAreWarnedAbout) {
  ContentFixture content;
  // The default layout loses 0.0% of casual plays, so a band from 0.5 to 1 is missed from below. A
  // miss is a warning and must leave the fault list empty.
  content.bands["1"] = {0.5, 1};
  const ContentChecker checker = content.Check();
  EXPECT_TRUE(checker.Faults().empty()) << Joined(checker.Faults());
  EXPECT_NE(Joined(checker.Warnings()).find("Levels/1.json: 0.0% of casual plays are lost, the plan asks 50.0% to 100.0%"),
            std::string::npos)
      << Joined(checker.Warnings());
}

TEST(ContentCheckerTest, ReportsEachFaultWithFileAndField) {
  const struct {
    const char* name;
    std::function<void(ContentFixture&)> spoil;
    const char* fault;
  } cases[] = {
      {"level name not an integer", [](ContentFixture& c) { c.levelDesign += "12,12,0,abc\n"; },
       "Tables/LevelDesign.csv ID 12: LevelName \"abc\": not an integer"},
      {"level name without layout", [](ContentFixture& c) { c.levelDesign += "12,12,0,7\n"; },
       "Tables/LevelDesign.csv ID 12: LevelName 7: no layout Levels/7.json"},
      {"too few normal levels", [](ContentFixture& c) { c.levelDesign.resize(c.levelDesign.rfind("11,11")); },
       "Tables/LevelDesign.csv: 10 normal levels; at least 11"},
      {"layout without config row",
       [](ContentFixture& c) { c.configDesign = "ID,Type,IsBossLevel,OrthographicSize,Difficulty,Duration,Remark\n"; },
       "Levels/1.json: no row in Tables/LevelConfigDesign.csv"},
      {"count not a multiple of three",
       [](ContentFixture& c) {
         // Two here and two on the first shelf make four, one more than a set.
         c.layout.containers[1].itemsInLayer[0].items = {1, 1};
       },
       "Levels/1.json: goods 1: 4 items, not a multiple of 3"},
      {"layer longer than its slots",
       [](ContentFixture& c) {
         // Empty slots count towards the length: one item and three zeros are four entries for
         // three slots. The total stays at three items, so the count rule is still met.
         c.layout.containers[1].itemsInLayer[0].items = {1, 0, 0, 0};
       },
       "Levels/1.json: containers[1].itemsInLayer[0].items: 4 goods for 3 slots"},
      {"unknown container type", [](ContentFixture& c) { c.layout.containers[0].containerType = 9; },
       "Levels/1.json: containers[0].containerType: unknown type 9"},
      {"unknown move type", [](ContentFixture& c) { c.layout.containers[0].moveType = 6; },
       "Levels/1.json: containers[0].moveType: unknown type 6"},
      {"more locks than normal shelves", [](ContentFixture& c) { c.layout.lockContainerCount = 3; },
       "Levels/1.json: lockContainerCount: 3 locks but only 2 Normal containers"},
      {"more kinds than the goods pool",
       [](ContentFixture& c) {
         c.goods = "ID,CateId,Name\n1,0,apple\n";
         // Three items of a second kind keep the multiple-of-three rule satisfied, so the pool of
         // one kind is what this layout exceeds.
         c.layout.containers.push_back({0, 4, 0, 1, 0, 0, {{{2, 2, 2}}}});
         c.configDesign = "ID,Type,IsBossLevel,OrthographicSize,Difficulty,Duration,Remark\n1,0,0,8,0,30,\n";
       },
       "Levels/1.json: 2 kinds of goods, the goods pool holds 1"},
      {"level 1 goods not in the pool", [](ContentFixture& c) { c.goods = "ID,CateId,Name\n5,0,plum\n"; },
       "Tables/LevelDesign.csv ID 1: level 1 keeps its layout's goods ids, and 1 is not in"},
      {"camera size of nan",
       [](ContentFixture& c) {
         // The text nan can parse as a floating-point number, and a comparison such as size <= 0
         // is false for it, so a plain range check would let it pass.
         c.configDesign = "ID,Type,IsBossLevel,OrthographicSize,Difficulty,Duration,Remark\n1,0,0,nan,0,30,\n";
       },
       "Tables/LevelConfigDesign.csv ID 1: OrthographicSize must be a positive number"},
      {"camera size of inf",
       [](ContentFixture& c) {
         c.configDesign = "ID,Type,IsBossLevel,OrthographicSize,Difficulty,Duration,Remark\n1,0,0,inf,0,30,\n";
       },
       "Tables/LevelConfigDesign.csv ID 1: OrthographicSize must be a positive number"},
      {"camera size of 0",
       [](ContentFixture& c) {
         c.configDesign = "ID,Type,IsBossLevel,OrthographicSize,Difficulty,Duration,Remark\n1,0,0,0,0,30,\n";
       },
       "Tables/LevelConfigDesign.csv ID 1: OrthographicSize must be a positive number"},
      {"board wider than the screen",
       [](ContentFixture& c) {
         // The shelves stand at columns 0 and 6 and fit at size 8, the fixture's value; at 5 the
         // view is too narrow for them.
         c.configDesign = "ID,Type,IsBossLevel,OrthographicSize,Difficulty,Duration,Remark\n1,0,0,5,0,30,\n";
       },
       "Levels/1.json: containers[0] (column 0, row 0) is not wholly inside the play area at OrthographicSize 5"},
      {"layout that cannot be won",
       [](ContentFixture& c) {
         c.layout.containers[0].containerType = 1;  // two single shelves: nowhere to merge
         // The goods still number three, so it is the search for a win, not the count rule, that
         // rejects the layout.
         c.layout.containers[0].itemsInLayer = {{{1}}, {{1}}};
         c.layout.containers[1] = {6, 0, 1, 1, 0, 0, {{{1}}}};
       },
       "Levels/1.json: cannot be won"},
      {"lock placement that cannot be won", [](ContentFixture& c) { c.layout.lockContainerCount = 1; },
       "Levels/1.json: cannot be won when containers 0 are locked"},
      {"a clock shorter than a player's pace", [](ContentFixture& c) { c.layout.time = 1; },
       "Levels/1.json: cannot be won within its time of 1 s by a player who needs 3 s per move"},
      {"a clock the planner needs nearly all of", [](ContentFixture& c) { c.layout.time = 1; },
       "Levels/1.json: the planning player needs 150% of its clock (1.5 s of 1 s), at most 85% is fair"},
      {"challenge row without layout", [](ContentFixture& c) { c.hard += "2,1,2,0,0,0,0,,1005\n"; },
       "Tables/HardLevelDesign.csv ID 2: LevelName 1005: no layout Levels/1005.json"},
      {"malformed rewards", [](ContentFixture& c) { c.superHard += "2,1,2,0,0,0,0,1-100,1\n"; },
       "Tables/SuperHardLevelDesign.csv ID 2: Rewards: \"1-100\" is not type:count"},
      {"unknown reward type", [](ContentFixture& c) { c.hard += "2,1,2,0,0,0,0,99:1,1\n"; },
       "Tables/HardLevelDesign.csv ID 2: Rewards: unknown reward type 99"},
      {"unknown open type", [](ContentFixture& c) { c.hard += "2,1,2,0,0,5,0,,1\n"; },
       "Tables/HardLevelDesign.csv ID 2: OpenType: unknown type 5"},
      {"cell that is not a number", [](ContentFixture& c) { c.hard += "2,1,x,0,0,0,0,,1\n"; },
       "Tables/HardLevelDesign.csv:3: column Level holds 'x', not a number"},
      {"wrong header", [](ContentFixture& c) { c.levelDesign.replace(0, 2, "Id"); },
       "Tables/LevelDesign.csv: header does not match the columns of LevelDesign"},
      {"missing goods table", [](ContentFixture& c) { c.goods.clear(); }, "Tables/ItemConfigDesign.csv: missing"},
  };
  for (const auto& c : cases) {
    // A new fixture for each case keeps one change from leaking into the next. The change has to
    // come before Check, which writes the files.
    ContentFixture content;
    c.spoil(content);
    const ContentChecker checker = content.Check();
    EXPECT_NE(Joined(checker.Faults()).find(c.fault), std::string::npos) << c.name << "; faults were:\n"
                                                                         << Joined(checker.Faults());
  }
}

// A sample proves the layouts of every N-th level of each track, from the first, and checks the
// tables of every layout: campaign level 2 is the only one on layout 2, whose clock is too short.
TEST(ContentCheckerTest, ASampleProvesEveryNthLevelOfEachTrackAndChecksEveryLayout) {
  const struct {
    const char* name;
    unsigned sample;
    int containerType;
    size_t proved;
    const char* fault;  // empty: none
  } cases[] = {
      {"every level", 0, 0, 2, "Levels/2.json: cannot be won within its time of 1 s"},
      {"every second level passes level 2 by", 2, 0, 1, ""},
      {"every third level passes it by too", 3, 0, 1, ""},
      {"a table fault of a layout passed by", 2, 9, 1, "Levels/2.json: containers[0].containerType: unknown type 9"},
  };
  for (const auto& c : cases) {
    ContentFixture content;
    // The copy keeps layout 1's goods and shelves, so it can be won, but not in one second. With
    // type 9 it carries a table fault as well.
    LevelConfig slow = content.layout;
    slow.time = 1;
    slow.containers[0].containerType = c.containerType;
    content.moreLayouts["2"] = slow;
    content.configDesign += "2,0,0,8,0,30,\n";
    // Swaps exactly the eight characters of level 2's row, line break included, so the row count
    // stays at eleven. Sampling every second level takes 1, 3, 5 and so on, every third takes 1,
    // 4, 7; both pass level 2 by.
    content.levelDesign.replace(content.levelDesign.find("2,2,0,1\n"), 8, "2,2,0,2\n");
    content.sample = c.sample;
    const ContentChecker checker = content.Check();
    // This counts layouts, not levels: without sampling, thirteen levels share two layouts and the
    // count is 2.
    EXPECT_EQ(checker.ProvedCount(), c.proved) << c.name;
    EXPECT_EQ(checker.Rows().size(), 13u) << c.name;
    if (*c.fault == '\0') {
      EXPECT_TRUE(checker.Faults().empty()) << c.name << ":\n" << Joined(checker.Faults());
    } else {
      EXPECT_NE(Joined(checker.Faults()).find(c.fault), std::string::npos) << c.name << ":\n"
                                                                           << Joined(checker.Faults());
    }
  }
}

TEST(ContentCheckerTest, AssumedGoodsPoolStandsInForTheMissingTableWithAWarning) {
  ContentFixture content;
  content.goods.clear();
  content.Check();  // writes the files
  // The third setting is the assumed pool size. One is enough because layout 1 uses a single kind
  // of goods.
  ContentChecker checker({content.Dir().string(), {}, 1, {}, 0});
  checker.Run();
  EXPECT_TRUE(checker.Faults().empty()) << Joined(checker.Faults());
  ASSERT_EQ(checker.Warnings().size(), 1u);
  EXPECT_NE(checker.Warnings()[0].find("assumed pool of 1"), std::string::npos);
}

}  // namespace
}  // namespace game
