/*
 * The game's own tables and layout files are checked for consistency, so that a content mistake
 * fails here and not in play. Each level row leads to its configuration row and its layout, and
 * the layout is walked container by container. The hard tracks get a lighter check of reward text
 * and layout presence.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "content/ConfigManager.h"
#include "content/LevelManager.h"
#include "support/TestEngine.h"

namespace {

using nlohmann::ordered_json;

// An ordered_json object iterates in insertion order, so the result reflects the order in the
// file; the default json type would sort the keys and hide a difference.
std::vector<std::string> Keys(const ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// Every goods id of a layout appears a multiple of three times, the record keeps its field order,
// and the layout needs no more goods kinds than the pool holds.
void CheckLayout(engine::Engine& engine, const std::string& name, size_t poolSize) {
  // The trace names the layout in each failure below; a layout that fails to load ends this call
  // only, and the caller goes on with the next row.
  SCOPED_TRACE("layout " + name);
  auto layout = engine.resources.LoadJson("Levels/" + name);
  ASSERT_TRUE(layout);
  EXPECT_EQ(Keys(*layout), (std::vector<std::string>{"time", "lockContainerCount", "hiddenItemCount", "containers"}));
  EXPECT_GT(layout->at("time").get<int>(), 0);
  std::map<int, int> counts;
  for (const auto& container : layout->at("containers")) {
    EXPECT_EQ(Keys(container), (std::vector<std::string>{"posX", "posY", "containerType", "numberLayer", "moveType",
                                                         "speed", "itemsInLayer"}));
    // Containers of type 1 and 2 hold one item per layer, the others three.
    const size_t slots =
        container.at("containerType").get<int>() == 1 || container.at("containerType").get<int>() == 2 ? 1 : 3;
    for (const auto& layer : container.at("itemsInLayer")) {
      EXPECT_EQ(layer.at("items").size(), slots);
      // An id of 0 marks an empty slot and takes no part in the counts.
      for (int id : layer.at("items").get<std::vector<int>>())
        if (id != 0) ++counts[id];
    }
  }
  EXPECT_LE(counts.size(), poolSize);
  for (const auto& [id, count] : counts) EXPECT_EQ(count % 3, 0) << "goods " << id;
}

TEST(ShippedContentTest, EveryLevelRowNamesASoundLayout) {
  testing_support::TestEngine t;
  const size_t poolSize = game::ConfigManager::Instance()->NewItemIds().size();
  game::TableLoader tables;
  tables.Load();
  for (const game::LevelDesign& row : tables.GetList<game::LevelDesign>()) {
    EXPECT_EQ(row.Level, row.ID);
    // std::stoi throws when a name does not begin with a number, so such a name fails the test
    // too.
    EXPECT_NE(tables.Get<game::LevelConfigDesign>(std::stoi(row.LevelName)), nullptr) << row.LevelName;
    CheckLayout(*t, row.LevelName, poolSize);
  }
  // Rewards are empty or pairs of numbers joined by commas, such as "1:100,9:2"; a trailing comma
  // does not match.
  const std::regex rewards(R"(^(\d+:\d+(,\d+:\d+)*)?$)");
  // The parameter is generic because the two tracks have separate row types that share these field
  // names.
  auto checkTrack = [&](const auto& rows) {
    for (const auto& row : rows) {
      EXPECT_TRUE(std::regex_match(row.Rewards, rewards)) << row.ID << ": " << row.Rewards;
      EXPECT_TRUE(t->resources.Find("Levels/" + row.LevelName, ".json")) << row.ID;
    }
  };
  checkTrack(tables.GetList<game::HardLevelDesign>());
  checkTrack(tables.GetList<game::SuperHardLevelDesign>());
}

}  // namespace
