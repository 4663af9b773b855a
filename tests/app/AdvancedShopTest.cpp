// The style shop at home: prices against the coins, buying that unlocks, selects and changes the
// backdrop at once, the page layout, and the home button's mark.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>

#include "app/HomeScene.h"
#include "common/Date.h"
#include "content/ContainerManager.h"
#include "content/EnvironmentManager.h"
#include "dialogs/AdvancedShopPanel.h"
#include "economy/CoinEvents.h"
#include "economy/CoinManager.h"
#include "engine/Image.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "home/HomeUIManager.h"
#include "play/GlobalData.h"
#include "play/WorldManager.h"
#include "support/CommittedPrefs.h"
#include "support/TestEngine.h"
#include "ui/OpenPanels.h"
#include "ui/SlicedImage.h"
#include "ui/Theme.h"

using namespace game;

namespace {

// Each test runs the real home scene and acts on it through button paths: Boot writes the save and
// loads the scene, Press clicks as a player would, and the small readers then look at what the
// nodes show or what the managers hold. Boot has to come first in every test, because the readers
// follow the nodes they find without checking them. Prices and opening levels come from the game's
// own tables, so the numbers expected here change with those tables.
class AdvancedShopTest : public ::testing::Test {
 protected:
  // At home on saved level 20 (environments 1..3 open with the shipped tables).
  void Boot(int coins) {
    // The prefs are written before the scene loads, so that the home scene starts from these
    // values; set afterwards, they could miss whatever is read at load.
    _t.engine.prefs.SetInt("Level", 20);
    // Signed in today, so no sign-in dialog greets the player.
    _t.engine.prefs.SetString("last_daily_signin_time", std::to_string(Date::GetEpochTimeSeconds()));
    _t.engine.prefs.SetInt("Coin", coins);
    _t.engine.scenes.LoadScene(app::RegisterGameScenes(_t.engine, {}));
    _t.Frames(3);
  }
  // GlobalData is reached without an instance and outlives the fixture, so it is reset here to
  // keep one test's state out of the next.
  void TearDown() override { GlobalData::Reset(); }
  // False means either that no button has this path or that the button cannot be pressed now, so a
  // negative check alone does not prove that the path exists.
  bool CanPress(const std::string& path) {
    const engine::Button* button = OpenPanels::FindButton(*_t, path);
    return button != nullptr && OpenPanels::CanPress(*_t, *button);
  }
  // The ASSERT ends only this helper, not the calling test, which goes on after a failed press.
  // The frames afterwards let the scene react before the caller looks at it.
  void Press(const std::string& path) {
    _t.Seconds(0.5);  // dialogs pop in first
    ASSERT_TRUE(OpenPanels::Press(*_t, path)) << path;
    _t.Frames(3);
  }
  bool Mark() { return _t->world.FindByName("StyleShopBtn")->Find("Mark")->ActiveSelf(); }
  std::string Backdrop() {
    return _t->world.FindByName("World")->Find("Background")->GetComponent<engine::SpriteRenderer>()->texture;
  }
  int Coins() { return CoinManager::Instance()->GetCoin(); }
  // The coins the open shop shows.
  std::string Balance() {
    // The label's text, not the manager's number: a purchase that forgot to redraw the shop would
    // leave the old amount here while Coins() already had the new one.
    return _t->world.FindByName("AdvancedShopPanel")->Find("Window/Balance/Amount")->GetComponent<engine::Text>()->text;
  }
  bool IsOpen(const std::string& name) {
    const auto names = OpenPanels::Names(*_t);
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  testing_support::TestEngine _t;
};

// With 150 coins even the 200-coin shelf is out of reach, so the home button carries no mark. The
// same cell offers its NotEnough button in place of the Buy button, and pressing that must leave
// both the coins and the lock as they were.
TEST_F(AdvancedShopTest, APriceAboveTheCoinsSpendsNothingAndSaysNotEnoughCoinOverIt) {
  Boot(150);  // environment 2 costs 300, the cheapest open shelf 200
  EXPECT_FALSE(Mark());
  Press("Home/StyleShopBtn");
  EXPECT_FALSE(CanPress("AdvancedShopPanel/Environment2BuyBtn"));
  Press("AdvancedShopPanel/Environment2NotEnoughBtn");
  EXPECT_EQ(Coins(), 150);
  EXPECT_FALSE(EnvironmentManager::Instance()->IsUnlocked(2));
  const engine::Node* button = _t->world.FindByName("Environment2NotEnoughBtn");
  ASSERT_NE(button, nullptr);
  const engine::Node* rise = button->Find("RiseText");
  ASSERT_NE(rise, nullptr) << "the rising text stands over the price it is about";
  EXPECT_EQ(rise->GetComponent<engine::Text>()->text, "Not Enough Coin");
  // Comparing the whole list, not just looking for the shop in it, also fails when a second dialog
  // has opened on top.
  EXPECT_EQ(OpenPanels::Names(*_t), std::vector<std::string>{"AdvancedShopPanel"}) << "the shop stays the only dialog";
}

// Follows one purchase through the manager, the shop's label and the backdrop: 500 coins less the
// 300 for environment 2 leave 200. Going back to environment 1 then changes only the backdrop,
// since it is already owned.
TEST_F(AdvancedShopTest, BuyingUnlocksSelectsAndChangesTheBackdropAtOnce) {
  Boot(500);
  EXPECT_TRUE(Mark());
  EXPECT_EQ(Backdrop(), "Textures/Environment/1/Bg");
  Press("Home/StyleShopBtn");
  EXPECT_EQ(Balance(), "500");
  Press("AdvancedShopPanel/Environment2BuyBtn");
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(Balance(), "200") << "the shop's balance follows the purchase";
  EXPECT_TRUE(EnvironmentManager::Instance()->IsUnlocked(2));
  EXPECT_TRUE(EnvironmentManager::Instance()->IsCurrent(2));
  EXPECT_EQ(Backdrop(), "Textures/Environment/2/Bg");
  EXPECT_TRUE(CanPress("AdvancedShopPanel/Environment1SelectBtn"));
  Press("AdvancedShopPanel/Environment1SelectBtn");
  EXPECT_EQ(Backdrop(), "Textures/Environment/1/Bg");
  Press("AdvancedShopPanel/CloseBtn");
  // The edge case of the mark: a balance exactly equal to the cheapest price still counts as
  // enough.
  EXPECT_TRUE(Mark()) << "200 coins still buy the 200-coin shelf";
}

TEST_F(AdvancedShopTest, PagesHoldThreeCellsARowAndTabsSwitchThem) {
  Boot(0);
  Press("Home/StyleShopBtn");
  auto* shop = _t->world.FindByName("AdvancedShopPanel")->GetComponent<AdvancedShopPanel>();
  // Cells fill whole rows of three, so eight environments round up to 3 * 3 = 9 and the last cell
  // has no style.
  EXPECT_EQ(shop->CellCount(0), 9u) << "eight environments: three rows";
  // A style that is not open yet shows its picture dimmed under a padlock, beside its level.
  const engine::Node* closed = _t->world.FindByName("Environment8");
  ASSERT_NE(closed, nullptr);
  EXPECT_TRUE(closed->Find("Picture")->ActiveInHierarchy());
  EXPECT_LT(closed->Find("Picture")->GetComponent<engine::Image>()->color.r, 1.f);
  EXPECT_TRUE(closed->Find("Lock")->ActiveInHierarchy());
  EXPECT_EQ(closed->Find("State")->GetComponent<engine::Text>()->text, "Lv.70");
  EXPECT_FALSE(_t->world.FindByName("Environment1")->Find("Lock")->ActiveInHierarchy());
  // Container 1 is on the other tab's page, so its button cannot be pressed while the environments
  // are shown.
  EXPECT_FALSE(CanPress("AdvancedShopPanel/Container1SelectBtn"));
  // The tab's colour is on its Face child. It is looked up at each call, so the same lambda serves
  // before and after the switch.
  const auto face = [&](const char* tab) {
    return _t->world.FindByName(tab)->Find("Face")->GetComponent<SlicedImage>()->color;
  };
  EXPECT_EQ(face("EnvironmentTabBtn"), Theme::Colors(ButtonStyle::Orange).face) << "the shown tab is the bright one";
  EXPECT_EQ(face("ContainerTabBtn"), Theme::TAB_IDLE.face);
  EXPECT_TRUE(CanPress("AdvancedShopPanel/EnvironmentTabBtn")) << "the shown tab is still a button";
  Press("AdvancedShopPanel/ContainerTabBtn");
  EXPECT_EQ(shop->ActiveTab(), 1);
  EXPECT_EQ(face("ContainerTabBtn"), Theme::Colors(ButtonStyle::Orange).face);
  EXPECT_EQ(face("EnvironmentTabBtn"), Theme::TAB_IDLE.face);
  // Together with the next check this proves that the switch hides one page and shows the other,
  // rather than laying both on the screen.
  EXPECT_FALSE(CanPress("AdvancedShopPanel/Environment3VideoBtn")) << "the other page is hidden";
  EXPECT_TRUE(CanPress("AdvancedShopPanel/Container3VideoBtn"));
  Press("AdvancedShopPanel/Container3VideoBtn");  // no video to watch: nothing counts
  EXPECT_EQ(ContainerManager::Instance()->GetUnlockProgress(3), 0);
}

// The price and the style it buys reach the file in one commit: when the spend is announced
// (inside the purchase), another reader still sees the old balance and the style locked.
TEST_F(AdvancedShopTest, ThePriceAndTheUnlockAreOneCommit) {
  // 1000 coins cover the 300 for environment 2, so the file can hold just two values of interest:
  // 1000 before the commit and 700 after it.
  Boot(1000);
  Press("Home/StyleShopBtn");
  const std::filesystem::path file = _t->prefs.File();
  std::vector<std::optional<std::string>> committedCoins;
  // The callback runs while the purchase is still under way and reads the file, not the prefs in
  // memory. The subscription is declared after the path and the list its callback refers to, so it
  // is destroyed before them.
  const engine::Subscription spent = CoinEvents::Instance().CoinChanged.Subscribe(
      [&](int) { committedCoins.push_back(testing_support::CommittedValue(file, "Coin")); });
  Press("AdvancedShopPanel/Environment2BuyBtn");
  // One purchase announces one change. This must be an ASSERT, since the next line reads the first
  // entry.
  ASSERT_EQ(committedCoins.size(), 1u);
  EXPECT_EQ(committedCoins[0], "1000") << "the spend reached the file before the unlock";
  EXPECT_EQ(testing_support::CommittedValue(file, "Coin"), "700");
  EXPECT_TRUE(EnvironmentManager::Instance()->IsUnlocked(2));
}

}  // namespace
