// The first-launch tutorial and the new-element bar of the level-passed screen.
#include <gtest/gtest.h>

#include "dialogs/NewElementBar.h"
#include "engine/Text.h"
#include "guides/GameElementGuideManager.h"
#include "guides/GuideDataManager.h"
#include "play/IndependentGuideManager.h"
#include "play/UIManager.h"
#include "tests/board/BoardFixture.h"
#include "ui/OpenPanels.h"

namespace board_test {
namespace {

// The teaching flag is set in the constructor, so it already holds when a test body calls
// PlayLevel. The helpers read the panels and buttons anew on each call, so an answer kept from
// before a step or a wait can be out of date.
class TutorialTest : public BoardFixture {
 protected:
  TutorialTest() { _teaching = true; }
  std::vector<std::string> Panels() { return game::OpenPanels::Names(E()); }
  std::vector<std::string> Buttons() { return game::OpenPanels::PressableButtons(E()); }
  // Matches the whole path, panel name included; a bare "ContinueBtn" would not be found.
  bool CanPress(const std::string& path) {
    const auto buttons = Buttons();
    return std::find(buttons.begin(), buttons.end(), path) != buttons.end();
  }
  game::IndependentGuideManager* Tutorial() { return game::IndependentGuideManager::Instance(); }
};

TEST_F(TutorialTest, RunsOnceOnTheFirstLaunchStepByStepAndNeverAgainOnceFinished) {
  PlayLevel(1);
  ASSERT_TRUE(Tutorial()->IsRunning());
  EXPECT_EQ(Panels(), std::vector<std::string>{"TutorialPanel"});
  const int steps = 4;
  // The steps count from 0 to 3, and the guide flag must still be false just before each tap. Only
  // the fourth tap may therefore turn it true.
  for (int step = 0; step < steps; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(Tutorial()->CurrentStepIndex(), step);
    Seconds(0.7);  // the focus frame has closed in
    ASSERT_TRUE(CanPress("TutorialPanel/ContinueBtn")) << ::testing::PrintToString(Buttons());
    EXPECT_FALSE(game::GuideDataManager::GetIsThroughGuide());
    ASSERT_TRUE(game::OpenPanels::Press(E(), "TutorialPanel/ContinueBtn"));
    Steps(2);
    // Two steps after the tap the button must already be out of reach, so a quick second tap
    // cannot skip a step. It is pressable again only after the 0.6 s here and the 0.7 s at the top
    // of the next round.
    EXPECT_FALSE(CanPress("TutorialPanel/ContinueBtn")) << "one tap per step";
    Seconds(0.6);
  }
  // The flag is already set while the closing message is still up, so a player who quits during
  // that message has finished the tutorial. The tutorial itself has until the end of the 3.6 s
  // below to stop.
  EXPECT_TRUE(game::GuideDataManager::GetIsThroughGuide());
  engine::Node* content = Tutorial()->Layer()->GetNode().Find("MessageBar/ContentText");
  EXPECT_EQ(content->GetComponent<engine::Text>()->Term(), game::IndependentGuideManager::FINISH_CONTENT);
  EXPECT_EQ(content->GetComponent<engine::Text>()->text, "Awesome!");
  Seconds(3.6);
  EXPECT_FALSE(Tutorial()->IsRunning());
  EXPECT_TRUE(Panels().empty());

  // Stays on level 1, the level that started the tutorial above, so its absence after the restart
  // cannot be put down to a different level.
  game::GlobalData::Instance().SetLevelOverride(1);
  Flow()->Restart();
  Steps(2);
  EXPECT_FALSE(Tutorial()->IsRunning());
  // The hook must be set before PlayLevel, because the flag has to be in the preferences before
  // the scene looks for it.
  _beforeScene = [](engine::Engine& e) { e.prefs.SetInt("IsThroughGuide", 1); };  // the app again
  PlayLevel(1);
  EXPECT_FALSE(Tutorial()->IsRunning());
  EXPECT_TRUE(Panels().empty());
}

// The hand travels between its points and the message texts fade in at an even pace.
TEST_F(TutorialTest, TheHandAndTheMessageMoveAtAnEvenPace) {
  PlayLevel(1);
  ASSERT_TRUE(Tutorial()->IsRunning());
  engine::Node* layer = &Tutorial()->Layer()->GetNode();
  engine::Node* hand = layer->Find("GuideHand");
  auto* content = layer->Find("MessageBar/ContentText")->GetComponent<engine::Text>();
  auto* desc = layer->Find("MessageBar/DescText")->GetComponent<engine::Text>();
  Tutorial()->PlayGuideAnimation({{0, 0}, {200, 0}});
  Tutorial()->ShowMessageBar({0, 0}, "Guide/FirstLaunch/Board/Content", "Guide/FirstLaunch/Board/Desc");
  Seconds(0.15);  // half of the 0.3 s fade, both lines together
  EXPECT_NEAR(content->color.a, 0.5f, 0.03f);  // the content is authored opaque
  // The description's final opacity is not assumed. Twice the value at half time must match the
  // settled one: an authored 0.8 would read about 0.4 here.
  const float descHalf = desc->color.a;
  Seconds(0.2);
  EXPECT_NEAR(content->color.a, 1.0f, 1e-3f) << "read at once, not seconds after the tap";
  EXPECT_NEAR(descHalf * 2, desc->color.a, 0.06f);
  Seconds(0.9);  // 0.5 s wait and 0.5 s fade-in, then half the 0.5 s move
  // By now 0.15 + 0.2 + 0.9 = 1.25 s have passed. Wait and fade-in take 1.0 s, which leaves 0.25 s
  // of the 0.5 s move, so x is half of 200. The tolerance of 8 is 0.02 s of travel at 400 units a
  // second.
  EXPECT_NEAR(hand->LocalPosition().x, 100, 8);
}

TEST_F(TutorialTest, TheBoardStaysPlayableUnderTheTutorial) {
  PlayLevel(1);
  ASSERT_TRUE(Tutorial()->IsRunning());
  Drag(1, 0, 0);  // the level guide's move
  Seconds(1);
  // Continue was not tapped, so the drag reached the board while the tutorial was up, and that one
  // move wins the level.
  EXPECT_EQ(Ended(), "passed");
}

TEST_F(TutorialTest, TheLevelPassedScreenShowsTheWayToTheNextElement) {
  PlayLevel(5);  // before the first lock
  const game::GameElementGuideManager* elements = game::GameElementGuideManager::Instance();
  const auto progress = elements->GetCurrentGameElementUnlockProgress(5);
  ASSERT_TRUE(progress);
  game::UIManager::Instance()->LevelPassed();
  std::vector<game::NewElementBar*> bars;
  for (engine::Node* root : E().world.Roots()) root->GetComponentsInChildren(bars);
  ASSERT_EQ(bars.size(), 1u);
  engine::Node* bar = &bars[0]->GetNode();
  EXPECT_TRUE(bar->ActiveInHierarchy());
  EXPECT_EQ(bar->Find("ProgressText")->GetComponent<engine::Text>()->text,
            std::to_string(progress->current) + "/" + std::to_string(progress->total));
  auto* fill = bar->GetComponent<game::NewElementBar>();
  // Must be read before any time passes: the bar starts one level back and then grows, while the
  // text shows the new count at once. A progress of 3 of 5 would start at 0.4 and stand at 0.6
  // after the wait.
  EXPECT_FLOAT_EQ(fill->Fill(), static_cast<float>(progress->current - 1) / static_cast<float>(progress->total));
  Seconds(0.6);
  EXPECT_FLOAT_EQ(fill->Fill(), static_cast<float>(progress->current) / static_cast<float>(progress->total));
}

}  // namespace
}  // namespace board_test
