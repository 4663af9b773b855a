// Hostile replays, tables and saved data: numbers out of range are refused with the field's name,
// a level row with a camera size that is no positive number plays at the default, and a damaged
// saved string cannot stop a state dump.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/GamePlayScene.h"
#include "app/Replay.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "engine/Camera.h"
#include "engine/PreferenceStore.h"
#include "support/TestEngine.h"

namespace board_test {
namespace {

// Several values are chosen so that narrowing to 32 bits would turn them into plausible ones:
// 4294967297 is 2^32 + 1 and would become level 1, while 4294967296 would become shelf 0. A parser
// that narrows before it checks the range would accept them.
TEST(HostileReplayTest, NumbersOutOfRangeAreRefusedWithTheirField) {
  const struct {
    const char* json;
    // Matched as a substring, so an entry may hold just the field's path or also the start of the
    // reason. 1e999 doesn't fit a double, so its case expects "out of range" and no field name.
    const char* error;
  } cases[] = {
      {R"({"seed": 1, "frames": 5, "level": 4294967297, "events": []})", "level: expected an integer from 1"},
      {R"({"seed": 1, "frames": 5, "level": 0, "events": []})", "level"},
      {R"({"seed": 1, "frames": 5, "clock": 1e16, "events": []})", "clock: expected an integer"},
      {R"({"seed": 1, "frames": 5, "clock": 10000000000000000, "events": []})", "clock: expected an integer from 0"},
      {R"({"seed": 1, "frames": 5, "clock": 9, "events": [{"frame": 1, "advanceClock": 1e17}]})",
       "events[0].advanceClock"},
      {R"({"seed": 1, "frames": 5, "clock": 9, "events": [{"frame": 1, "advanceClock": -1e17}]})",
       "events[0].advanceClock"},
      {R"({"seed": 1, "frames": 5, "prefs": {"Coin": 1099511627776}, "events": []})", "prefs.Coin"},
      {R"({"seed": 1, "frames": 5, "prefs": {"Volume": 1e300}, "events": []})", "prefs.Volume"},
      {R"({"seed": 1, "frames": 5, "events": [{"frame": 1, "drag": {"from": [4294967296, 0], "to": 1}}]})",
       "events[0].drag.from[0]"},
      {R"({"seed": 1, "frames": 5, "events": [{"frame": 1, "touch": "began", "world": [1e300, 0]}]})",
       "events[0].world[0]"},
      {R"({"seed": 1, "frames": 5, "events": [{"frame": -1, "press": "A/B"}]})", "events[0].frame"},
      {R"({"seed": 1, "frames": 1e999, "events": []})", "out of range"},
  };
  for (const auto& c : cases) {
    const app::ReplayParse parsed = app::ParseReplay(c.json, ".");
    EXPECT_FALSE(parsed.replay) << c.json;
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.json << " -> " << parsed.error;
  }
}

// Frame 4294967296 is 2^32, which 32 bits would cut to 0. It also lies far past the run's 5 frames
// and is still accepted.
TEST(HostileReplayTest, LargeFramesAreKeptWholeAndTheClockStaysInRange) {
  const app::ReplayParse parsed = app::ParseReplay(
      R"({"seed": 1, "frames": 5, "clock": 253402300000, "events": [{"frame": 4294967296, "press": "A/B"}]})", ".");
  ASSERT_TRUE(parsed.replay) << parsed.error;
  EXPECT_EQ(parsed.replay->events[0].frame, int64_t{1} << 32);

  // Jumps far beyond the largest clock, both ways, leave it at its ends.
  testing_support::TestEngine t;
  // Unclamped, frame 1 would bring the clock to 506804600799 s, and the two jumps back on frame 2
  // would leave it at -799 s. Both ends of the range are therefore crossed.
  app::Replay replay = *app::ParseReplay(R"({"seed": 1, "frames": 3, "clock": 253402300000, "events": [
      {"frame": 1, "advanceClock": 253402300799}, {"frame": 2, "advanceClock": -253402300799},
      {"frame": 2, "advanceClock": -253402300799}]})",
                                         ".")
                            .replay;
  app::ReplayDriver driver(replay);
  driver.InstallClock(*t);
  // The driver is called directly with frame numbers, so no engine frame runs between the jumps
  // and the checks see only their effect.
  driver.BeforeFrame(*t, 1);
  EXPECT_EQ(t->Clock().NowMillis(), app::kMaxClockSeconds * 1000);
  driver.BeforeFrame(*t, 2);
  EXPECT_EQ(t->Clock().NowMillis(), 0);
}

// The shipped assets with level 1's camera size in the level table replaced: every entry is a
// link to the shipped one but the table.
void AssetsWithCameraSize(const std::filesystem::path& dir, const std::string& size) {
  namespace fs = std::filesystem;
  const fs::path shipped = testing_support::ShippedAssets();
  // Tables must be a real folder: through a link, the changed level table would be written into
  // the shipped assets.
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
    if (entry.path().filename() != "Tables") fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
  fs::create_directory(dir / "Tables");
  // The level table gets no link either, since opening one for writing would empty the shipped
  // file.
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "Tables"))
    if (entry.path().filename() != "LevelConfigDesign.csv")
      fs::create_symlink(entry.path(), dir / "Tables" / entry.path().filename());
  std::ifstream in(shipped / "Tables/LevelConfigDesign.csv");
  std::ofstream out(dir / "Tables/LevelConfigDesign.csv");
  for (std::string line; std::getline(in, line);) {
    // The prefix "1,0,0," is six characters long, so the search from index 6 finds the comma that
    // ends the fourth field. With size "-4", a row "1,0,0,5,x" becomes "1,0,0,-4,x"; other rows
    // are copied unchanged.
    if (line.starts_with("1,0,0,")) line = "1,0,0," + size + line.substr(line.find(',', 6));
    out << line << '\n';
  }
}

TEST(HostileTableTest, ACameraSizeThatIsNoPositiveNumberIsLoggedAndTheLevelPlaysAtTheDefault) {
  for (const char* size : {"0", "-4", "nan", "inf"}) {
    SCOPED_TRACE(size);
    // Declared before the engine, so the folder outlives the engine that reads from it.
    testing_support::TempDir assets;
    AssetsWithCameraSize(assets.Path(), size);
    testing_support::TestEngine t(7, assets.Path());
    app::GamePlaySetup setup;
    setup.level = 1;
    app::RegisterGamePlayScene(*t, std::move(setup));
    t->scenes.LoadScene(app::kGamePlayScene);
    t.Frames(3);
    ASSERT_NE(game::GameLevelManager::Instance()->CurrentLevelModel(), nullptr);
    EXPECT_TRUE(t->log.Contains("OrthographicSize")) << "the fault is logged";
    const engine::Camera* camera = engine::Camera::Main(*t);
    ASSERT_NE(camera, nullptr);
    // Both conditions are needed: infinity is greater than 0, and -4 is finite.
    EXPECT_TRUE(std::isfinite(camera->orthographicSize) && camera->orthographicSize > 0) << camera->orthographicSize;
  }
}

// A file that can't be opened yields an empty string, which the caller's JSON parse then reports
// as discarded.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The bytes 0xFF and 0xFE never occur in UTF-8. The store sits in a block of its own so that it is
// closed before the game, a separate process, opens the same data folder.
TEST(HostileSavedDataTest, ASavedStringThatIsNotUtf8StillDumpsAndRecords) {
  testing_support::TempDir dir;
  { engine::PreferenceStore(dir.Path() / "prefs.sqlite").SetString("PlayerName", "ok\xff\xfe"); }
  const auto dump = dir.Path() / "dump.json";
  const auto record = dir.Path() / "record.json";
  // The paths are in single quotes because a shell runs the command. The game's output is
  // discarded, so a failed run prints the command to repeat by hand.
  const std::string command = "'" SHELFTRIO_BINARY "' --assets '" + testing_support::ShippedAssets().string() +
                              "' --headless --frames 5 --level 1 --data-dir '" + dir.Path().string() +
                              "' --dump-state '" + dump.string() + "' --record '" + record.string() +
                              "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  // With exceptions turned off, malformed text gives a discarded value, which the next line
  // checks.
  const auto json = nlohmann::ordered_json::parse(ReadAll(dump), nullptr, false);
  ASSERT_FALSE(json.is_discarded());
  // EF BF BD is U+FFFD, the replacement character: one for each of the two bad bytes, with "ok"
  // kept.
  EXPECT_EQ(json["prefs"]["PlayerName"], "ok\xEF\xBF\xBD\xEF\xBF\xBD");
  const app::ReplayParse recorded = app::LoadReplayFile(record);
  ASSERT_TRUE(recorded.replay) << recorded.error;
}

// The introductions' record nested 200,000 deep (400 KB) is damaged: entering a level reads it as
// empty and plays.
TEST(HostileSavedDataTest, ASavedRecordNestedTooDeepIsDamagedAndTheLevelPlays) {
  testing_support::TestEngine t;
  // The brackets balance, so depth is the only fault. The record must be in place before the scene
  // loads, because entering the level reads it.
  t->prefs.SetString("function_guide_data", std::string(200'000, '[') + std::string(200'000, ']'));
  app::GamePlaySetup setup;
  setup.level = 2;
  app::RegisterGamePlayScene(*t, std::move(setup));
  t->scenes.LoadScene(app::kGamePlayScene);
  t.Frames(30);
  ASSERT_NE(game::GameLevelManager::Instance()->CurrentLevelModel(), nullptr);
  EXPECT_TRUE(t->log.Contains("'function_guide_data' is damaged"));
}

}  // namespace
}  // namespace board_test
