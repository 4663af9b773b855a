// The level guides of the first levels, and the introductions of functions and board elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/GameElements.h"
#include "dialogs/AppRatePanel.h"
#include "dialogs/IntroductionPanels.h"
#include "engine/Text.h"
#include "guides/FunctionGuideManager.h"
#include "guides/GameElementGuideManager.h"
#include "play/GlobalData.h"
#include "play/GuideManager.h"
#include "tests/board/BoardFixture.h"
#include "ui/DialogQueue.h"
#include "ui/OpenPanels.h"

namespace board_test {
namespace {

class TeachingTest : public BoardFixture {
 protected:
  TeachingTest() { _teaching = true; }
  nlohmann::ordered_json Dump() { return app::BuildStateDump(E(), Flow()); }
  std::vector<std::string> Panels() { return game::OpenPanels::Names(E()); }
  // A tap once the dialog has popped up.
  void Press(const std::string& path) {
    Seconds(0.5);
    ASSERT_TRUE(game::OpenPanels::Press(E(), path)) << path;
    Steps(2);
  }
  game::GuideManager* Guide() { return game::GuideManager::Instance(); }
  // All goods ids of the board's front layers, container by container.
  std::vector<std::vector<int>> Fronts() {
    std::vector<std::vector<int>> all;
    for (int c = 0; c < static_cast<int>(Board()->IdleContainerList().size()); ++c) all.push_back(Ids(c));
    return all;
  }
};

TEST_F(TeachingTest, TheLevelGuideAllowsOnlyItsMoveStepByStepAndThenFreesTheBoard) {
  PlayLevel(2);
  Press("UnlockFunctionPanel/GetBtn");  // level 2 also introduces smash
  EXPECT_TRUE(Guide()->IsShowHandGuide());
  EXPECT_TRUE(Guide()->IsHandAnimating());
  EXPECT_EQ(Dump()["guide"], nlohmann::ordered_json::parse(R"({"level": 2, "step": 0, "from": [2, 0], "to": 0})"));

  const auto before = Fronts();
  Drag(0, 0, 1);  // another item
  Drag(2, 1, 1);  // another item of the named shelf
  Drag(2, 0, 1);  // the named item onto another shelf
  Seconds(0.3);
  EXPECT_EQ(Fronts(), before);
  EXPECT_EQ(Dump()["guide"]["step"], 0);

  Drag(2, 0, 0);  // the demonstrated move: a merge, and the guide is done
  Seconds(1);
  EXPECT_EQ(Ids(0)[2], 0) << "merged";
  EXPECT_TRUE(Dump()["guide"].is_null());
  EXPECT_FALSE(Guide()->IsShowHandGuide());
  EXPECT_FALSE(Guide()->IsHandAnimating());
}

TEST_F(TeachingTest, AGuideOfTwoStepsShowsTheSecondAfterTheFirstDropAndEndsAfterIt) {
  // Level 1 (shelf 0: two of a kind, shelf 1: the third) with a guide of two moves: a drop from
  // shelf 0 onto shelf 1, then any drop onto shelf 0 (no item named: no hand, the target holds).
  game::GuideConfigSetting setting;
  setting.level = 1;
  setting.guideSteps = {game::GuideStep(0, 1, 0, 1, {}, {}), game::GuideStep(-1, 0, -1, 0, {}, {})};
  _beforeScene = [setting](engine::Engine&) { game::GuideManager::Instance()->SetGuideConfigSettings({setting}); };
  PlayLevel(1);
  EXPECT_TRUE(Guide()->IsHandAnimating());
  Drag(0, 0, 1);
  Seconds(0.5);
  EXPECT_EQ(Dump()["guide"]["step"], 1);
  EXPECT_FALSE(Guide()->GetNode().Find("GuideUI/GuideHand")->ActiveSelf()) << "the second step names no item";
  const auto before = Fronts();
  Drag(0, 1, 1);  // would merge, but shelf 1 is not the target
  Seconds(0.3);
  EXPECT_EQ(Fronts(), before);
  Drag(1, 0, 0);
  Seconds(0.5);
  EXPECT_TRUE(Dump()["guide"].is_null());
  // The board is free again: a drop onto shelf 1 lands.
  const std::vector<int> shelf0 = Ids(0), shelf1 = Ids(1);
  const int slot =
      static_cast<int>(std::find_if(shelf0.begin(), shelf0.end(), [](int id) { return id != 0; }) - shelf0.begin());
  Drag(0, slot, 1);
  Seconds(0.5);
  EXPECT_NE(Ids(1), shelf1);
}

TEST_F(TeachingTest, AGuideEndsAtItsLastStepAndStartsAgainWhenTheLevelIsPlayedAgain) {
  PlayLevel(1);
  EXPECT_EQ(Dump()["guide"]["step"], 0);
  Drag(1, 0, 0);
  Seconds(1);
  EXPECT_TRUE(Dump()["guide"].is_null());
  game::GlobalData::Instance().SetLevelOverride(1);  // the passed level once more
  Flow()->Restart();
  Steps(2);
  EXPECT_EQ(Dump()["guide"], nlohmann::ordered_json::parse(R"({"level": 1, "step": 0, "from": [1, 0], "to": 0})"));
}

TEST_F(TeachingTest, GuideLevelsStepsAndTheMessageBar) {
  PlayLevel(1);
  game::GuideManager* guide = Guide();
  EXPECT_TRUE(guide->IsGuideLevel(1));
  EXPECT_TRUE(guide->IsGuideLevel(2));
  EXPECT_FALSE(guide->IsGuideLevel(3));
  EXPECT_EQ(guide->GetGuideStepByIndex(-1), nullptr);
  EXPECT_EQ(guide->GetGuideStepByIndex(1), nullptr);
  ASSERT_NE(guide->GetGuideStepByIndex(0), nullptr);
  EXPECT_TRUE(guide->IsCurrentGuideStartItem(0));
  EXPECT_TRUE(guide->IsCurrentGuideEndItem(2));

  // A step without a start item shows no hand; a message shows only its non-empty texts.
  game::GuideConfigSetting setting;
  setting.level = 1;
  setting.guideSteps = {game::GuideStep(-1, 2, 1, 0, {}, {})};
  setting.isShowMessage = true;
  setting.messageContent = "Tap\\nhere";
  guide->ShowGuideUI(false);
  guide->SetGuideConfigSettings({setting});
  guide->ResetGuideData();
  guide->InitGuideData(1);
  guide->ShowGuideUI(true);
  EXPECT_FALSE(guide->IsHandAnimating());
  engine::Node* bar = guide->GetNode().Find("GuideUI/GuideMessageBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->ActiveSelf());
  EXPECT_EQ(bar->Find("ContentText")->GetComponent<engine::Text>()->text, "Tap\nhere");
  EXPECT_TRUE(bar->Find("ContentText")->ActiveSelf());
  EXPECT_FALSE(bar->Find("DescText")->ActiveSelf());
}

// A function used before the guided move took the goods the step names: the guide ends once the
// board has settled, and every move is free again (before, each drag was refused until the time
// ran out). The board and the guide are the test's own: a layout played as the campaign's level 1.
TEST_F(TeachingTest, AStepWhoseGoodsAreGoneEndsTheGuide) {
  game::GuideConfigSetting setting;
  setting.level = 1;
  setting.guideSteps = {game::GuideStep(2, 2, 1, 0, {}, {})};  // the 1 of shelf 1 onto shelf 0
  _beforeScene = [setting](engine::Engine&) { game::GuideManager::Instance()->SetGuideConfigSettings({setting}); };
  Play(Layout(60, {Shelf(0, -3, 0, {{1, 1, 0}}), Shelf(0, 3, 0, {{2, 2, 1}}), Shelf(0, 0, 4, {{2, 3, 3}}),
                   Shelf(0, 0, 8, {{3, 0, 0}})}));
  game::GlobalData::Instance().SetTestLevel(std::nullopt);  // from now on the campaign's level 1
  Guide()->ShowGuideUI(true);
  ASSERT_TRUE(game::GameManager::IsNeedGuide());
  ASSERT_EQ(Dump()["guide"]["step"], 0);

  bool smashed = false;
  Board()->DoSmash([&smashed](bool ok) { smashed = ok; });  // takes the three 1s, the guided one too
  ASSERT_TRUE(smashed);
  Seconds(3);
  EXPECT_EQ(Ids(1), (std::vector<int>{2, 2, 0}));
  EXPECT_TRUE(Dump()["guide"].is_null());
  EXPECT_FALSE(Guide()->IsShowHandGuide());
  Drag(2, 0, 1);  // not the guided move: accepted, and the 2s merge
  Seconds(1);
  EXPECT_EQ(Ids(1), (std::vector<int>{0, 0, 0}));
}

TEST_F(TeachingTest, NoGuideOnAChallengeLevelOrATestBoard) {
  _beforeScene = [](engine::Engine&) {
    game::GlobalData::Instance().SetCurrentLevelType(game::LevelType::Hard);
    game::GlobalData::Instance().SetCurrentLevel(1);
  };
  PlayLevel(1);
  EXPECT_EQ(Flow()->currentLevelType, game::LevelType::Hard);
  EXPECT_FALSE(game::GameManager::IsNeedGuide());
  EXPECT_TRUE(Dump()["guide"].is_null());
  _beforeScene = nullptr;
  Play(Layout(60, {Shelf(0, 0, 0, {{1, 1, 0}}), Shelf(0, 6, 0, {{1, 0, 0}})}));  // level 1's own shape
  EXPECT_FALSE(game::GameManager::IsNeedGuide());
  EXPECT_TRUE(Panels().empty());
}

// The saved records of one run, handed to the next.
struct SavedIntroductions {
  std::string functions, elements;
};

TEST_F(TeachingTest, AnIntroductionShowsOnceAcrossReplaysOfItsLevelAndRestartsOfTheApp) {
  const std::string backLayerShown = R"({"3":{"level":3,"isThroughGuide":true}})";
  _beforeScene = [&](engine::Engine& e) { e.prefs.SetString("game_element_guide_data", backLayerShown); };
  PlayLevel(8);  // refresh unlocks and the first lock stands on level 8
  EXPECT_EQ(Panels(), std::vector<std::string>{"UnlockFunctionPanel"});
  EXPECT_EQ(E().prefs.GetString("function_guide_data"), R"({"8":{"level":8,"isThroughGuide":true}})");
  EXPECT_EQ(E().prefs.GetString("game_element_guide_data"), backLayerShown) << "the element waits, not shown yet";
  Press("UnlockFunctionPanel/GetBtn");
  Steps(1);  // the element's introduction waited for the function's
  EXPECT_EQ(Panels(), std::vector<std::string>{"UnlockGameElementPanel"});
  Press("UnlockGameElementPanel/CloseBtn");
  EXPECT_EQ(Dump()["introductions"],
            nlohmann::ordered_json::parse(R"({"functions": [{"level": 8, "function": "Refresh"}],
      "elements": [{"level": 3, "element": "BackLayer"}, {"level": 8, "element": "LockedShelf"}]})"));
  const SavedIntroductions saved{E().prefs.GetString("function_guide_data"),
                                 E().prefs.GetString("game_element_guide_data")};

  Flow()->Restart();
  Steps(2);
  EXPECT_TRUE(Panels().empty());

  _beforeScene = [saved](engine::Engine& e) {  // a new start of the app on the same saved state
    e.prefs.SetString("function_guide_data", saved.functions);
    e.prefs.SetString("game_element_guide_data", saved.elements);
  };
  PlayLevel(8);
  EXPECT_TRUE(Panels().empty());
  PlayLevel(4);  // another level still has its own
  EXPECT_EQ(Panels(), std::vector<std::string>{"UnlockFunctionPanel"});
}

// The saved records of introductions that count as shown: every authored one but `open`.
std::string ShownRecords(const std::vector<int>& levels, int open = 0) {
  nlohmann::ordered_json records = nlohmann::ordered_json::object();
  for (int level : levels)
    if (level != open) records[std::to_string(level)] = {{"level", level}, {"isThroughGuide", true}};
  return records.dump();
}

game::UnlockGameElementPanel* OpenElementIntroduction(engine::Engine& e) {
  for (game::BasePanel* panel : game::OpenPanels::List(e))
    if (auto* element = dynamic_cast<game::UnlockGameElementPanel*>(panel)) return element;
  return nullptr;
}

// Level 8 introduces refresh and the locked shelf; a player who saw only the first (an older
// game showed one introduction per start) meets the lock's on the next level with a lock.
TEST_F(TeachingTest, AnElementIntroductionMissedOnItsLevelShowsOnTheNextLevelThatHasTheElement) {
  PlayLevel(3);
  std::vector<int> functions, elements;
  for (const auto& setting : game::FunctionGuideManager::Instance()->GuideConfigSettings())
    functions.push_back(setting.level);
  int lockLevel = 0;
  for (const auto& setting : game::GameElementGuideManager::Instance()->GuideConfigSettingList()) {
    elements.push_back(setting.level);
    if (setting.element == game::GameElementType::LockedShelf) lockLevel = setting.level;
  }
  ASSERT_EQ(lockLevel, 8);
  // The first later boards without and with a lock, whatever the content holds.
  int lockless = 0, locked = 0;
  for (int level = lockLevel + 1; level <= 60 && (lockless == 0 || locked == 0); ++level) {
    PlayLevel(level);
    const bool hasLock =
        Board()->Layout() && game::GameElements::Has(*Board()->Layout(), game::GameElementType::LockedShelf);
    int& found = hasLock ? locked : lockless;
    if (found == 0) found = level;
  }
  ASSERT_NE(lockless, 0);
  ASSERT_NE(locked, 0);
  _beforeScene = [&](engine::Engine& e) {
    e.prefs.SetString("function_guide_data", ShownRecords(functions));
    e.prefs.SetString("game_element_guide_data", ShownRecords(elements, lockLevel));
  };
  PlayLevel(lockless);
  EXPECT_TRUE(Panels().empty());
  PlayLevel(locked);
  EXPECT_EQ(Panels(), std::vector<std::string>{"UnlockGameElementPanel"});
  ASSERT_NE(OpenElementIntroduction(E()), nullptr);
  EXPECT_EQ(OpenElementIntroduction(E())->Element(), game::GameElementType::LockedShelf);
  Press("UnlockGameElementPanel/CloseBtn");
  EXPECT_TRUE(E().prefs.GetString("game_element_guide_data").find(R"("8":{"level":8,"isThroughGuide":true})") !=
              std::string::npos)
      << "recorded under its own level";
  Flow()->Restart();
  Steps(2);
  EXPECT_TRUE(Panels().empty()) << "and only once";
}

// One dialog at a time: what opens by itself while a dialog is open waits its turn, and the start
// boosters wait until the board can be seen.
TEST_F(TeachingTest, DialogsOpenOneAtATimeAndStartBoostersWaitForTheBoard) {
  _beforeScene = [](engine::Engine& e) {
    e.prefs.SetString("game_element_guide_data", R"({"3":{"level":3,"isThroughGuide":true}})");
  };
  _startBoosters = {{game::BoosterType::AddTime}, true};
  PlayLevel(8);
  _startBoosters = {};
  EXPECT_EQ(Panels(), std::vector<std::string>{"UnlockFunctionPanel"});
  game::DialogQueue::Instance()->Request("AppRatePanel", [] { game::AppRatePanel::Show(); });
  EXPECT_EQ(Panels(), std::vector<std::string>{"UnlockFunctionPanel"}) << "the prompt waits";
  EXPECT_EQ(game::DialogQueue::Instance()->WaitingNames(),
            (std::vector<std::string>{"UnlockGameElementPanel", "AppRatePanel"}));
  const int time = Board()->TotalTime();
  Seconds(2);
  EXPECT_TRUE(Dump()["activeBoosters"].empty()) << "nothing plays behind the dialog";
  EXPECT_EQ(Board()->TotalTime(), time);

  Press("UnlockFunctionPanel/GetBtn");
  EXPECT_EQ(Panels(), std::vector<std::string>{"UnlockGameElementPanel"});
  Press("UnlockGameElementPanel/CloseBtn");
  EXPECT_EQ(Panels(), std::vector<std::string>{"AppRatePanel"});
  EXPECT_TRUE(Dump()["activeBoosters"].empty());
  Press("AppRatePanel/CloseBtn");
  EXPECT_TRUE(Panels().empty());
  Steps(1);
  EXPECT_EQ(Dump()["activeBoosters"], nlohmann::ordered_json::parse(R"(["AddTime"])")) << "now the board is seen";
}

TEST_F(TeachingTest, AnIntroductionDialogHoldsTheFirstTouch) {
  PlayLevel(4);
  Touch(app::ReplayEvent::Kind::Began, {0, -3});
  Touch(app::ReplayEvent::Kind::Ended, {0, -3});
  EXPECT_EQ(Flow()->GetStatus(), game::GameStatus::Idle);
  EXPECT_EQ(game::OpenPanels::PressableButtons(E()), std::vector<std::string>{"UnlockFunctionPanel/GetBtn"});
}

TEST_F(TeachingTest, ElementIntroductionsStandOnTheFirstCampaignLevelOfTheirElement) {
  PlayLevel(3);
  const game::GameElementGuideManager* elements = game::GameElementGuideManager::Instance();
  const auto& list = elements->GuideConfigSettingList();
  ASSERT_FALSE(list.empty());
  std::set<int> levels;
  for (const game::GameElementGuideConfigSetting& setting : list) {
    SCOPED_TRACE(game::GameElementTypeName(setting.element));
    levels.insert(setting.level);
    for (const game::LevelBean& bean : game::GameLevelManager::Instance()->NormalLevelList()) {
      if (bean.Level() > setting.level) continue;
      const auto text = E().resources.LoadText("Levels/" + bean.LevelName());
      ASSERT_TRUE(text);
      EXPECT_EQ(game::GameElements::Has(*game::ParseLevelConfig(*text).config, setting.element),
                bean.Level() == setting.level)
          << "level " << bean.Level();
    }
  }
  EXPECT_EQ(levels.size(), list.size()) << "every element has a level of its own";
}

TEST(ElementLookAheadTest, ProgressTowardsTheNextIntroduction) {
  testing_support::TestEngine test;
  game::GameElementGuideManager* elements = game::GameElementGuideManager::Instance();
  std::vector<game::GameElementGuideConfigSetting> settings(3);
  settings[0].level = 10, settings[1].level = 5, settings[2].level = 20;
  elements->SetGuideConfigSettings(settings);
  EXPECT_EQ(elements->GetNextGuideLevel(10), 20);
  EXPECT_EQ(elements->GetNextGuideLevel(25), 0);
  const struct {
    int level;
    std::optional<game::GameElementUnlockProgress> progress;
  } cases[] = {{7, {{3, 5}}}, {3, {{3, 4}}}, {19, {{10, 10}}}, {20, std::nullopt}, {5, {{1, 5}}}};
  for (const auto& c : cases) {
    EXPECT_EQ(elements->GetCurrentGameElementUnlockProgress(c.level), c.progress) << c.level;
    EXPECT_EQ(elements->GetNextGameElementGuideConfigSetting(c.level) != nullptr, c.progress.has_value()) << c.level;
  }
  elements->SetGuideConfigSettings({});
  EXPECT_EQ(elements->GetCurrentGameElementUnlockProgress(1), std::nullopt);
}

}  // namespace
}  // namespace board_test
