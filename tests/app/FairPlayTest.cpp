// Nothing is lost to the play flow: a start that does not happen costs no life, challenge numbers
// past their table still build a level, the revive offer says what it buys, and the level-end
// dialogs stand alone on the screen while the in-game buttons answer presses like any other.
#include "app/StateDump.h"
#include "board/GoodsSortLevel.h"
#include "content/BaseChallengeLevelManager.h"
#include "content/ChallengeLevelManager.h"
#include "engine/Text.h"
#include "tests/app/PlayFlowFixture.h"

namespace app_test {
namespace {

using game::GameStatus;
using game::LevelFailReason;

class FairPlayTest : public PlayFlowFixture {
 protected:
  bool Shown(const std::string& path) {
    const engine::Node* node = Screen()->GetNode().Find(path);
    return node != nullptr && node->ActiveInHierarchy();
  }
};

TEST_F(FairPlayTest, AStartThatDoesNotHappenCostsNoLife) {
  Boot({.level = 2});
  game::GameLevelManager::Instance()->Reset();  // no board to start
  Steps(1);
  TouchBoard();
  EXPECT_EQ(Status(), GameStatus::Idle);
  EXPECT_EQ(Lives(), game::HealthConstants::MAX_HEALTH_COUNT);
}

// A number past a track's table plays the row it wraps to and is that level throughout: its title,
// its completion, its prize. The numbers come from the table's own size.
TEST_F(FairPlayTest, ChallengeNumbersPastTheirTableAreTheRowTheyPlay) {
  Boot({.level = 1, .track = game::LevelType::Hard});  // the tables are read with the engine
  const int hard = static_cast<int>(game::HardLevelManager::Instance()->ChallengeLevelInfos().size());
  const int superHard = static_cast<int>(game::SuperHardLevelManager::Instance()->ChallengeLevelInfos().size());
  ASSERT_GT(hard, 1);
  ASSERT_GT(superHard, 0);
  const struct {
    game::LevelType track;
    int level, sameAs;
  } cases[] = {{game::LevelType::Hard, hard + 1, 1},
               {game::LevelType::Hard, 2 * hard + 2, 2},
               {game::LevelType::SuperHard, superHard + 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Boot({.level = c.sameAs, .track = c.track});
    const std::string name = Board()->LevelBean()->LevelName();
    ASSERT_NO_FATAL_FAILURE(Boot({.level = c.level, .track = c.track}));
    EXPECT_EQ(Board()->LevelBean()->LevelName(), name);
    EXPECT_FALSE(Board()->IdleContainerList().empty());
    EXPECT_EQ(Flow()->currentLevel, c.sameAs);
    EXPECT_EQ(Screen()->Layout().levelText->text,
              (c.track == game::LevelType::Hard ? "Hard " : "Super Hard ") + std::to_string(c.sameAs));

    // Won: recorded and paid as the row it played, never as the number asked for.
    const auto track = static_cast<game::ChallengeLevelType>(c.track);
    const game::BaseChallengeLevelInfo* row =
        game::ChallengeLevelManager::Instance()->GetChallengeLevelInfoByLevel(track, c.sameAs);
    ASSERT_NE(row, nullptr);
    int prize = 0;
    for (const game::RewardInfo& reward : row->rewards)
      if (reward.Type() == game::RewardType::Coin) prize += reward.RewardCount();
    const int coins = Coins();
    TouchBoard();
    Flow()->LevelPassed(false);
    EXPECT_TRUE(game::ChallengeLevelManager::Instance()->IsCompleted(track, c.sameAs));
    EXPECT_FALSE(game::ChallengeLevelManager::Instance()->IsCompleted(track, c.level));
    EXPECT_EQ(Coins(), coins + prize);
  }
}

TEST_F(FairPlayTest, TheReviveOfferSaysWhatItBuys) {
  const struct {
    LevelFailReason reason;
    const char* says;
  } cases[] = {{LevelFailReason::TimeUp, "30 more seconds"}, {LevelFailReason::OutOfSpace, "some goods"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(game::ToString(c.reason));
    Boot({.level = 2});
    TouchBoard();
    Flow()->LevelFailed(c.reason);
    Seconds(2.5);
    ASSERT_TRUE(IsOpen("KeepPlayingPanel"));
    ASSERT_TRUE(Shown("DialogCanvas/KeepPlayingPanel/Window/Content"));
    const auto* message =
        Screen()->GetNode().Find("DialogCanvas/KeepPlayingPanel/Window/Content/Message")->GetComponent<engine::Text>();
    EXPECT_NE(message->text.find(c.says), std::string::npos) << message->text;
  }
}

TEST_F(FairPlayTest, TheScreenButtonsArePressableAndGiveWayToTheLevelEndDialogs) {
  const auto kPlayingButtons = nlohmann::ordered_json::array(
      {"GamePlay/SettingsBtn", "GamePlay/PauseBtn", "GamePlay/BackBtn", "GamePlay/RestartBtn", "GamePlay/SmashBtn"});
  Boot({.level = 2});
  TouchBoard();
  auto buttons = [&] { return app::BuildStateDump(E(), Flow())["buttons"]; };
  EXPECT_EQ(buttons(), kPlayingButtons);
  Press("GamePlay/BackBtn");
  EXPECT_TRUE(IsOpen("GiveUpConfirmPanel"));
  EXPECT_FALSE(CanPress("GamePlay/RestartBtn")) << "covered by the question";
  Press("GiveUpConfirmPanel/CloseBtn");

  // A loss: the keep-playing offer stands alone; a revive brings the screen back.
  Flow()->LevelFailed(LevelFailReason::TimeUp);
  Seconds(1.1);
  ASSERT_TRUE(IsOpen("KeepPlayingPanel"));
  EXPECT_FALSE(Shown("Canvas/PlayingUI/Header"));
  EXPECT_FALSE(Shown("Canvas/PlayingUI/BackBtn"));
  EXPECT_FALSE(Shown("Canvas/PlayingUI/RestartBtn"));
  Flow()->DoRevive();
  Steps(1);
  EXPECT_TRUE(Shown("Canvas/PlayingUI/Header"));
  EXPECT_EQ(buttons(), kPlayingButtons);

  // A pass: the same, and the next level shows them again.
  Flow()->LevelPassed(false);
  Seconds(0.6);
  ASSERT_TRUE(IsOpen("LevelPassedMultiplePanel"));
  EXPECT_FALSE(Shown("Canvas/PlayingUI/Header"));
  for (const auto& path : buttons()) EXPECT_NE(path.get<std::string>().rfind("GamePlay/", 0), 0u) << path;
  Screen()->GoToNextLevel();
  Steps(1);
  EXPECT_TRUE(Shown("Canvas/PlayingUI/Header"));
  TouchBoard();
  Press("GamePlay/RestartBtn");
  EXPECT_EQ(Status(), GameStatus::Idle);
}

}  // namespace
}  // namespace app_test
