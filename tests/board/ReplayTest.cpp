// Replay files and state dumps: parsing, refusals, and the same replay giving the same dump.
#include <gtest/gtest.h>

#include "app/StateDump.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

TEST(ReplayParseTest, RefusesMalformedFilesWithTheField) {
  const struct { const char* json; const char* error; } cases[] = {
      {"[]", "not a JSON object"},
      {R"({"frames": 10, "events": []})", "seed"},
      {R"({"seed": 1, "events": []})", "frames"},
      {R"({"seed": 1, "frames": 5, "dt": 0, "events": []})", "dt"},
      {R"({"seed": 1, "frames": 5, "events": [{"frame": 1, "touch": "hover", "world": [0, 0]}]})", "events[0].touch"},
      {R"({"seed": 1, "frames": 5, "events": [{"frame": 1, "touch": "began"}]})", "events[0].world"},
      {R"({"seed": 1, "frames": 5, "events": [{"frame": 1, "drag": {"from": [0], "to": 1}}]})", "events[0].drag"},
      {R"({"seed": 1, "frames": 5, "prefs": {"Level": [1]}, "events": []})", "prefs.Level"},
  };
  for (const auto& c : cases) {
    const app::ReplayParse parsed = app::ParseReplay(c.json, ".");
    EXPECT_FALSE(parsed.replay) << c.json;
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.json << " -> " << parsed.error;
  }
}

TEST(ReplayParseTest, RoundTripsThroughJson) {
  const char* text = R"({"seed": 42, "dt": 0.02, "frames": 300, "level": 3, "layout": "levels/x.json",
    "prefs": {"Level": 3, "Volume": 0.5, "Name": "a"},
    "events": [{"frame": 9, "touch": "moved", "world": [1.5, -2]}, {"frame": 2, "drag": {"from": [1, 2], "to": 0}}]})";
  const app::ReplayParse parsed = app::ParseReplay(text, "/base");
  ASSERT_TRUE(parsed.replay) << parsed.error;
  const app::Replay& r = *parsed.replay;
  EXPECT_EQ(r.layout, std::filesystem::path("/base/levels/x.json"));
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[0].kind, app::ReplayEvent::Kind::Drag) << "events run in frame order";
  const app::ReplayParse again = app::ParseReplay(app::ReplayToJson(r, "/base").dump(), "/base");
  ASSERT_TRUE(again.replay) << again.error;
  EXPECT_EQ(app::ReplayToJson(*again.replay, "/base"), app::ReplayToJson(r, "/base"));
}

class ReplayRunTest : public BoardFixture {
 protected:
  nlohmann::ordered_json Run(const app::Replay& replay) {
    app::GamePlaySetup setup;
    setup.level = replay.level.value_or(1);
    Boot(setup, replay.seed);  // frames 0 and 1: the scene, then the level
    app::ReplayDriver driver(replay);
    for (int64_t f = 2; f < replay.frames; ++f) {
      driver.BeforeFrame(E(), f);
      E().Step(replay.dt);
    }
    return app::BuildStateDump(E(), Flow());
  }
};

TEST_F(ReplayRunTest, TheSameReplayGivesTheSameDump) {
  app::Replay replay;
  replay.seed = 11;
  replay.level = 4;
  replay.frames = 900;
  int frame = 10;
  for (auto [from, slot, to] : {std::tuple{0, 0, 1}, {1, 1, 2}, {2, 0, 0}, {3, 2, 1}, {0, 1, 3}}) {
    app::ReplayEvent e;
    e.frame = frame;
    e.kind = app::ReplayEvent::Kind::Drag;
    e.fromContainer = from, e.fromSlot = slot, e.toContainer = to;
    replay.events.push_back(e);
    frame += 40;
  }
  const nlohmann::ordered_json first = Run(replay);
  const nlohmann::ordered_json second = Run(replay);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first["frame"], 900);
  EXPECT_EQ(first["levelStatus"], "Normal");
  EXPECT_LT(first["countdown"].get<int>(), first["totalTime"].get<int>()) << "the drags started the clock";
  for (const char* key : {"showStarCount", "comboCount", "comboCountdown", "isTimeFreeze", "ended", "containers"})
    EXPECT_TRUE(first.contains(key)) << key;
  const auto& container = first["containers"].at(0);
  for (const char* key : {"index", "row", "column", "type", "moveType", "unlocked", "position", "layers", "queue", "lock"})
    EXPECT_TRUE(container.contains(key)) << key;
}

}  // namespace
}  // namespace board_test
