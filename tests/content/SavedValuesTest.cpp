/*
 * Checks how saved values become text or files and come back. Each test writes through a helper
 * and reads the raw store, or plants raw text and reads through the helper, so an error shared by
 * both directions cannot hide. Level, environment and function guide records live in the engine's
 * preferences, while challenge tracks keep a JSON file of their own under the data folder. Damaged
 * text reads as empty but stays stored until a save or delete replaces it. The last test covers
 * plain file writing.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "common/SavedValues.h"
#include "content/ChallengeLevelDataHelper.h"
#include "content/EnvironmentDataHelper.h"
#include "content/FileUtils.h"
#include "content/FunctionGuideDataHelper.h"
#include "content/LevelDataHelper.h"
#include "engine/KeyedSaveFile.h"
#include "support/TestEngine.h"

namespace {

using namespace game;

// The exact text matters: members follow the order of the initializer values, with no blanks, and
// unlocked levels keep the order given, so {5, 2} is not sorted.
TEST(SavedValuesTest, RecordsAreStoredAsCompactJsonInDeclarationOrder) {
  testing_support::TestEngine t;
  LevelDataHelper::SaveLevelData({{"3", {3, 120}}});
  EXPECT_EQ(t->prefs.GetString("level_data"), R"({"3":{"level":3,"bestScore":120}})");
  EnvironmentDataHelper::SaveEnvironmentData({{"2", {2, 0, false}}});
  EXPECT_EQ(t->prefs.GetString("environment_data"), R"({"2":{"id":2,"unlockProgress":0,"isUnlocked":false}})");
  LevelDataHelper::SaveUnlockedLevelsData({5, 2});
  EXPECT_EQ(t->prefs.GetString("unlocked_levels"), "[5,2]");

  // Planting the text by hand tests reading on its own, without leaning on what SaveLevelData
  // wrote above.
  t->prefs.SetString("level_data", R"({"3":{"level":3,"bestScore":120}})");
  const auto records = LevelDataHelper::GetLevelRecordDataInfosByLevel();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records.at("3").level, 3);
  EXPECT_EQ(records.at("3").bestScore, 120);
}

TEST(SavedValuesTest, DamagedTextReadsEmptyAndStaysUntilTheNextSave) {
  testing_support::TestEngine t;
  // Each text breaks one rule: cut off, a string for a number, an array for the object, a missing
  // member, a boolean, a fraction, two numbers too large for a 32-bit int, and an unknown member.
  // One bad member empties the whole result.
  for (const char* damaged :
       {R"({"3":{"level")", R"({"3":{"level":"x","bestScore":1}})", R"([1,2])", R"({"3":{"bestScore":1}})",
        R"({"3":{"level":3,"bestScore":true}})", R"({"3":{"level":3,"bestScore":2.5}})",
        R"({"3":{"level":3,"bestScore":1e30}})", R"({"3":{"level":3,"bestScore":5000000000}})",
        R"({"3":{"level":3,"bestScore":1,"extra":0}})"}) {
    t->prefs.SetString("level_data", damaged);
    EXPECT_TRUE(LevelDataHelper::GetLevelRecordDataInfosByLevel().empty()) << damaged;
    // IsEmptyData asks whether something is stored, not whether it can be read, so damaged text
    // still counts as data.
    EXPECT_FALSE(LevelDataHelper::IsEmptyData()) << damaged;
    EXPECT_EQ(t->prefs.GetString("level_data"), damaged);
  }
  // A save replaces the text as a whole. Nothing of the damaged entry "3" is merged into the
  // result.
  LevelDataHelper::SaveLevelData({{"1", {1, 9}}});
  EXPECT_EQ(t->prefs.GetString("level_data"), R"({"1":{"level":1,"bestScore":9}})");

  t->prefs.SetString("level_data", R"({"3":{"bestScore":120,"level":3}})");
  EXPECT_EQ(LevelDataHelper::GetLevelRecordDataInfosByLevel().at("3").bestScore, 120) << "member order is free";

  EXPECT_TRUE(EnvironmentDataHelper::IsEmptyData());
  EXPECT_TRUE(EnvironmentDataHelper::GetEnvironmentRecordDataInfosByEnvironment().empty());
  // A list is read whole or not at all: the valid 1 at the front of each text is dropped along
  // with the bad element behind it.
  for (const char* damaged : {"[1,\"two\"]", "[1,true]", "[1,2.5]"}) {
    t->prefs.SetString("unlocked_levels", damaged);
    EXPECT_TRUE(LevelDataHelper::GetUnlockedLevels().empty()) << damaged;
  }
}

// Nesting no record has (400 KB of brackets) is damage like any other, not a crash.
TEST(SavedValuesTest, DeeplyNestedTextIsDamaged) {
  testing_support::TestEngine t;
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  // Objects nest by another path than arrays, so they get their own text: 200,000 times the five
  // characters of one opening, a 1, then as many closing braces.
  const std::string deepObjects = [] {
    std::string text;
    for (int i = 0; i < 200'000; ++i) text += "{\"3\":";
    return text + "1" + std::string(200'000, '}');
  }();
  for (const std::string& damaged : {deep, deepObjects}) {
    t->prefs.SetString(FunctionGuideDataHelper::kKey, damaged);
    EXPECT_TRUE(FunctionGuideDataHelper::GetFunctionGuideRecordDataInfosByLevel().empty());
    EXPECT_EQ(t->prefs.GetString(FunctionGuideDataHelper::kKey), damaged) << "left until the next save";
    t->prefs.SetString("unlocked_levels", damaged);
    EXPECT_TRUE(LevelDataHelper::GetUnlockedLevels().empty());
  }
  const auto hardFile = t.dir.Path() / "Game" / "HardLevelData.json";
  std::filesystem::create_directories(hardFile.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement. The
  // KeyedSaveFile below therefore finds the complete text on disk.
  std::ofstream(hardFile) << R"({"level_data": )" << deep << "}";
  EXPECT_FALSE(engine::KeyedSaveFile(hardFile).Get("level_data")) << "a track file nested that deep reads as empty";
}

TEST(SavedValuesTest, TimesAndBooleans) {
  testing_support::TestEngine t;
  EXPECT_EQ(SavedValues::GetTime("last_daily_signin_time"), 0);
  // Times are kept as decimal text in a string preference. This value is far outside a 32-bit int,
  // and its sign has to survive too.
  SavedValues::SetTime("t", -1'700'000'000'123);
  EXPECT_EQ(t->prefs.GetString("t"), "-1700000000123");
  EXPECT_EQ(SavedValues::GetTime("t"), -1'700'000'000'123);
  // The whole text must be a number. "12a" does not read as 12, nor " 7" as 7; both give 0, the
  // same answer as a key that was never set.
  for (const char* bad : {"12a", "", "1.5", " 7"}) {
    t->prefs.SetString("t", bad);
    EXPECT_EQ(SavedValues::GetTime("t"), 0) << bad;
  }

  EXPECT_FALSE(SavedValues::GetBool("IsThroughGuide"));
  SavedValues::SetBool("IsThroughGuide", true);
  EXPECT_EQ(t->prefs.GetInt("IsThroughGuide"), 1);
  // The two readers differ on 2: GetBool wants exactly 1, GetBoolNonZero takes it as true.
  t->prefs.SetInt("b", 2);
  EXPECT_FALSE(SavedValues::GetBool("b"));
  EXPECT_TRUE(SavedValues::GetBoolNonZero("b"));
}

TEST(ChallengeLevelDataHelperTest, RecordsLiveInTheTracksOwnFile) {
  testing_support::TestEngine t;
  const auto hardFile = t.dir.Path() / "Game" / "HardLevelData.json";
  EXPECT_TRUE(ChallengeLevelDataHelper::GetLevelRecordDataInfosByLevel(ChallengeLevelType::Hard).empty());

  ChallengeLevelDataHelper::SaveLevelData(ChallengeLevelType::Hard, {{4, {4, 0, 1, true, true}}});
  ASSERT_TRUE(std::filesystem::exists(hardFile));
  const auto hard = ChallengeLevelDataHelper::GetLevelRecordDataInfosByLevel(ChallengeLevelType::Hard);
  ASSERT_EQ(hard.size(), 1u);
  EXPECT_EQ(hard.at(4).unlockProgress, 1);
  EXPECT_TRUE(hard.at(4).isCompleted);
  // A new KeyedSaveFile reads what reached the disk. In this file the records are a nested JSON
  // object, not a string holding JSON as in the preferences.
  EXPECT_EQ(engine::KeyedSaveFile(hardFile).Get("level_data")->dump(),
            R"({"4":{"level":4,"bestScore":0,"unlockProgress":1,"isUnlocked":true,"isCompleted":true}})");
  EXPECT_TRUE(ChallengeLevelDataHelper::GetLevelRecordDataInfosByLevel(ChallengeLevelType::SuperHard).empty());

  // None names no track. Saving to it must do nothing, since an empty track name would otherwise
  // leave a file called ".json".
  ChallengeLevelDataHelper::SaveLevelData(ChallengeLevelType::None, {{1, {}}});
  EXPECT_FALSE(std::filesystem::exists(t.dir.Path() / "Game" / ".json"));

  // The records are keyed by number here, so the key "x" cannot be read. The entry also lacks most
  // members.
  engine::KeyedSaveFile(hardFile).Set("level_data", nlohmann::ordered_json::parse(R"({"x":{"level":1}})"));
  EXPECT_TRUE(ChallengeLevelDataHelper::GetLevelRecordDataInfosByLevel(ChallengeLevelType::Hard).empty());
  // Deleting has to work on records that cannot be read, and it removes the key itself, not just
  // its content.
  ChallengeLevelDataHelper::DeleteLevelData(ChallengeLevelType::Hard);
  EXPECT_FALSE(engine::KeyedSaveFile(hardFile).HasKey("level_data"));
}

TEST(FileUtilsTest, SaveFileNeverOverwritesAndAppendAppends) {
  testing_support::TempDir dir;
  const auto folder = dir.Path() / "a" / "b";
  const std::string first = "first", second = "second";
  // The folders a and b do not exist yet, so SaveFile has to create them. The second call finds
  // the file and leaves it alone, and an empty span creates no file.
  FileUtils::SaveFile(folder, "f.txt", std::span(first.data(), first.size()));
  FileUtils::SaveFile(folder, "f.txt", std::span(second.data(), second.size()));
  FileUtils::SaveFile(folder, "empty.txt", {});
  EXPECT_FALSE(FileUtils::IsFileExists(folder / "empty.txt"));
  FileUtils::SaveFileByAppend(folder, "f.txt", std::span(second.data(), second.size()));
  std::ifstream in(folder / "f.txt");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // Had the second SaveFile overwritten, this would be "secondsecond"; had it appended,
  // "firstsecondsecond".
  EXPECT_EQ(text, "firstsecond");
}

}  // namespace
