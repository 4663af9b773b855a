// Replay files and state dumps: parsing, refusals, and the same replay giving the same dump.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/StateDump.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

// Each case pairs one bad replay with a fragment its error must contain. A syntactically broken or
// wrongly shaped file must be refused as a whole, with no partly filled replay handed back.
TEST(ReplayParseTest, RefusesMalformedFilesWithTheField) {
  const struct {
    const char* json;
    // Searched for as a substring, so a case fixes which field or reason is named and leaves the
    // rest of the wording free.
    const char* error;
  } cases[] = {
      {"[]", "not a JSON object"},
      {R"({"frames": 10, "events": []})", "seed"},
      {R"({"seed": 1, "events": []})", "frames"},
      {R"({"seed": 1, "frames": 5, "dt": 0, "events": []})", "dt"},
      {R"({"seed": 1, "frames": 5, "events": [{"frame": 1, "touch": "hover", "world": [0, 0]}]})", "events[0].touch"},
      {R"({"seed": 1, "frames": 5, "events": [{"frame": 1, "touch": "began"}]})", "events[0].world"},
      {R"({"seed": 1, "frames": 5, "events": [{"frame": 1, "drag": {"from": [0], "to": 1}}]})", "events[0].drag"},
      {R"({"seed": 1, "frames": 5, "prefs": {"Level": [1]}, "events": []})", "prefs.Level"},
      {R"({"seed": 1, "frames": 5, "clock": "noon", "events": []})", "clock"},
      {R"({"seed": 1, "frames": 5, "events": [{"frame": 1, "press": "CloseBtn"}]})", "events[0].press"},
      {R"({"seed": 1, "frames": 5, "events": [{"frame": 1, "advanceClock": 60}]})", "needs \"clock\""},
      {R"({"seed": 1, "frames": 5, "clock": 9, "events": [{"frame": 1, "advanceClock": "1h"}]})",
       "events[0].advanceClock"},
      {R"({"seed": 1, "frames": 5, "events": [{"frame": 1, "focus": "lost"}]})", "events[0].focus"},
      {R"({"seed": 1, "frames": 5, "events": [{"frame": 1, "pause": 1}]})", "events[0].pause"},
      {R"({"seed": 1, "frames": 5, "events": [{"frame": 1, "hover": true}]})", "focus or pause"},
      {R"({"seed": 1, "frames": 5, "track": {"type": "easy", "level": 1}, "events": []})", "track"},
      {R"({"seed": 1, "frames": 5, "track": {"type": "hard", "level": 0}, "events": []})", "track"},
      {R"({"seed": 1, "frames": 5, "track": "hard", "events": []})", "track"},
      {R"({"seed": 1, "frames": 5, "level": 2, "track": {"type": "hard", "level": 1}, "events": []})",
       "cannot be combined"},
  };
  for (const auto& c : cases) {
    // None of the cases names a layout, so the base directory "." has no bearing on the outcome.
    const app::ReplayParse parsed = app::ParseReplay(c.json, ".");
    EXPECT_FALSE(parsed.replay) << c.json;
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.json << " -> " << parsed.error;
  }
}

// Parses a text that uses every kind of step, then writes the replay out and parses it again. The
// two written forms are compared, not the input text, because parsing reorders the events and
// resolves the layout path.
TEST(ReplayParseTest, RoundTripsThroughJson) {
  // The event of frame 9 is listed before the one of frame 2 on purpose. After parsing the order
  // is drag (2), touch (9), press (12), clock advance (14), focus (15), pause (16), and the
  // indices checked below count in that order.
  const char* text = R"({"seed": 42, "dt": 0.02, "frames": 300, "level": 3, "layout": "levels/x.json",
    "prefs": {"Level": 3, "Volume": 0.5, "Name": "a"}, "clock": 1750000000,
    "events": [{"frame": 9, "touch": "moved", "world": [1.5, -2]}, {"frame": 2, "drag": {"from": [1, 2], "to": 0}},
               {"frame": 12, "press": "KeepPlayingPanel/CloseBtn"}, {"frame": 14, "advanceClock": 90.5},
               {"frame": 15, "focus": false}, {"frame": 16, "pause": true}]})";
  const app::ReplayParse parsed = app::ParseReplay(text, "/base");
  ASSERT_TRUE(parsed.replay) << parsed.error;
  const app::Replay& r = *parsed.replay;
  // A relative layout is resolved against the base directory passed to the parser: "/base" and
  // "levels/x.json" give "/base/levels/x.json".
  EXPECT_EQ(r.layout, std::filesystem::path("/base/levels/x.json"));
  // Stops here on a wrong count, since the lines below index up to events[5].
  ASSERT_EQ(r.events.size(), 6u);
  EXPECT_EQ(r.events[0].kind, app::ReplayEvent::Kind::Drag) << "events run in frame order";
  EXPECT_EQ(r.clock, 1750000000);
  EXPECT_EQ(r.events[2].path, "KeepPlayingPanel/CloseBtn");
  // 90.5 has an exact binary form, so plain equality holds without a tolerance.
  EXPECT_EQ(r.events[3].seconds, 90.5);
  EXPECT_EQ(r.events[4].kind, app::ReplayEvent::Kind::Focus);
  EXPECT_FALSE(r.events[4].state);
  EXPECT_EQ(r.events[5].kind, app::ReplayEvent::Kind::Pause);
  EXPECT_TRUE(r.events[5].state);
  // Writing and reading must use the same base directory, or the layout path would come back
  // different and the comparison below would fail.
  const app::ReplayParse again = app::ParseReplay(app::ReplayToJson(r, "/base").dump(), "/base");
  ASSERT_TRUE(again.replay) << again.error;
  EXPECT_EQ(app::ReplayToJson(*again.replay, "/base"), app::ReplayToJson(r, "/base"));
}

class ReplayRunTest : public BoardFixture {
 protected:
  // Runs the replay as the game does; with a recorder, the touches seen are kept in _recorded.
  nlohmann::ordered_json Run(const app::Replay& replay, bool record = false) {
    app::GamePlaySetup setup;
    setup.level = replay.level.value_or(1);
    Boot(setup, replay.seed);  // frames 0 and 1: the scene, then the level
    app::ReplayRecorder* recorder =
        record ? E().world.CreateNode("Recorder")->AddComponent<app::ReplayRecorder>() : nullptr;
    app::ReplayDriver driver(replay);
    driver.InstallClock(E());
    for (int64_t f = 2; f < replay.frames; ++f) {
      driver.BeforeFrame(E(), f);
      E().Step(replay.dt);
    }
    if (recorder != nullptr) _recorded = recorder->events;
    return app::BuildStateDump(E(), Flow());
  }
  static app::Replay Drags(int level, int frames, std::initializer_list<std::tuple<int, int, int>> drags) {
    app::Replay replay;
    replay.seed = 11;
    replay.level = level;
    replay.frames = frames;
    int frame = 10;
    for (auto [from, slot, to] : drags) {
      app::ReplayEvent e;
      e.frame = frame;
      e.kind = app::ReplayEvent::Kind::Drag;
      e.fromContainer = from, e.fromSlot = slot, e.toContainer = to;
      replay.events.push_back(e);
      frame += 40;
    }
    return replay;
  }
  std::vector<app::ReplayEvent> _recorded;
};

// Both runs share one process, so state that the first leaves behind and Boot does not reset would
// show up as a difference between the dumps.
TEST_F(ReplayRunTest, TheSameReplayGivesTheSameDump) {
  const app::Replay replay = Drags(4, 900, {{0, 0, 1}, {1, 1, 2}, {2, 0, 0}, {3, 2, 1}, {0, 1, 3}});
  const nlohmann::ordered_json first = Run(replay);
  const nlohmann::ordered_json second = Run(replay);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first["frame"], 900);
  EXPECT_EQ(first["levelStatus"], "Normal");
  EXPECT_LT(first["countdown"].get<int>(), first["totalTime"].get<int>()) << "the drags started the clock";
  // Only the presence of these keys is checked, so that a renamed or dropped field is noticed;
  // their values depend on how the level plays.
  for (const char* key : {"showStarCount", "comboCount", "comboCountdown", "isTimeFreeze", "ended", "containers"})
    EXPECT_TRUE(first.contains(key)) << key;
  // at() throws when the array is empty, which fails the test instead of reading past its end.
  const auto& container = first["containers"].at(0);
  for (const char* key :
       {"index", "row", "column", "type", "moveType", "unlocked", "position", "layers", "queue", "lock"})
    EXPECT_TRUE(container.contains(key)) << key;
}

TEST_F(ReplayRunTest, ARecordedSessionReplaysToTheSameState) {
  // Level 1 is won in two drags; the recorder sees them as touches.
  const nlohmann::ordered_json played = Run(Drags(1, 200, {{1, 0, 0}, {1, 1, 2}}), true);
  ASSERT_EQ(played["ended"], "passed");
  app::Replay recording;
  recording.seed = 11;
  recording.level = 1;
  recording.frames = 200;
  recording.events = _recorded;
  ASSERT_GT(recording.events.size(), 4u);
  EXPECT_EQ(Run(recording), played);
}

// Plays a replay through the game binary and reads its state dump; the value is discarded when
// the dump is not JSON. `env` sets variables for the run ("TZ=UTC").
nlohmann::ordered_json DumpAfterReplay(const testing_support::TempDir& dir, const std::string& replayJson,
                                       const std::string& env = "") {
  const auto replay = dir.Path() / "replay.json";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the game is started to read it.
  std::ofstream(replay) << replayJson;
  const auto out = dir.Path() / "dump.json";
  // The shell applies an assignment placed before a command to that command alone, so env does not
  // leak into later runs. Paths are put in single quotes to survive spaces. The two macros must be
  // string literals, as they are joined to their neighbours at compile time.
  const std::string command = env + " '" SHELFTRIO_BINARY "' --assets '" SHELFTRIO_SOURCE_DIR "/assets' --replay '" +
                              replay.string() + "' --dump-state '" + out.string() + "' > /dev/null 2>&1";
  // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
  // function that returns one. After a failure the function still goes on to read the dump.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  // The last argument turns exceptions off: bad input yields a discarded value, which callers must
  // check before they index into it.
  return nlohmann::ordered_json::parse(ReadFile(out), nullptr, false);
}

TEST(ReplayBinaryTest, DumpsToStdoutOnlyJsonAndTheSameEachTime) {
  testing_support::TempDir dir;
  const auto replay = dir.Path() / "win.json";
  // A fixed clock: the launch times in the dump would otherwise follow the wall clock's second.
  std::ofstream(replay) << R"({"seed": 5, "frames": 200, "level": 1, "clock": 1750000000, "events": [
    {"frame": 20, "drag": {"from": [1, 0], "to": 0}}]})";
  std::string dumps[2];
  for (int run = 0; run < 2; ++run) {
    const auto out = dir.Path() / ("dump" + std::to_string(run) + ".json");
    // With "-" the dump goes to standard output, which the shell sends to a file of its own for
    // each run. Standard error is dropped, so any log line that strays onto standard output ends
    // up in the dump and breaks the parse below.
    const std::string command = "'" SHELFTRIO_BINARY "' --assets '" SHELFTRIO_SOURCE_DIR "/assets' --replay '" +
                                replay.string() + "' --dump-state - > '" + out.string() + "' 2> /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    dumps[run] = ReadFile(out);
  }
  // Compares the raw text, so key order and number formatting must match as well as the values.
  EXPECT_EQ(dumps[0], dumps[1]);
  const auto dump = nlohmann::ordered_json::parse(dumps[0], nullptr, false);
  ASSERT_FALSE(dump.is_discarded()) << dumps[0];
  EXPECT_EQ(dump["ended"], "passed");
  EXPECT_EQ(dump["starCount"], 1) << "one merge, no combo";
}

// A lost level 2 on the last life: the start spends it, a clock jump of one regeneration interval
// returns it, the countdown runs out, and a press gives up on the keep-playing offer.
TEST(ReplayBinaryTest, ClockJumpsAndPressesReachTheDump) {
  testing_support::TempDir dir;
  // The saved life count is 1 and its time equals the clock's start. The jump at frame 20 adds
  // 1800 seconds, and 1750000000 + 1800 gives the 1750001800 expected below. The last press comes
  // at frame 7400, which leaves 100 frames for the failed dialog to open before the dump.
  const auto dump = DumpAfterReplay(dir, R"({"seed": 5, "frames": 7500, "level": 2, "clock": 1750000000,
    "prefs": {"health_count": 1, "health_use_time": "1750000000"},
    "events": [{"frame": 5, "press": "UnlockFunctionPanel/GetBtn"},
               {"frame": 10, "touch": "began", "world": [0, -3]}, {"frame": 11, "touch": "ended", "world": [0, -3]},
               {"frame": 20, "advanceClock": 1800}, {"frame": 7400, "press": "KeepPlayingPanel/CloseBtn"}]})");
  ASSERT_FALSE(dump.is_discarded());
  EXPECT_EQ(dump["ended"], "TimeUp");
  EXPECT_EQ(dump["gameStatus"], "LevelFailed");
  EXPECT_EQ(dump["prefs"]["health_count"], 1);
  // The pref holds the time as a string, so it is compared with a string and not with a number.
  EXPECT_EQ(dump["prefs"]["health_use_time"], "1750001800");
  EXPECT_EQ(dump["prefs"]["game_count"], 1);
  // The full list is compared, so a keep-playing panel left open behind the dialog would fail here
  // too.
  EXPECT_EQ(dump["panels"], nlohmann::ordered_json::array({"LevelFailedPanel"}));
  // The top bar stands above the dialog after a loss; its add buttons lead to the coin shop.
  EXPECT_EQ(dump["buttons"],
            nlohmann::ordered_json::array(
                {"HealthBar/AddBtn", "CoinBar/AddBtn", "LevelFailedPanel/CloseBtn", "LevelFailedPanel/RestartBtn"}));
}

// A challenge level entered from a replay and from the command line: the dump tells the track,
// the level on the board and whether each track can be played.
TEST(ReplayBinaryTest, ChallengeLevelsAreEnteredByTrackAndShowInTheDump) {
  testing_support::TempDir dir;
  auto dump = DumpAfterReplay(dir, R"({"seed": 5, "frames": 5, "track": {"type": "superhard", "level": 3},
    "prefs": {"Level": 40}, "events": []})");
  ASSERT_FALSE(dump.is_discarded());
  EXPECT_EQ(dump["challenge"]["current"], (nlohmann::ordered_json{{"type", "superhard"}, {"level", 3}}));
  EXPECT_EQ(dump["challenge"]["hard"], nlohmann::ordered_json::parse(R"({"available": true, "completed": []})"))
      << "campaign level 40 opens the feature and reaches the hard track";
  EXPECT_EQ(dump["challenge"]["superHard"]["available"], false) << "no hard level completed";

  const auto out = dir.Path() / "dump.json";
  const std::string command = "'" SHELFTRIO_BINARY "' --headless --data-dir '" + dir.Path().string() +
                              "' --track hard 31 --frames 3 --dump-state '" + out.string() + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  dump = nlohmann::ordered_json::parse(ReadFile(out), nullptr, false);
  // Number 31 plays (and is) the row it wraps round to on the track's table.
  std::istringstream table(ReadFile(SHELFTRIO_SOURCE_DIR "/assets/Tables/HardLevelDesign.csv"));
  int rows = -1;  // the header is no row
  for (std::string line; std::getline(table, line);)
    if (!line.empty()) ++rows;
  ASSERT_GT(rows, 0);
  EXPECT_EQ(dump["challenge"]["current"], (nlohmann::ordered_json{{"type", "hard"}, {"level", (31 - 1) % rows + 1}}));
  EXPECT_EQ(dump["challenge"]["hard"]["available"], false) << "campaign level 1";
  EXPECT_FALSE(dump["containers"].empty());
  EXPECT_NE(std::system("'" SHELFTRIO_BINARY "' --headless --track medium 2 --frames 1 > /dev/null 2>&1"), 0);
  EXPECT_NE(std::system("'" SHELFTRIO_BINARY "' --headless --track hard 2 --level 3 --frames 1 > /dev/null 2>&1"), 0);
}

// The parser's refusal must reach the user: the process fails, and the field at fault, here the
// missing frame count, is named on standard error.
TEST(ReplayBinaryTest, ABadReplayStopsWithItsReason) {
  testing_support::TempDir dir;
  const auto replay = dir.Path() / "bad.json";
  std::ofstream(replay) << R"({"seed": 5, "events": []})";
  const auto err = dir.Path() / "err.txt";
  const std::string command = "'" SHELFTRIO_BINARY "' --assets '" SHELFTRIO_SOURCE_DIR "/assets' --replay '" +
                              replay.string() + "' > /dev/null 2> '" + err.string() + "'";
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_NE(ReadFile(err).find("frames"), std::string::npos) << ReadFile(err);
}

// Without a level or layout a replay starts as a player's game: level 1 at once on fresh prefs,
// the home screen from saved level 2 on, whose play button enters the saved level.
TEST(ReplayBinaryTest, AReplayWithoutALevelStartsAtHome) {
  struct Case {
    const char* replay;
    const char* scene;
    const char* button;  // one of the buttons the dump lists
  };
  const Case cases[] = {
      {R"({"seed": 5, "frames": 5, "events": []})", "GamePlay", "GamePlay/BackBtn"},
      // A returning player is greeted by the sign-in dialog; once today's reward is taken, home.
      {R"({"seed": 5, "frames": 5, "prefs": {"Level": 3}, "events": []})", "Home", "DailySignInPanel/GetBtn"},
      {R"({"seed": 5, "frames": 5, "clock": 1750000000,
          "prefs": {"Level": 3, "last_daily_signin_time": "1750000000"}, "events": []})",
       "Home", "Home/PlayBtn"},
      {R"({"seed": 5, "frames": 30, "clock": 1750000000,
          "prefs": {"Level": 3, "last_daily_signin_time": "1750000000"},
          "events": [{"frame": 3, "press": "Home/PlayBtn"}]})",
       "Home", "LevelStartBoosterSelectorPanel/PlayBtn"},
      // Level 8 is the unlock level of refresh: its introduction opens first.
      {R"({"seed": 5, "frames": 40, "clock": 1750000000,
          "prefs": {"Level": 8, "last_daily_signin_time": "1750000000"},
          "events": [{"frame": 3, "press": "Home/PlayBtn"}, {"frame": 30, "press": "LevelStartBoosterSelectorPanel/PlayBtn"}]})",
       "GamePlay", "UnlockFunctionPanel/GetBtn"},
      // Level 8 also has the first locked shelf (and back layers, introduced on level 3 unless that
      // was seen): their introductions wait for the function's.
      {R"({"seed": 5, "frames": 50, "clock": 1750000000,
          "prefs": {"Level": 8, "last_daily_signin_time": "1750000000"},
          "events": [{"frame": 3, "press": "Home/PlayBtn"}, {"frame": 30, "press": "LevelStartBoosterSelectorPanel/PlayBtn"},
                     {"frame": 40, "press": "UnlockFunctionPanel/GetBtn"}]})",
       "GamePlay", "UnlockGameElementPanel/CloseBtn"},
      {R"({"seed": 5, "frames": 80, "clock": 1750000000,
          "prefs": {"Level": 8, "last_daily_signin_time": "1750000000",
                    "game_element_guide_data": "{\"3\":{\"level\":3,\"isThroughGuide\":true}}"},
          "events": [{"frame": 3, "press": "Home/PlayBtn"}, {"frame": 30, "press": "LevelStartBoosterSelectorPanel/PlayBtn"},
                     {"frame": 40, "press": "UnlockFunctionPanel/GetBtn"},
                     {"frame": 65, "press": "UnlockGameElementPanel/CloseBtn"}]})",
       "GamePlay", "GamePlay/PauseBtn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replay);
    testing_support::TempDir dir;
    const auto dump = DumpAfterReplay(dir, c.replay);
    ASSERT_FALSE(dump.is_discarded());
    EXPECT_EQ(dump["scene"], c.scene);
    const auto& buttons = dump["buttons"];
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), c.button), buttons.end()) << buttons.dump();
  }
}

// Leaving the game and coming back, told by the replay: the service layer hears each change once,
// in order, and a report of the state the game is already in is not heard.
TEST(ReplayBinaryTest, FocusAndPauseStepsReachTheGame) {
  testing_support::TempDir dir;
  const auto replay = dir.Path() / "away.json";
  // Focus and pause change in the same frame 10, and the log must show them in the order listed.
  // The pause at frame 12 repeats the current state and must leave no trace.
  std::ofstream(replay) << R"({"seed": 5, "frames": 40, "level": 1, "events": [
    {"frame": 10, "focus": false}, {"frame": 10, "pause": true}, {"frame": 12, "pause": true},
    {"frame": 20, "pause": false}, {"frame": 21, "focus": true}]})";
  const auto log = dir.Path() / "log.txt";
  // Both output streams go into one log, so the service lines are found whichever stream they are
  // written to.
  const std::string command =
      "'" SHELFTRIO_BINARY "' --verbose --replay '" + replay.string() + "' > '" + log.string() + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string text = ReadFile(log);
  size_t at = 0;
  for (const char* line : {"OnApplicationFocus ：False", "OnApplicationPause ：True", "OnApplicationPause ：False",
                           "OnApplicationFocus ：True"}) {
    // Each search starts after the previous match, so the lines must appear in this order and not
    // merely somewhere in the log.
    const size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " after offset " << at << "\n" << text;
    at = found + 1;
  }
  // The ordered search would skip over a repeated line unnoticed, so the pause reports are counted
  // separately.
  size_t pauses = 0;
  for (size_t p = text.find("OnApplicationPause ：True"); p != std::string::npos;
       p = text.find("OnApplicationPause ：True", p + 1))
    ++pauses;
  EXPECT_EQ(pauses, 1u);
}

// The launch counters of the dump after this run's launch (UTC days; the replay's clock is
// 2025-06-15 15:06:40), from what earlier launches saved: the counters read with their defaults.
TEST(ReplayBinaryTest, TheDumpShowsTheLaunchCountersAfterThisLaunch) {
  const struct {
    const char* name;
    const char* prefs;
    // On the next day, today restarts at 1 despite the saved 3, the total goes from 3 to 4 and the
    // days from 1 to 2. After a gap of two days the run of consecutive days falls from 4 back to
    // 1, while the total and the days still go up by one.
    int today, total, days, consecutive;
  } cases[] = {
      {"first launch ever", "{}", 1, 1, 1, 1},
      {"again the same day, before any day was counted",
       R"({"first_launch_game_time": "1750000000", "last_launch_game_time": "1749999000"})", 2, 1, 0, 1},
      {"the next day", R"({"first_launch_game_time": "1749913600", "last_launch_game_time": "1749913600",
          "today_launch_game_count": 3, "total_launch_game_count": 3, "total_launch_day_count": 1})",
       1, 4, 2, 2},
      {"two days later", R"({"first_launch_game_time": "1749827200", "last_launch_game_time": "1749827200",
          "total_launch_game_count": 1, "total_launch_day_count": 1, "continuous_login_days": 4})",
       1, 2, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    // The case's prefs are spliced in as the last member and the closing brace is added after
    // them, so prefs must be a complete JSON object. The time zone is fixed because the day a
    // launch falls on depends on it.
    const auto dump = DumpAfterReplay(
        dir, R"({"seed": 5, "frames": 5, "level": 1, "clock": 1750000000, "events": [], "prefs": )" +
                 std::string(c.prefs) + "}",
        "TZ=UTC");
    ASSERT_FALSE(dump.is_discarded());
    const auto& launch = dump["services"]["launch"];
    // This launch replaces the saved time, so every case ends with the replay's own clock value.
    EXPECT_EQ(launch["last_launch_game_time"], "1750000000");
    EXPECT_EQ(launch["today_launch_game_count"], c.today);
    EXPECT_EQ(launch["total_launch_game_count"], c.total);
    EXPECT_EQ(launch["total_launch_day_count"], c.days);
    EXPECT_EQ(launch["continuous_login_days"], c.consecutive);
  }
}

// Three drags, the third completing a set, a restart while that set is still landing, then a drag
// on the new board: the discarded board's goods must not reach the new one (under the sanitizers
// the old code read a freed item here).
TEST(ReplayBinaryTest, ARestartDuringALandingMergeLeavesTheNewBoardWhole) {
  testing_support::TempDir dir;
  const auto out = dir.Path() / "dump.json";
  const std::string command = "'" SHELFTRIO_BINARY "' --assets '" SHELFTRIO_SOURCE_DIR
                              "/assets' --replay '" SHELFTRIO_SOURCE_DIR
                              "/tests/board/fixtures/restart_after_merge_replay.json' --dump-state '" +
                              out.string() + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const auto dump = nlohmann::ordered_json::parse(ReadFile(out), nullptr, false);
  ASSERT_FALSE(dump.is_discarded());
  EXPECT_EQ(dump["gameStatus"], "Playing");
  EXPECT_EQ(dump["starCount"], 0) << "nothing merged on the new board";
  EXPECT_EQ(dump["containers"][7]["layers"][0], nlohmann::ordered_json::array({3, 12, 12})) << "the drag landed";
}

}  // namespace
}  // namespace board_test
