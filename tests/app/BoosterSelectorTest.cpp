// The level-start selector in the game scene, pressed as a player would: it opens before a
// restart, shows each booster locked, free, counted or to be topped up, and hands the choice on.
#include "app/StateDump.h"
#include "dialogs/BoosterItem.h"
#include "dialogs/BoosterItemBar.h"
#include "dialogs/LevelStartBoosterSelectorPanel.h"
#include "economy/CoinManager.h"
#include "engine/Text.h"
#include "powerups/BoosterManager.h"
#include "tests/app/PlayFlowFixture.h"
#include "ui/BaseToastView.h"
#include "ui/GlobalToastManager.h"

namespace app_test {
namespace {

using game::BoosterType;
using game::GameStatus;
// Serves both as the panel's name for IsOpen and as the first part of its buttons' paths.
constexpr const char* kSelector = "LevelStartBoosterSelectorPanel";

// The tests reach the selector by losing a level, as a player would, then press its buttons and
// compare three views of the result: the parts each item shows, the choice the item bar reports,
// and the stocks in BoosterManager. OpenSelectorAt comes first in each test, because the other
// helpers follow the scene's nodes without checking that they exist.
class BoosterSelectorTest : public PlayFlowFixture {
 protected:
  // A level lost and given up; the fail screen's restart opens the selector.
  void OpenSelectorAt(int level, const char* ads = "fill") {
    // The level decides which boosters are open, and the ads mode whether there is a video to
    // watch; "none" is for the tests that need there to be none.
    Boot({.level = level, .ads = ads});
    TouchBoard();
    Flow()->LevelFailed(game::LevelFailReason::TimeUp);
    // Each wait gives the next dialog time to appear before its button is pressed.
    Seconds(2.5);
    Press("KeepPlayingPanel/CloseBtn");
    Seconds(1.5);
    Press("LevelFailedPanel/RestartBtn");
    Seconds(0.4);
    // A failure here ends only the helper; the calling test still runs on.
    ASSERT_TRUE(IsOpen(kSelector));
  }
  // Null when the bar has no item of this type. Face and Text use the result unchecked, so they
  // may be asked only for types on the bar.
  game::BoosterItem* Item(BoosterType type) {
    for (game::BoosterItem* item : Selector()->ItemBar()->Items())
      if (item->Type() == type) return item;
    return nullptr;
  }
  game::LevelStartBoosterSelectorPanel* Selector() {
    return Screen()
        ->GetNode()
        .Find("DialogCanvas/LevelStartBoosterSelectorPanel")
        ->GetComponent<game::LevelStartBoosterSelectorPanel>();
  }
  // Which of the item's parts show.
  std::string Face(BoosterType type) {
    // The names are joined by blanks in the order of the list below, whatever the order of the
    // nodes. An exact match such as "Picture FreeBadge" therefore also proves that the other four
    // parts are hidden.
    std::string parts;
    for (const char* part : {"LockText", "Picture", "FreeBadge", "AmountBadge", "AddSign", "SelectedMark"})
      if (Item(type)->GetNode().Find(part)->ActiveSelf()) parts += std::string(parts.empty() ? "" : " ") + part;
    return parts;
  }
  // The path starts at the item's own node, so "AmountBadge/Text" finds the number of this item
  // and not of its neighbours.
  std::string Text(BoosterType type, const char* path) {
    return Item(type)->GetNode().Find(path)->GetComponent<engine::Text>()->text;
  }
};

// At level 7 all three boosters are open, so every button of the panel can be pressed.
TEST_F(BoosterSelectorTest, ARestartOpensTheSelectorWhosePlayHandsTheChoiceOver) {
  OpenSelectorAt(7);
  EXPECT_EQ(Status(), GameStatus::SelectBooster);
  EXPECT_EQ(Selector()->GetNode().Find("Window/Title")->GetComponent<engine::Text>()->text, "Level 7");
  for (const char* path :
       {"RemoveItemsBtn", "AddTimeBtn", "DoubleStarBtn", "PlayBtn", "PlayWithAllBoosterBtn", "CloseBtn"})
    EXPECT_TRUE(CanPress(std::string(kSelector) + "/" + path)) << path;
  Press("LevelStartBoosterSelectorPanel/DoubleStarBtn");
  Press("LevelStartBoosterSelectorPanel/AddTimeBtn");
  // The second press takes the first one back, which leaves DoubleStar as the only choice.
  Press("LevelStartBoosterSelectorPanel/AddTimeBtn");
  EXPECT_EQ(Selector()->ItemBar()->GetSelectedBoosterTypes(), (std::vector<BoosterType>{BoosterType::DoubleStar}));
  EXPECT_EQ(Face(BoosterType::DoubleStar), "Picture SelectedMark");
  const auto boosters = app::BuildStateDump(E(), Flow())["boosters"];
  // A new save holds one ordinary and one free unit. Choosing the booster has not yet used up
  // either of them.
  EXPECT_EQ(boosters["DoubleStar"], (nlohmann::ordered_json{{"stock", 1}, {"free", 1}, {"chosen", true}}));
  EXPECT_EQ(boosters["AddTime"]["chosen"], false);
  Press("LevelStartBoosterSelectorPanel/PlayBtn");
  EXPECT_FALSE(IsOpen(kSelector));
  EXPECT_EQ(Status(), GameStatus::Idle) << "a fresh board";
  // The clock still stands at its full time, as the new board has not been touched.
  EXPECT_EQ(Board()->Countdown(), Board()->TotalTime());
}

// Level 3 lies below the opening levels of AddTime (4) and DoubleStar (5), while RemoveItems is
// already open, so one screen shows both kinds of item.
TEST_F(BoosterSelectorTest, BelowTheirLevelBoostersAreLockedAndPlayAllIsHidden) {
  OpenSelectorAt(3);
  EXPECT_EQ(Face(BoosterType::RemoveItems), "Picture FreeBadge");
  EXPECT_EQ(Face(BoosterType::AddTime), "LockText");
  EXPECT_EQ(Text(BoosterType::AddTime, "LockText"), "Lv.4");
  EXPECT_EQ(Text(BoosterType::DoubleStar, "LockText"), "Lv.5");
  EXPECT_FALSE(CanPress("LevelStartBoosterSelectorPanel/AddTimeBtn"));
  EXPECT_FALSE(CanPress("LevelStartBoosterSelectorPanel/PlayWithAllBoosterBtn"));
  Press("LevelStartBoosterSelectorPanel/PlayBtn");
  EXPECT_EQ(Status(), GameStatus::Idle) << "nothing chosen still plays";
}

TEST_F(BoosterSelectorTest, TheBadgeFollowsTheStocksAndAnEmptyBoosterCannotBeChosen) {
  OpenSelectorAt(7);
  game::BoosterManager* boosters = game::BoosterManager::Instance();
  EXPECT_EQ(Face(BoosterType::AddTime), "Picture FreeBadge");
  // The free unit goes first, which turns the free badge into the amount badge with the 1 ordinary
  // unit left. The second use takes that one too, and the add sign appears.
  boosters->UseBooster(BoosterType::AddTime, 1);
  EXPECT_EQ(Face(BoosterType::AddTime), "Picture AmountBadge");
  EXPECT_EQ(Text(BoosterType::AddTime, "AmountBadge/Text"), "1");
  boosters->UseBooster(BoosterType::AddTime, 1);
  EXPECT_EQ(Face(BoosterType::AddTime), "Picture AddSign");
  Press("LevelStartBoosterSelectorPanel/AddTimeBtn");
  // With no unit left, the press opens the top-up instead of choosing the booster, so the item
  // must stay unselected.
  EXPECT_FALSE(Item(BoosterType::AddTime)->IsSelected());
  EXPECT_TRUE(IsOpen("ExtraBoosterPanel")) << "an empty booster asks for its top-up";
}

TEST_F(BoosterSelectorTest, TheTopUpSellsOneUnitForCoinsOrAVideoAndStaysOpen) {
  OpenSelectorAt(7);
  // Enough for one unit but not for two: the first purchase takes 200 and leaves 100, which is too
  // little for the next.
  game::CoinManager::Instance()->AddCoin(300, false);
  game::BoosterManager* boosters = game::BoosterManager::Instance();
  // Both stocks have to be emptied; a unit left in either would make the press choose the booster
  // instead of opening the top-up.
  boosters->SaveBoosterAmount(BoosterType::AddTime, 0);
  boosters->SaveFreeBoosterAmount(BoosterType::AddTime, 0);
  Press("LevelStartBoosterSelectorPanel/AddTimeBtn");
  ASSERT_TRUE(IsOpen("ExtraBoosterPanel"));
  Seconds(0.5);  // the dialog pops in
  EXPECT_TRUE(Screen()->IsTopBarCoinShown());
  Press("ExtraBoosterPanel/BuyByCoinBtn");
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(boosters->GetBoosterAmount(BoosterType::AddTime), 1);
  EXPECT_EQ(Face(BoosterType::AddTime), "Picture AmountBadge") << "the item redraws at once";
  Press("ExtraBoosterPanel/BuyByCoinBtn");
  EXPECT_EQ(Coins(), 100) << "100 coins buy nothing";
  EXPECT_EQ(boosters->GetBoosterAmount(BoosterType::AddTime), 1);
  ASSERT_TRUE(IsOpen("IAPShopPanel")) << "a short purse opens the coin shop";
  Seconds(0.5);
  // The coin shop lies over the top-up and has to go before the video button below it is pressed.
  Press("IAPShopPanel/CloseBtn");
  Press("ExtraBoosterPanel/BuyByVideoBtn");
  ASSERT_TRUE(game::LocalAdNetwork::Instance()->IsOverlayShowing());
  // Waits just past the length of the rewarded ad, so that closing the overlay counts as having
  // watched it.
  Seconds(game::LocalAdNetwork::Instance()->Settings().rewardedSeconds + 0.1);
  Press("AdOverlayPanel/CloseBtn");
  Steps(3);
  // One unit bought with coins and one from the video make 2; the refused purchase in between
  // added nothing.
  EXPECT_EQ(boosters->GetBoosterAmount(BoosterType::AddTime), 2) << "the video gives the same unit";
  EXPECT_TRUE(IsOpen("ExtraBoosterPanel"));
  Press("ExtraBoosterPanel/CloseBtn");
  EXPECT_FALSE(IsOpen("ExtraBoosterPanel"));
  EXPECT_FALSE(Screen()->IsTopBarCoinShown());
  // The same press that opened the top-up now chooses the booster, since there is stock again.
  Press("LevelStartBoosterSelectorPanel/AddTimeBtn");
  EXPECT_TRUE(Item(BoosterType::AddTime)->IsSelected()) << "bought, then chosen";
}

// The button that plays with all boosters asks for a video first. Without one the selector stays
// open and the level does not start, so the player can still choose by hand.
TEST_F(BoosterSelectorTest, PlayAllWithoutAVideoShowsTheToastAndStays) {
  OpenSelectorAt(7, "none");
  Press("LevelStartBoosterSelectorPanel/PlayWithAllBoosterBtn");
  EXPECT_TRUE(IsOpen(kSelector));
  EXPECT_EQ(Status(), GameStatus::SelectBooster);
  // The view is checked first because the next line reads its text.
  ASSERT_NE(game::GlobalToastManager::Instance()->View(), nullptr);
  EXPECT_EQ(game::GlobalToastManager::Instance()->View()->Content(), "No Ads available.");
}

TEST_F(BoosterSelectorTest, CloseGoesHomeAndASecondShowDeselects) {
  OpenSelectorAt(7);
  Press("LevelStartBoosterSelectorPanel/RemoveItemsBtn");
  // Opens the selector a second time while RemoveItems is still chosen, to show that a new opening
  // starts with an empty choice.
  Flow()->SelectBooster();
  Seconds(0.4);
  EXPECT_TRUE(Selector()->ItemBar()->GetSelectedBoosterTypes().empty());
  Press("LevelStartBoosterSelectorPanel/CloseBtn");
  EXPECT_FALSE(IsOpen(kSelector));
  EXPECT_EQ(Status(), GameStatus::Idle) << "without a home scene the level is built again";
}

}  // namespace
}  // namespace app_test
