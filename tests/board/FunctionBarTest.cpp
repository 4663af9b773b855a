// The function bar through its real buttons: stocks spent only on success, the top-up dialog, the
// hint that wins, and recall.
#include <algorithm>
#include <chrono>
#include <thread>

#include "board/GamePlayTimeBar.h"
#include "dialogs/ExtraFunctionPanel.h"
#include "economy/CoinManager.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "play/FunctionBar.h"
#include "play/HintManager.h"
#include "play/UIManager.h"
#include "powerups/FunctionDataManager.h"
#include "powerups/FunctionManager.h"
#include "tests/board/BoardFixture.h"
#include "ui/OpenPanels.h"

namespace board_test {
namespace {

using game::FunctionType;

class FunctionBarTest : public BoardFixture {
 protected:
  nlohmann::ordered_json Dump() { return app::BuildStateDump(E(), Flow()); }
  int Stock(FunctionType type) { return game::FunctionManager::Instance()->GetFunctionAmount(type); }
  void SetStock(FunctionType type, int n) { game::FunctionManager::Instance()->SaveFunctionAmount(type, n); }
  bool Listed(const std::string& path) {
    const nlohmann::ordered_json buttons = Dump()["buttons"];
    return std::find(buttons.begin(), buttons.end(), path) != buttons.end();
  }
  // Whether some text on screen reads `text`.
  bool Shows(const std::string& text) {
    std::vector<engine::Text*> texts;
    for (engine::Node* root : E().world.Roots()) root->GetComponentsInChildren(texts);
    return std::any_of(texts.begin(), texts.end(), [&](engine::Text* t) { return t->text == text; });
  }
  // The player switches the hint and recall buttons on; the bar shows them at once.
  void AssistOn() {
    game::FunctionDataManager::SetAssistFunctions(true);
    Steps(1);
  }
  std::vector<std::string> Panels() { return game::OpenPanels::Names(E()); }
  // Asks for a hint and waits for its answer.
  std::optional<game::HintMove> AskHint() {
    std::optional<bool> found;
    game::HintManager::Instance()->RequestHint([&found](bool ok) { found = ok; });
    Steps(game::HintSearch::kAnswerFrames + 1);
    EXPECT_TRUE(found.has_value());
    if (found != true) return std::nullopt;
    return game::HintManager::Instance()->LastHint()->move;
  }
};

TEST_F(FunctionBarTest, LocksFollowTheLevelAndTheDumpShowsEveryFunction) {
  PlayLevel(4);
  Steps(2);
  const auto functions = Dump()["functions"];
  EXPECT_EQ(functions["Smash"]["unlockLevel"], 2);
  EXPECT_TRUE(functions["Smash"]["usable"]);
  EXPECT_TRUE(functions["MagicStick"]["usable"]);
  EXPECT_FALSE(functions["TimeFreeze"]["usable"]) << "from level 6";
  EXPECT_EQ(functions["Refresh"]["stock"], 1);
  // Stock and usability are separate: three hints are in stock, yet the function cannot be used.
  EXPECT_EQ(functions["Hint"]["stock"], 3);
  EXPECT_FALSE(functions["Hint"]["usable"]) << "assist functions are off by default";
  EXPECT_TRUE(Listed("GamePlay/SmashBtn"));
  EXPECT_FALSE(Listed("GamePlay/TimeFreezeBtn"));
  EXPECT_FALSE(Listed("GamePlay/HintBtn"));
  EXPECT_TRUE(Dump()["hint"].is_null());
}

TEST_F(FunctionBarTest, OneUnitPerSuccessNoneOnFailureAndNoneForADroppedPress) {
  PlayLevel(8);
  SetStock(FunctionType::TimeFreeze, 2);
  SetStock(FunctionType::MagicStick, 2);
  Press("GamePlay/TimeFreezeBtn");
  EXPECT_EQ(Stock(FunctionType::TimeFreeze), 1);
  EXPECT_EQ(Flow()->GetStatus(), game::GameStatus::Idle) << "a function starts nothing and pauses nothing";
  Press("GamePlay/MagicStickBtn");  // during the shower: dropped
  EXPECT_EQ(Stock(FunctionType::MagicStick), 2);
  // Waits for the shower to pass, so that the next press is refused because of the running freeze
  // and not dropped like the one above.
  Seconds(1.5);
  Press("GamePlay/TimeFreezeBtn");  // already frozen: the board says no
  EXPECT_EQ(Stock(FunctionType::TimeFreeze), 1);
  EXPECT_EQ(Board()->LevelStatus(), game::GoodsSortLevelStatus::Normal);
  EXPECT_TRUE(game::UIManager::Instance()->Layout().timeBar->GetNode().Find("FreezeBg")->ActiveSelf());
}

TEST_F(FunctionBarTest, APressWhileTheLastShowerRunsOnAfterTheFirstTouchSpendsNothing) {
  PlayLevel(8);
  SetStock(FunctionType::Smash, 2);
  Press("GamePlay/SmashBtn");
  ASSERT_EQ(Stock(FunctionType::Smash), 1);
  Touch(app::ReplayEvent::Kind::Began, {0, -8});  // the level starts; the board plays on at once
  Touch(app::ReplayEvent::Kind::Ended, {0, -8});
  ASSERT_TRUE(Flow()->IsPlaying());
  // One unit is left and the function is unlocked, so only the running shower makes it unusable
  // here.
  EXPECT_FALSE(Dump()["functions"]["Smash"]["usable"].get<bool>());
  Press("GamePlay/SmashBtn");
  EXPECT_EQ(Stock(FunctionType::Smash), 1) << "the hammer is still on its way: the press is dropped";
  Seconds(2);
  EXPECT_TRUE(Dump()["functions"]["Smash"]["usable"].get<bool>());
}

TEST_F(FunctionBarTest, AnEmptyStockOpensTheTopUpWhichPausesPlayAndSellsThreeAtATime) {
  PlayLevel(8);
  SetStock(FunctionType::Smash, 0);
  game::CoinManager::Instance()->AddCoin(400 - game::CoinManager::Instance()->GetCoin(), false, false);
  Press("GamePlay/SmashBtn");
  EXPECT_EQ(Panels(), std::vector<std::string>{"ExtraFunctionPanel"});
  EXPECT_EQ(Flow()->GetStatus(), game::GameStatus::Idle) << "before the first move nothing is paused";
  EXPECT_FALSE(Listed("GamePlay/SmashBtn")) << "the dialog covers the bar";
  Press("ExtraFunctionPanel/BuyByCoinBtn");
  Press("ExtraFunctionPanel/BuyByCoinBtn");
  EXPECT_EQ(game::CoinManager::Instance()->GetCoin(), 0);
  EXPECT_EQ(Stock(FunctionType::Smash), 6);
  EXPECT_EQ(Panels(), std::vector<std::string>{"ExtraFunctionPanel"}) << "it stays open after a purchase";
  Press("ExtraFunctionPanel/BuyByCoinBtn");
  EXPECT_EQ(Stock(FunctionType::Smash), 6) << "no coins, no units";
  EXPECT_EQ(Panels(), (std::vector<std::string>{"ExtraFunctionPanel", "IAPShopPanel"})) << "the coin shop instead";
  Seconds(0.5);  // the shop pops in
  Press("IAPShopPanel/CloseBtn");
  Seconds(0.5);
  EXPECT_EQ(Panels(), std::vector<std::string>{"ExtraFunctionPanel"});
  Press("ExtraFunctionPanel/CloseBtn");
  EXPECT_TRUE(Panels().empty());

  DragAnyGoods();  // the level runs now
  ASSERT_EQ(Flow()->GetStatus(), game::GameStatus::Playing);
  SetStock(FunctionType::Smash, 0);
  Press("GamePlay/SmashBtn");
  EXPECT_EQ(Flow()->GetStatus(), game::GameStatus::Pause);
  const int countdown = Board()->Countdown();
  Seconds(3);
  EXPECT_EQ(Board()->Countdown(), countdown) << "the clock waits while the dialog is open";
  Press("ExtraFunctionPanel/CloseBtn");
  EXPECT_EQ(Flow()->GetStatus(), game::GameStatus::Playing);
}

TEST_F(FunctionBarTest, AVideoThatEndsAfterItsDialogIsGonePaysNothingAndTouchesNoFreedDialog) {
  PlayLevel(8);
  SetStock(FunctionType::Smash, 0);
  Seconds(1);  // the first video loads
  Press("GamePlay/SmashBtn");
  Seconds(0.5);
  Press("ExtraFunctionPanel/BuyByVideoBtn");
  ASSERT_EQ(Panels(), (std::vector<std::string>{"ExtraFunctionPanel", "AdOverlayPanel"}));
  E().scenes.LoadScene(app::kGamePlayScene);  // the dialog goes while the video plays
  Steps(2);
  // Looks once a second for up to twelve seconds, because the close button can be pressed only
  // while it is listed. The video thus ends with the dialog that started it already gone.
  for (int second = 0; second < 12; ++second) {
    if (Listed("AdOverlayPanel/CloseBtn")) Press("AdOverlayPanel/CloseBtn");
    Seconds(1);
  }
  EXPECT_EQ(Stock(FunctionType::Smash), 0);
}

// Small boards that can be won; following the hints alone must win each.
TEST_F(FunctionBarTest, FollowingHintsAloneWinsEveryWinnableBoard) {
  // Each goods id occurs exactly three times on a board, matching the three that a merge takes.
  // The first board can be won in five drags: 2 from shelf 0 to shelf 2, 1 from shelf 1 to shelf 0
  // (merge, the layer behind comes forward), 3 from shelf 2 to shelf 1, 3 from shelf 0 to shelf 1
  // (merge), 2 from shelf 0 to shelf 2 (merge).
  const std::vector<game::LevelConfig> boards{
      Layout(0, {Shelf(kNormal, -3, 0, {{1, 2, 1}, {2, 3, 0}}), Shelf(kNormal, 3, 0, {{3, 1, 0}}),
                 Shelf(kNormal, 0, 4, {{2, 3, 0}})}),
      Layout(0, {Shelf(kNormal, -3, 0, {{1, 2, 3}, {4, 4, 1}}), Shelf(kNormal, 3, 0, {{2, 3, 4}}),
                 Shelf(kNormal, -3, 4, {{1, 2, 0}, {3, 0, 0}}), Shelf(kNormal, 3, 4, {{}})}),
      Layout(0, {Shelf(kNormal, -3, 0, {{1, 1, 2}, {3, 3, 2}}), Shelf(kNormal, 3, 0, {{2, 3, 0}, {1, 0, 0}}),
                 Shelf(1, 0, 4, {{4}}), Shelf(1, 2, 4, {{4}}), Shelf(1, -2, 4, {{4}})}),
  };
  for (size_t b = 0; b < boards.size(); ++b) {
    Play(boards[b]);
    // The limit of 30 ends the loop if the hints go round in circles; the board then counts as not
    // passed and the check after the loop fails.
    for (int move = 0; move < 30 && !Ended(); ++move) {
      const auto hint = AskHint();
      ASSERT_TRUE(hint) << "board " << b << " move " << move;
      Drag(hint->fromIndex, hint->fromSlot, hint->toIndex);
      // Lets a merge finish and the next layer come forward, so that the next hint is searched on
      // a settled board.
      Seconds(0.8);
    }
    EXPECT_EQ(Ended(), "passed") << "board " << b;
  }
}

TEST_F(FunctionBarTest, HintButtonSpendsOnAShownHintAndNothingWhenNoLineIsLeft) {
  PlayLevel(8);
  AssistOn();
  ASSERT_TRUE(Listed("GamePlay/HintBtn"));
  Press("GamePlay/HintBtn");
  Steps(game::HintSearch::kAnswerFrames);
  EXPECT_EQ(Stock(FunctionType::Hint), 2);
  const auto hint = Dump()["hint"];
  ASSERT_FALSE(hint.is_null());
  EXPECT_TRUE(game::HintManager::Instance()->IsShowing());
  EXPECT_EQ(hint["from"][0], game::HintManager::Instance()->LastHint()->move.fromIndex);
  EXPECT_EQ(hint["kind"], "win");
  EXPECT_EQ(hint["frame"], game::HintManager::Instance()->LastHint()->frame);
  game::FunctionDataManager::SetAssistFunctions(false);
  Steps(1);
  EXPECT_FALSE(Listed("GamePlay/HintBtn"));
  AssistOn();

  // Every shelf full, nothing can move: no winning line.
  Play(Layout(
      0, {Shelf(kNormal, -3, 0, {{1, 2, 3}}), Shelf(kNormal, 3, 0, {{1, 2, 3}}), Shelf(kNormal, 0, 4, {{1, 2, 3}})}));
  std::optional<bool> found;
  game::HintManager::Instance()->RequestHint([&found](bool ok) { found = ok; });
  Steps(game::HintSearch::kAnswerFrames + 1);
  EXPECT_EQ(found, false);
  EXPECT_TRUE(Shows(engine::Tr(game::HintManager::NO_WINNING_MOVE)));
  EXPECT_TRUE(Dump()["hint"].is_null());
}

// Asked for while a merge and its refill are still in flight, the hint waits for the board to
// settle, then shows (and is paid): never a press that does nothing.
TEST_F(FunctionBarTest, AHintAskedWhileTheBoardSettlesWaitsForIt) {
  Play(Layout(0, {Shelf(kNormal, -3, 0, {{1, 2, 3}, {4, 4, 5}}), Shelf(kNormal, 3, 0, {{1, 1, 0}, {2, 3, 4}}),
                  Shelf(kNormal, -3, 4, {{2, 3, 5}}), Shelf(kNormal, 3, 4, {{5, 0, 0}})}));
  Drag(0, 0, 1);  // the third of goods 1 lands and merges; the layer behind comes forward
  ASSERT_TRUE(Board()->IsAnythingInFlight());
  std::optional<bool> found;
  game::HintManager::Instance()->RequestHint([&found](bool ok) { found = ok; });
  Steps(1);
  EXPECT_TRUE(game::HintManager::Instance()->IsSearching());
  Seconds(1);
  EXPECT_FALSE(game::HintManager::Instance()->IsSearching());
  EXPECT_EQ(found, true);
  const auto hint = Dump()["hint"];
  ASSERT_FALSE(hint.is_null());
  EXPECT_EQ(hint["kind"], "win");
  EXPECT_TRUE(Shows(engine::Tr(game::HintManager::WINNING_MOVE)));
}

// A window stepping by the real clock never waits for the worker: the hint shows once the answer
// is ready, or the best one so far after kLongestWait, and the search ends either way.
TEST_F(FunctionBarTest, OnTheRealClockTheHintShowsWithoutWaitingForTheWorker) {
  PlayLevel(150);
  E().time.realTimeFrames = true;
  std::optional<bool> found;
  game::HintManager::Instance()->RequestHint([&found](bool ok) { found = ok; });
  for (int frame = 0; frame < 600 && !found; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the worker's time between frames
    Steps(1);
  }
  ASSERT_EQ(found, true);
  EXPECT_FALSE(game::HintManager::Instance()->IsSearching());
}

// Each refresh draws its deal and redraws from the seeded source and makes one the solver proves
// winnable in the time left; the same seed makes the same deal.
TEST_F(FunctionBarTest, ARefreshMakesADealProvedWinnableInTime) {
  // Nine goods on three full shelves and one free shelf, twelve seconds: four moves at most.
  const game::LevelConfig layout = Layout(12, {Shelf(kNormal, -3, 0, {{1, 2, 3}}), Shelf(kNormal, 3, 0, {{1, 2, 3}}),
                                               Shelf(kNormal, -3, 4, {{1, 2, 3}}), Shelf(kNormal, 3, 4, {{}})});
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    std::vector<std::vector<int>> dealt;
    for (int run = 0; run < 2; ++run) {
      Play(layout, seed);
      std::optional<bool> done;
      Board()->DoRefresh([&done](bool ok) { done = ok; });
      Seconds(2);
      ASSERT_EQ(done, true);
      std::vector<int> goods;
      for (int c = 0; c < 4; ++c)
        for (int id : Ids(c)) goods.push_back(id);
      dealt.push_back(goods);
      const game::HintSearch::Model model = game::HintSearch::Snapshot(*Board());
      const game::HintAnswer answer = game::HintSearch::Solve(model);
      EXPECT_EQ(answer.kind, game::HintKind::Win) << "seed " << seed;
      EXPECT_LE(answer.seconds, model.secondsLeft) << "seed " << seed;
      // The hint goes on with the line that proved the deal.
      ASSERT_TRUE(AskHint()) << "seed " << seed;
      EXPECT_EQ(game::HintManager::Instance()->LastHint()->kind, game::HintKind::Win) << "seed " << seed;
    }
    EXPECT_EQ(dealt[0], dealt[1]) << "seed " << seed;
  }
}

TEST_F(FunctionBarTest, RecallUndoesADragThatMergedNothing) {
  Play(Layout(
      0, {Shelf(kNormal, -3, 0, {{1, 2, 3}}), Shelf(kNormal, 3, 0, {{1, 0, 0}}), Shelf(kNormal, 0, 4, {{2, 3, 0}})}));
  EXPECT_EQ(Board()->WhyNoRecall(), game::RecallBlock::NothingToUndo);
  Drag(0, 0, 2);  // goods 1 onto the shelf of 2 and 3: no merge
  Seconds(0.3);
  ASSERT_TRUE(Board()->CanRecall());
  std::optional<bool> done;
  Board()->DoRecall([&done](bool ok) { done = ok; });
  EXPECT_EQ(done, true);
  Seconds(0.5);
  EXPECT_EQ(Ids(0), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Ids(2), (std::vector<int>{2, 3, 0}));
  EXPECT_EQ(Board()->WhyNoRecall(), game::RecallBlock::NothingToUndo) << "one drag, one recall";
}

TEST_F(FunctionBarTest, NoRecallAfterAMergeOrADragThatEmptiedItsLayer) {
  Play(Layout(0, {Shelf(kNormal, -3, 0, {{1, 2, 3}}), Shelf(kNormal, 3, 0, {{1, 1, 0}}),
                  Shelf(kNormal, 0, 4, {{2, 0, 0}, {3, 3, 0}})}));
  Drag(0, 0, 1);  // three of goods 1 merge
  Seconds(0.8);
  EXPECT_EQ(Board()->WhyNoRecall(), game::RecallBlock::Merged);
  Drag(2, 0, 0);  // the layer behind moves forward
  Seconds(0.8);
  EXPECT_EQ(Board()->WhyNoRecall(), game::RecallBlock::RowCameForward);
  std::optional<bool> done;
  Board()->DoRecall([&done](bool ok) { done = ok; });
  EXPECT_EQ(done, false);
}

// The greyed Recall button says why on a plate above it, and the plate goes with the reason.
TEST_F(FunctionBarTest, TheGreyedRecallButtonSaysWhy) {
  PlayLevel(13);
  AssistOn();
  EXPECT_FALSE(Shows("The row behind\nmoved up")) << "nothing to undo yet needs no reason";
  Drag(6, 0, 7);  // the only goods of shelf 6's front: the layer behind moves forward
  Seconds(0.8);
  ASSERT_EQ(Board()->WhyNoRecall(), game::RecallBlock::RowCameForward);
  EXPECT_FALSE(Listed("GamePlay/RecallBtn"));
  EXPECT_TRUE(Shows("The row behind\nmoved up"));
  Drag(0, 1, 2);  // a drop that can be taken back
  Seconds(0.8);
  ASSERT_TRUE(Board()->CanRecall());
  EXPECT_FALSE(Shows("The row behind\nmoved up"));
}

}  // namespace
}  // namespace board_test
