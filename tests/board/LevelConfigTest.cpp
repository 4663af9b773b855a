/*
 * Checks that a level layout survives being written as JSON and read back, and that a broken
 * layout comes back as an error text instead of a config. The tests start from the layout Sample
 * builds: one turns it into text and parses it again, another damages that text in one place per
 * case, and a third varies a single field. ParseLevelConfig and LoadLevelConfigFile return the
 * same kind of result, whose config is empty on failure and whose error then says where and why.
 */
#include "board/LevelConfig.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The two shelves differ so that an edit can aim at one of them: type 0 takes three goods per
// layer and type 2 takes one, and only the second has posY 0.
LevelConfig Sample() {
  LevelConfig config;
  config.time = 90;
  config.lockContainerCount = 1;
  config.hiddenItemCount = 0;
  config.containers.push_back({0, 4, 0, 2, 3, 0.75f, {{{1, 1, 0}}, {{2, 0, 0}}}});
  config.containers.push_back({6, 0, 2, 1, 0, 0.0f, {{{2}}, {{}}}});
  return config;
}

TEST(LevelConfigTest, WritesReadableJsonInRecordOrderAndReadsItBack) {
  const std::string json = LevelConfigToJson(Sample());
  const std::vector<std::string> order{"\"time\"",
                                       "\"lockContainerCount\"",
                                       "\"hiddenItemCount\"",
                                       "\"containers\"",
                                       "\"posX\"",
                                       "\"posY\"",
                                       "\"containerType\"",
                                       "\"numberLayer\"",
                                       "\"moveType\"",
                                       "\"speed\"",
                                       "\"itemsInLayer\"",
                                       "\"items\""};
  // The search resumes at the previous hit, so a key written too early is not found. The closing
  // quote in the pattern keeps "items" from matching "itemsInLayer".
  size_t at = 0;
  for (const std::string& key : order) {
    const size_t found = json.find(key, at);
    ASSERT_NE(found, std::string::npos) << key << " missing or out of order";
    at = found;
  }
  EXPECT_NE(json.find("\n  \"containers\""), std::string::npos) << "not indented";
  EXPECT_NE(json.find("0.75"), std::string::npos);

  const LevelConfigParse parsed = ParseLevelConfig(json);
  ASSERT_TRUE(parsed.config) << parsed.error;
  EXPECT_EQ(*parsed.config, Sample());
}

TEST(LevelConfigTest, ErrorsNameTheField) {
  const std::string good = LevelConfigToJson(Sample());
  // The brackets balance, so this is well-formed JSON that has to be refused for its depth alone;
  // a parser recursing once per bracket could run out of stack.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  // Changes the first match only, so the pattern picks the shelf: "posY": 0 skips the first shelf,
  // which stands at 4. The patterns also contain the writer's line breaks and indentation, and a
  // new format makes them fail here.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  // Number cases fail at different stages: 1e999 does not fit a double and stops the JSON parser,
  // while 1e300 does fit but is too large for the float speed, so the error can name the field.
  const struct {
    std::string json;
    std::string error;
  } cases[] = {
      {replaced("\"time\": 90", "\"time\": \"90\""), "time: not an integer"},
      {replaced("\"hiddenItemCount\": 0,", ""), "hiddenItemCount: missing"},
      {replaced("\"speed\": 0.75", "\"speed\": true"), "containers[0].speed: not a number"},
      {replaced("2,\n            0,\n            0", "2,\n            0.5,\n            0"),
       "containers[0].itemsInLayer[1].items[1]: not an integer"},
      {replaced("\"posY\": 0", "\"posY\": 4000000000"), "containers[1].posY: out of range"},
      {replaced("\"itemsInLayer\": [", "\"itemsInLayer\": 3, \"x\": ["), "containers[0].itemsInLayer: not a list"},
      {replaced("\"time\": 90", "\"time\": 1e999"), "number out of range"},
      {replaced("\"time\": 90", "\"time\": -5"), "time: negative"},
      {replaced("\"speed\": 0.75", "\"speed\": 1e300"), "containers[0].speed: out of range"},
      {replaced("1,\n            1,\n            0", "1,\n            -3,\n            0"),
       "containers[0].itemsInLayer[0].items[1]: negative goods id"},
      {replaced("1,\n            1,\n            0", "1,\n            1,\n            0,\n            4"),
       "containers[0].itemsInLayer[0].items: 4 goods for 3 slots"},
      {replaced("\"items\": [\n            2\n", "\"items\": [\n            2, 2\n"),
       "containers[1].itemsInLayer[0].items: 2 goods for 1 slots"},
      {"[1, 2]", "layout: not an object"},
      {"{\"time\": ", "not valid JSON"},
      {replaced("\"time\": 90", "\"time\": 90, \"note\": " + deep), "nested too deep"},
      {replaced("\"items\": [\n            2\n", "\"items\": [\n            " + deep + "\n"), "nested too deep"},
  };
  for (const auto& c : cases) {
    const LevelConfigParse parsed = ParseLevelConfig(c.json);
    EXPECT_FALSE(parsed.config) << c.error;
    // Looks for the expected words anywhere in the error, so the parser may add details around
    // them.
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << "got: " << parsed.error;
  }
}

// The board locks none for a count of 0 or less and every Normal shelf for a count beyond them,
// so no lock count makes the layout unreadable.
TEST(LevelConfigTest, AnyLockCountReadsAsWritten) {
  // The last value is the largest 32-bit int, and 2 is already more than the sample's single shelf
  // of type 0.
  for (const int locks : {-1, 0, 2, 5, 2147483647}) {
    LevelConfig config = Sample();
    config.lockContainerCount = locks;
    const LevelConfigParse parsed = ParseLevelConfig(LevelConfigToJson(config));
    ASSERT_TRUE(parsed.config) << locks << ": " << parsed.error;
    EXPECT_EQ(parsed.config->lockContainerCount, locks);
  }
}

TEST(LevelConfigTest, MissingFileIsAnErrorNotACrash) {
  const LevelConfigParse parsed = LoadLevelConfigFile("/nonexistent/Levels/1.json");
  EXPECT_FALSE(parsed.config);
  EXPECT_EQ(parsed.error, "cannot be read");
}

}  // namespace
}  // namespace game
