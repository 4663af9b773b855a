/*
 * Checks how the config manager merges the item sheet, the item records and the picture files, and
 * how it filters the offered boosters. The first tests write tiny asset folders with deliberate
 * faults and read both the result and the log; the last one holds the shipped assets to the same
 * rules. The assets must be in place before the engine is built on them.
 */
#include <gtest/gtest.h>

#include <set>

#include "AssetFolder.h"
#include "content/ConfigManager.h"
#include "support/TestEngine.h"

namespace {

using game::ConfigManager;

TEST(ConfigManagerTest, PoolKeepsSheetOrderWithoutRepeatsAndPicturesFallBack) {
  content_testing::AssetFolder assets;
  // Id 5 appears twice: the id pool keeps its first place only, while the design list still holds
  // all 4 rows.
  assets.Write("Tables/ItemConfigDesign.csv", "ID,CateId,Name\n5,0,a\n3,0,b\n5,0,c\n8,0,d\n");
  // The second record for 3 is ignored, so its picture stays Textures/Other/3. The log counts
  // entries from 0, which makes the "bad" one item 4.
  assets.Write("ItemConfig.json", R"({"items":[{"id":3,"sprite":"Textures/Other/3","kind":2,"colors":[0,4]},
      {"id":8,"spriteNew":"Textures/New/8"},{"id":9},{"id":3,"sprite":"Textures/Repeat/3"},{"id":"bad"}]})");
  assets.Write("Textures/NewItems/5.png", "png");
  testing_support::TestEngine t(7, assets.Path());
  ConfigManager* config = ConfigManager::Instance();

  EXPECT_EQ(config->NewItemIds(), (std::vector<int>{5, 3, 8}));
  EXPECT_EQ(config->ItemIds(), (std::vector<int>{3, 8, 9}));
  EXPECT_EQ(config->GetNewItemConfigDesignList().size(), 4u);
  EXPECT_TRUE(t->log.Contains("repeats item id 3"));
  EXPECT_TRUE(t->log.Contains("item 4 is malformed"));
  ASSERT_NE(config->GetItemAssetConfigById(3), nullptr);
  EXPECT_EQ(config->GetItemAssetConfigById(3)->kind, game::ItemKind::Candy);
  EXPECT_EQ(config->GetItemAssetConfigById(3)->colors,
            (std::vector<game::ItemColor>{game::ItemColor::Red, game::ItemColor::Blue}));

  // Item 5 has no record and is found by its file in NewItems. Items 3 and 8 have no such file and
  // use the path in their record, from sprite and spriteNew. Item 9 has a record without a picture
  // and 42 has nothing, so both give no value.
  EXPECT_EQ(config->GetItemSprite(5), "Textures/NewItems/5");
  EXPECT_EQ(config->GetItemSprite(3), "Textures/Other/3");
  EXPECT_EQ(config->GetItemSprite(8), "Textures/New/8");
  EXPECT_EQ(config->GetItemSprite(9), std::nullopt);
  EXPECT_EQ(config->GetItemSprite(42), std::nullopt);
  EXPECT_EQ(config->GetComboTextSpriteByRandom(), std::nullopt);
  EXPECT_EQ(config->BoosterTypes().size(), 3u) << "the default offer without a settings record";
}

TEST(ConfigManagerTest, TheOfferedBoostersAreEachKnownBoosterOnceInTheirOrder) {
  // Unknown numbers and repeats drop out while the rest keep their order. Indexes in the log count
  // from 0, and 3.5 is not rounded to booster 3. A value that is no list gives an empty offer, not
  // the default of three.
  const struct {
    const char* list;
    std::vector<game::BoosterType> offered;
    const char* logged;
  } cases[] = {
      {"[3, 1]", {game::BoosterType::DoubleStar, game::BoosterType::RemoveItems}, nullptr},
      {"[1, 0, 7, -2, 2]",
       {game::BoosterType::RemoveItems, game::BoosterType::AddTime},
       "boosterTypes[2] = 7 is no booster"},
      {"[2, 2, 3]",
       {game::BoosterType::AddTime, game::BoosterType::DoubleStar},
       "boosterTypes[1] = 2 is offered already"},
      {"[1, \"AddTime\", 3.5]", {game::BoosterType::RemoveItems}, "boosterTypes[1] = \"AddTime\" is no booster"},
      {"{}", {}, "boosterTypes is not a list"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    content_testing::AssetFolder assets;
    // The list is pasted in as raw JSON, so a case can hold any value, even an object.
    assets.Write("ConfigManagerSettings.json", std::string(R"({"boosterTypes": )") + c.list +
                                                   R"(, "timeUpLevelFailedKeepPlayingInfo": {"title": "T"}})");
    testing_support::TestEngine t(7, assets.Path());
    ConfigManager* config = ConfigManager::Instance();
    EXPECT_EQ(config->BoosterTypes(), c.offered);
    if (c.logged != nullptr) {
      EXPECT_TRUE(t->log.Contains(c.logged));
    }
    EXPECT_EQ(config->TimeUpLevelFailedKeepPlayingInfo().title, "T") << "the rest of the record still loads";
  }
}

TEST(ConfigManagerTest, ShippedGoodsHaveRowsRecordsAndPictures) {
  testing_support::TestEngine t;
  ConfigManager* config = ConfigManager::Instance();
  const auto& pool = config->NewItemIds();
  ASSERT_GE(pool.size(), 60u);
  // A set drops repeats, so equal sizes prove that the ids are unique.
  EXPECT_EQ(std::set<int>(pool.begin(), pool.end()).size(), pool.size());
  for (int id : pool) {
    EXPECT_EQ(config->GetItemSprite(id), "Textures/NewItems/" + std::to_string(id));
    const game::ItemAssetConfig* record = config->GetItemAssetConfigById(id);
    ASSERT_NE(record, nullptr) << id;
    EXPECT_FALSE(record->colors.empty()) << id;
  }
  EXPECT_TRUE(t->resources.Find("Textures/NewItems/LICENSE-NotoColorEmoji", ".txt"));
  EXPECT_EQ(config->PanelColorList().size(), 6u);
  EXPECT_EQ(config->TimeUpLevelFailedKeepPlayingInfo().title, "Game/KeepPlaying/TimeUpTitle");
  // The title is a localization key, so it needs a lookup before it is shown.
  EXPECT_EQ(t->localization.Get(config->TimeUpLevelFailedKeepPlayingInfo().title), "Time's Up!");

  std::set<std::string> captions;
  // If the three captions are drawn evenly, 60 draws miss one of them less than once in a billion
  // runs.
  for (int i = 0; i < 60; ++i) {
    const auto caption = config->GetComboTextSpriteByRandom();
    ASSERT_TRUE(caption);
    EXPECT_TRUE(t->resources.Find(*caption, ".png")) << *caption;
    captions.insert(*caption);
  }
  EXPECT_EQ(captions.size(), 3u) << "every caption gets drawn";
}

}  // namespace
