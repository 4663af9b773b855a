// Goods id remapping, level lookup and recycling, and the texts of the in-game bars.
#include <set>

#include <gtest/gtest.h>

#include "board/GameLevelManager.h"
#include "board/GamePlayComboBar.h"
#include "board/GamePlayTimeBar.h"
#include "board/GamePrefabs.h"
#include "board/GoodsSortLevel.h"
#include "content/ConfigManager.h"
#include "content/LevelManager.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "support/TestEngine.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

// Ids in the order shelf, layer, slot, with empty places kept as 0, so a comparison also pins down
// where each good stands.
std::vector<int> AllIds(const game::LevelConfig& config) {
  std::vector<int> ids;
  for (const auto& c : config.containers)
    for (const auto& l : c.itemsInLayer) ids.insert(ids.end(), l.items.begin(), l.items.end());
  return ids;
}

TEST(RemapTest, EqualStaysEqualDifferentStaysDifferentInWalkOrder) {
  engine::Random random(3);
  // Id 9 is first met in the back layer of the second shelf, before 4 in its queue.
  game::LevelConfig config =
      Layout(60, {Shelf(0, 0, 0, {{7, 7, 0}}), Shelf(0, 3, 0, {{0, 0, 0}, {9, 0, 7}, {4, 9, 0}})});
  const std::vector<int> pool{101, 102, 103, 104, 105};
  std::vector<int> expectedOrder = pool;
  // The same seed gives the same shuffle, so the test knows in which order RemapItemIds hands out
  // the pool. The shuffle works in place, hence the copy.
  engine::Random(3).Shuffle(expectedOrder);
  ASSERT_TRUE(game::GoodsSortLevel::RemapItemIds(config, pool, random));
  const std::vector<int> ids = AllIds(config);
  const int a = expectedOrder[0], b = expectedOrder[1], c = expectedOrder[2];
  // The walk meets 7, then 9, then 4, so they become a, b and c: {9, 0, 7} turns into {b, 0, a}
  // and {4, 9, 0} into {c, b, 0}. Empty places stay 0.
  EXPECT_EQ(ids, (std::vector<int>{a, a, 0, 0, 0, 0, b, 0, a, c, b, 0}));
}

TEST(RemapTest, TooFewGoodsKeepTheLayoutAndSayWhy) {
  testing_support::TestEngine t;
  // Three different ids cannot stay different with two goods to draw from, so the call must
  // refuse, and without having changed a part of the layout.
  game::LevelConfig config = Layout(60, {Shelf(0, 0, 0, {{1, 2, 3}})});
  const game::LevelConfig before = config;
  EXPECT_FALSE(game::GoodsSortLevel::RemapItemIds(config, {50, 51}, t->random));
  EXPECT_EQ(config, before);
  EXPECT_TRUE(t->log.Contains("more than the 2 goods"));
}

class LevelIdsTest : public BoardFixture {};

TEST_F(LevelIdsTest, LevelOneKeepsItsIdsAndLaterLevelsDrawFromThePool) {
  PlayLevel(1);
  EXPECT_EQ(Ids(0), (std::vector<int>{1, 1, 0})) << "assets/Levels/1.json as written";
  PlayLevel(2);
  std::set<int> seen;
  for (game::BaseContainer* c : Board()->IdleContainerList())
    for (game::ContainerLayer* l : c->ContainerLayerList())
      for (game::Item* item : l->IdleItems()) seen.insert(item->ItemId());
  const auto& pool = game::ConfigManager::Instance()->NewItemIds();
  for (int id : seen) EXPECT_NE(std::find(pool.begin(), pool.end(), id), pool.end()) << id;
}

TEST(LevelDataTest, RecyclesBeyondTheCatalogueFromTheEleventhNormalLevel) {
  testing_support::TestEngine t;
  auto* levels = game::GameLevelManager::Instance();
  const int n = static_cast<int>(game::LevelManager::Instance()->GetLevelDesignList().size());
  levels->InitData();
  const int m = static_cast<int>(levels->NormalLevelList().size());
  // Recycling starts at index 10, so that index has to exist for the cases below.
  ASSERT_GT(m, 10);
  // Past the n catalogue levels, the indices 10 to m - 1 repeat in a cycle of m - 10. With m = 15,
  // n + 1 gives index 10, n + 5 gives 14, and n + 6 starts again at 10.
  const struct {
    int asked;
    int recycledIndex;
  } cases[] = {{n + 1, 10}, {n + (m - 10), m - 1}, {n + (m - 10) + 1, 10}};
  for (const auto& c : cases) {
    auto bean = levels->GetLevelData(game::LevelType::Normal, c.asked);
    ASSERT_TRUE(bean) << c.asked;
    EXPECT_EQ(bean->Level(), levels->NormalLevelList()[static_cast<size_t>(c.recycledIndex)].Level()) << c.asked;
  }
  EXPECT_EQ(levels->GetLevelData(static_cast<game::LevelType>(7), 1), std::nullopt);
  EXPECT_FALSE(levels->IsBossLevel(static_cast<game::LevelType>(7), 1));
  EXPECT_TRUE(t->log.Contains("Normal Level Count:"));
}

class BarsTest : public BoardFixture {};

TEST_F(BarsTest, TimeAndComboBarsShowWhatTheBoardReports) {
  PlayLevel(1);
  auto* timeBar = E().world.FindByName("TimeBar")->GetComponent<game::GamePlayTimeBar>();
  auto* timeText = E().world.FindByName("TimeText")->GetComponent<engine::Text>();
  auto* timeSlider = E().world.FindByName("TimeSlider")->GetComponent<engine::Slider>();
  // The true sets the slider at once, to 59 / 120 = 0.4917. Without it the slider takes a second
  // to arrive, hence the wait of 1.1 s after the next update.
  timeBar->UpdateTimeUI(59, 120, true);
  EXPECT_EQ(timeText->text, "00:59");
  EXPECT_NEAR(timeSlider->Value(), 0.4917f, 1e-4);
  timeBar->UpdateTimeUI(30, 120);  // animated over a second
  Seconds(1.1);
  EXPECT_NEAR(timeSlider->Value(), 0.25f, 1e-4);
  // A total of 0 means no limit: text and slider are both cleared, and the 10 is not divided by
  // it.
  timeBar->UpdateTimeUI(10, 0);
  EXPECT_EQ(timeText->text, "");
  EXPECT_EQ(timeSlider->Value(), 0);

  auto* comboBar = E().world.FindByName("ComboBar")->GetComponent<game::GamePlayComboBar>();
  auto* comboText = E().world.FindByName("ComboText")->GetComponent<engine::Text>();
  comboBar->UpdateCombo(12, 1.5f);
  EXPECT_EQ(comboText->text, "X12");
  comboBar->UpdateCombo(0, 0);
  EXPECT_EQ(comboText->text, "");
}

TEST_F(BarsTest, ABoardWithoutALayoutShowsNoTimeOfTheLevelBefore) {
  Play(Layout(75, {Shelf(kNormal, 0, 0, {{1, 2, 0}})}));
  auto* timeText = E().world.FindByName("TimeText")->GetComponent<engine::Text>();
  ASSERT_EQ(timeText->text, "01:15");
  // The next board of the scene is built from a name with no layout behind it.
  game::GameLevelManager* levels = game::GameLevelManager::Instance();
  levels->Reset();
  engine::Node* node = E().resources.Instantiate(E(), game::GamePrefabs::Level, &levels->GetNode());
  auto* board = node->GetComponent<game::GoodsSortLevel>();
  // The time bar belongs to the scene and outlives the board, so 01:15 would stay on screen if a
  // board without a layout did not clear it.
  board->InitLevel(game::LevelType::Normal, 2, game::GoodsSortLevelBean(2, 0, "NoSuchLayout"));
  EXPECT_TRUE(E().log.Contains("No layout Levels/NoSuchLayout"));
  EXPECT_EQ(board->TotalTime(), 0);
  EXPECT_EQ(timeText->text, "");
}

TEST(TimeTextTest, MinutesAndSeconds) {
  // A negative time shows as zero. 75 is one minute and 15 seconds, and 6000 is 100 minutes:
  // minutes are not turned into hours, so three digits can stand before the colon.
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{-5, "00:00"}, {0, "00:00"}, {9, "00:09"}, {75, "01:15"}, {600, "10:00"}, {6000, "100:00"}};
  for (const auto& c : cases) EXPECT_EQ(game::GamePlayTimeBar::SecondToString(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace board_test
