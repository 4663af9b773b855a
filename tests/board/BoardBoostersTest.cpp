// The level-start boosters on small boards, chosen as the selector hands them over: what each
// does to the board, how long the board waits for their showers, and what is spent.
#include "app/StateDump.h"
#include "board/BoosterShowers.h"
#include "board/FunctionShowers.h"
#include "board/GamePlayTimeBar.h"
#include "economy/CoinManager.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "play/UIManager.h"
#include "powerups/BoosterManager.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

using game::BoosterType;
using game::GoodsSortLevelStatus;
constexpr int kNormal = 0, kMove = 3;
constexpr int kA = 1, kB = 2, kC = 3;

class BoardBoostersTest : public BoardFixture {
 protected:
  // A: three in front. B: six in front. C: two in front and one behind.
  game::LevelConfig ThreeKinds(int time = 0) {
    // Twelve goods in all, so a removal that takes A and B leaves the three C. A time of 0 means a
    // level without limit.
    return Layout(time, {Shelf(kNormal, -3, 0, {{kA, kB, kC}, {kC, 0, 0}}), Shelf(kNormal, 3, 0, {{kA, kB, kB}}),
                         Shelf(kNormal, -3, 4, {{kA, kB, kC}}), Shelf(kNormal, 3, 4, {{kB, kB, 0}})});
  }
  nlohmann::ordered_json Dump() { return app::BuildStateDump(E(), Flow()); }
  int Goods() {
    int n = 0;
    // The dump is held in a local because a range-for over a part of a temporary would read it
    // after it is destroyed.
    const nlohmann::ordered_json dump = Dump();
    for (const auto& c : dump["containers"])
      for (const auto& layer : c["layers"])
        for (int id : layer) n += id != 0;
    return n;
  }
  game::BoosterManager* Stocks() { return game::BoosterManager::Instance(); }
  // Paid and free stock of a booster.
  std::pair<int, int> Stock(BoosterType type) {
    return {Stocks()->GetBoosterAmount(type), Stocks()->GetFreeBoosterAmount(type)};
  }
  bool IsOpen(const std::string& panel) {
    const nlohmann::ordered_json panels = Dump()["panels"];
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
  }
  int Coins() { return game::CoinManager::Instance()->GetCoin(); }
  // The level is started by a touch and lost for lack of space on the full board it shows.
  void StartAndJudge() {
    // The point lies below the shelves, which the layouts put at heights 0 and 4, so the touch
    // starts play without picking up goods.
    Touch(app::ReplayEvent::Kind::Began, {0, -8});
    Touch(app::ReplayEvent::Kind::Ended, {0, -8});
    ASSERT_TRUE(Flow()->IsPlaying());
    Board()->CheckLevelStatus();
    ASSERT_EQ(Ended(), "OutOfSpace");
    Seconds(2.5);
  }
};

TEST_F(BoardBoostersTest, RemovalTakesTheAllFrontKindsEachPayingOnce) {
  PlayWithBoosters(ThreeKinds(), {BoosterType::RemoveItems});
  EXPECT_EQ(Board()->LevelStatus(), GoodsSortLevelStatus::InBooster) << "at once, as the board is built";
  EXPECT_EQ(Dump()["activeBoosters"], nlohmann::ordered_json::array({"RemoveItems"}));
  // The stocks start at one paid and one free use, (1, 1), and spending takes the free one, which
  // gives (1, 0).
  EXPECT_EQ(Stock(BoosterType::RemoveItems), std::make_pair(1, 0)) << "the free use goes first";
  Seconds(2);
  EXPECT_EQ(Board()->LevelStatus(), GoodsSortLevelStatus::Normal);
  EXPECT_TRUE(Dump()["activeBoosters"].empty());
  EXPECT_EQ(Goods(), 3) << "A and B (nine goods) are gone, C stays";
  const nlohmann::ordered_json dump = Dump();
  for (const auto& c : dump["containers"])
    for (const auto& layer : c["layers"])
      for (int id : layer) EXPECT_TRUE(id == 0 || id == kC);
  EXPECT_EQ(Board()->ComboCount(), 2) << "two merges";
  // B has six goods yet counts as one merge: the first kind pays 1 star and the second 2, which
  // makes 3. Paying for each set of three would give 1 + 2 + 3 = 6.
  EXPECT_EQ(Board()->StarCount(), 3) << "1 star, then 2";
}

// A and B stand three each in front, while the last shelf holds two C and one of a fourth kind, so
// neither of these makes a set and its three goods remain.
TEST_F(BoardBoostersTest, RemovalWeakensTheFirstLockOncePerKind) {
  // Locks go on Normal shelves only: the two kinds stand on movers that stand still.
  PlayWithBoosters(Layout(0,
                          {Shelf(kMove, -3, 0, {{kA, kA, kB}}), Shelf(kMove, 3, 0, {{kA, kB, kB}}),
                           Shelf(kNormal, 0, 4, {{kC, kC, kC + 1}})},
                          1),
                   {BoosterType::RemoveItems});
  const auto lock = [this] { return Dump()["containers"][2]["lock"]; };
  ASSERT_FALSE(lock().is_null());
  const int before = lock().get<int>();
  Seconds(2);
  EXPECT_EQ(Goods(), 3);
  // A lock that has opened is dumped as null and read here as 0. A lock of 3 drops to 1 after two
  // kinds, and a lock of 1 stops at 0 instead of going to -1.
  EXPECT_EQ(lock().is_null() ? 0 : lock().get<int>(), std::max(0, before - 2)) << "one step per kind removed";
}

TEST_F(BoardBoostersTest, ARemovalThatFindsNothingIsSpentAllTheSameUnlessAVideoGrantedIt) {
  // A and B have three goods each, but one of each stands in the second layer, so no kind is all
  // in front and all six goods stay.
  for (const bool byVideo : {false, true}) {
    SCOPED_TRACE(byVideo);
    // Every kind has a good behind.
    PlayWithBoosters(
        Layout(0, {Shelf(kNormal, -3, 0, {{kA, kB, 0}, {kA, kB, 0}}), Shelf(kNormal, 3, 0, {{kA, kB, 0}})}),
        {BoosterType::RemoveItems}, byVideo);
    EXPECT_EQ(Board()->LevelStatus(), GoodsSortLevelStatus::Normal) << "no shower to wait for";
    EXPECT_EQ(Goods(), 6);
    EXPECT_EQ(Stock(BoosterType::RemoveItems), byVideo ? std::make_pair(1, 1) : std::make_pair(1, 0));
  }
}

TEST_F(BoardBoostersTest, AddTimeShowsOneHundredTwentyOfOneHundredTwenty) {
  // The booster adds 30 s to the 90. Countdown and total must rise together: with the total left
  // at 90, the slider would be asked to show 120 of 90.
  PlayWithBoosters(ThreeKinds(90), {BoosterType::AddTime});
  EXPECT_EQ(Board()->Countdown(), 120);
  EXPECT_EQ(Board()->TotalTime(), 120);
  // Three seconds outlast the shower's 2.1 s, and as no touch has started the level, the clock
  // still shows the full time.
  Seconds(3);
  EXPECT_EQ(Board()->LevelStatus(), GoodsSortLevelStatus::Normal);
  const game::UIManager* screen = game::UIManager::Instance();
  const engine::Node& bar = screen->Layout().timeBar->GetNode();
  EXPECT_EQ(bar.Find("TimeText")->GetComponent<engine::Text>()->text, "02:00");
  EXPECT_FLOAT_EQ(bar.Find("TimeSlider")->GetComponent<engine::Slider>()->Value(), 1.0f);
  EXPECT_EQ(Stock(BoosterType::AddTime), std::make_pair(1, 0));
}

TEST_F(BoardBoostersTest, AddTimeLeavesALevelWithoutLimitWithoutOneAndStopsAtTheLargestTime) {
  // Time 0 means no limit and must not turn into a level of 30 s. In the second case, adding 30 to
  // a value 10 below the largest int would overflow by 20, so the result stops at 2147483647.
  const struct { int time, after; } cases[] = {{0, 0}, {2147483647 - 10, 2147483647}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    PlayWithBoosters(ThreeKinds(c.time), {BoosterType::AddTime});
    EXPECT_EQ(Board()->Countdown(), c.after);
    EXPECT_EQ(Board()->TotalTime(), c.after);
    EXPECT_EQ(Stock(BoosterType::AddTime), std::make_pair(1, 0)) << "spent either way";
    Touch(app::ReplayEvent::Kind::Began, {0, -8});
    Touch(app::ReplayEvent::Kind::Ended, {0, -8});
    Seconds(2.5);
    EXPECT_EQ(Ended(), std::nullopt) << "no time runs out";
    EXPECT_EQ(Board()->Countdown(), c.time == 0 ? 0 : c.after - 2);
  }
}

TEST_F(BoardBoostersTest, AllThreeStartTogetherAndTheBoardWaitsForTheLast) {
  PlayWithBoosters(ThreeKinds(90), {BoosterType::RemoveItems, BoosterType::AddTime, BoosterType::DoubleStar}, true);
  const auto& showers = *game::FunctionShowers::Instance();
  EXPECT_TRUE(showers.SmashBooster()->IsShowing() && showers.AddTimeBooster()->IsShowing() &&
              showers.DoubleStarBooster()->IsShowing())
      << "all three in the same frame";
  EXPECT_EQ(Dump()["activeBoosters"], nlohmann::ordered_json::array({"RemoveItems", "AddTime", "DoubleStar"}));
  EXPECT_EQ(Dump()["isDoubleStar"], true);
  std::vector<std::string> endings;  // the booster lists seen as the showers end
  nlohmann::ordered_json last = Dump()["activeBoosters"];
  // One frame at a time, so that each change of the list is caught. The limit of 240 frames is 4
  // s, well past the longest shower's 2.1 s.
  for (int frame = 0; frame < 240 && !last.empty(); ++frame) {
    Steps(1);
    const auto now = Dump()["activeBoosters"];
    if (now == last) continue;
    // The status must leave InBooster in the very frame the last booster goes, and not when an
    // earlier one ends.
    EXPECT_EQ(Board()->LevelStatus(), now.empty() ? GoodsSortLevelStatus::Normal : GoodsSortLevelStatus::InBooster)
        << now.dump();
    last = now;
    endings.push_back(now.dump());
  }
  EXPECT_TRUE(last.empty());
  EXPECT_GE(endings.size(), 2u) << "the showers end at different moments";
  EXPECT_EQ(Stock(BoosterType::RemoveItems), std::make_pair(1, 1)) << "a video granted them";
  EXPECT_EQ(Stock(BoosterType::AddTime), std::make_pair(1, 1));
  EXPECT_EQ(Stock(BoosterType::DoubleStar), std::make_pair(1, 1));
}

TEST_F(BoardBoostersTest, TheFirstTouchEndsTheWaitWhileTheShowersRun) {
  PlayWithBoosters(ThreeKinds(90), {BoosterType::AddTime, BoosterType::DoubleStar});
  // Five frames are under 0.1 s, while the two showers take 1.2 s and 2.1 s, so both still run
  // when the touch comes.
  Steps(5);
  Touch(app::ReplayEvent::Kind::Began, {0, -8});
  Touch(app::ReplayEvent::Kind::Ended, {0, -8});
  EXPECT_EQ(Flow()->GetStatus(), game::GameStatus::Playing);
  EXPECT_EQ(Board()->LevelStatus(), GoodsSortLevelStatus::Normal);
  EXPECT_EQ(Dump()["activeBoosters"].size(), 2u) << "the showers go on";
  Seconds(3);
  EXPECT_TRUE(Dump()["activeBoosters"].empty());
  EXPECT_EQ(Board()->LevelStatus(), GoodsSortLevelStatus::Normal);
}

TEST_F(BoardBoostersTest, TheChosenListIsEmptiedSoARestartPlaysWithout) {
  PlayWithBoosters(ThreeKinds(90), {BoosterType::AddTime});
  EXPECT_TRUE(game::GlobalData::Instance().GetStartBoosterTypes().empty());
  // Without the emptied list the new board would add 30 s again and report 120 in place of 90.
  Flow()->Restart();
  Steps(1);
  EXPECT_EQ(Board()->TotalTime(), 90);
  EXPECT_EQ(Board()->LevelStatus(), GoodsSortLevelStatus::Normal);
}

TEST_F(BoardBoostersTest, TheReviveAfterLackOfSpaceClearsGoodsAndPlayGoesOn) {
  // The last drop fills the board; the goods behind the emptied front come forward behind it.
  Play(Layout(0, {Shelf(kNormal, -3, 0, {{1, 2, 3}}), Shelf(kNormal, 3, 0, {{2, 3, 4}}),
                  Shelf(kNormal, -3, 4, {{4, 1, 0}}), Shelf(kNormal, 3, 4, {{3, 0, 0}, {1, 2, 4}, {5, 5, 6}})}));
  game::CoinManager::Instance()->AddCoin(200, false);
  // The 3 moves onto {4, 1, 0} and fills it, and {1, 2, 4} comes forward on shelf 3. Kinds 1 to 4
  // then stand three each in front, and {5, 5, 6} waits behind.
  Drag(3, 0, 2);
  Seconds(2.5);
  ASSERT_EQ(Ended(), "OutOfSpace");
  ASSERT_TRUE(IsOpen("KeepPlayingPanel"));
  Press("KeepPlayingPanel/ReviveByCoinBtn");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Flow()->GetStatus(), game::GameStatus::Playing);
  EXPECT_EQ(Board()->LevelStatus(), GoodsSortLevelStatus::Normal) << "play goes on while the goods fly";
  Seconds(2.5);
  EXPECT_EQ(Ended(), std::nullopt) << "no second lack of space";
  EXPECT_EQ(Goods(), 3) << "the four kinds standing all in front are gone";
  EXPECT_EQ(Ids(3), (std::vector<int>{5, 5, 6}));
  EXPECT_EQ(Board()->StarCount(), 1 + 2 + 3 + 4) << "each kind paid as one merge of a chain";
}

TEST_F(BoardBoostersTest, WithNoKindAllInFrontTheReviveClearsSetsStandingBehind) {
  // Every kind has a good behind; the queue comes forward into the emptied front.
  Play(Layout(0, {Shelf(kNormal, -3, 0, {{1, 2, 3}, {1, 2, 3}, {4, 4, 5}}), Shelf(kNormal, 3, 0, {{1, 2, 3}})}));
  game::CoinManager::Instance()->AddCoin(200, false);
  // The board is full from the start, so it is judged without a drop. Kinds 1, 2 and 3 each have
  // two goods in front and one in the second layer of shelf 0.
  StartAndJudge();
  ASSERT_TRUE(IsOpen("KeepPlayingPanel"));
  Press("KeepPlayingPanel/ReviveByCoinBtn");
  Seconds(2.5);
  EXPECT_EQ(Ended(), std::nullopt);
  EXPECT_EQ(Ids(0, 0), (std::vector<int>{4, 4, 5})) << "no gap is left in front";
  EXPECT_EQ(Ids(1, 0), (std::vector<int>{0, 0, 0}));
}

TEST_F(BoardBoostersTest, ARevivingThatWouldClearNothingIsNotOffered) {
  // One of the three shelves is locked, so no kind is whole where the removal can reach it.
  Play(Layout(
      0, {Shelf(kNormal, -3, 0, {{1, 2, 3}}), Shelf(kNormal, 3, 0, {{1, 2, 3}}), Shelf(kNormal, 0, 4, {{1, 2, 3}})},
      1));
  game::CoinManager::Instance()->AddCoin(200, false);
  // Each kind has two goods on open shelves and one on the locked shelf, so a revive could not
  // clear a set and would take 200 coins for nothing.
  StartAndJudge();
  EXPECT_FALSE(IsOpen("KeepPlayingPanel"));
  EXPECT_TRUE(IsOpen("LevelFailedPanel")) << "the fail screen at once";
  EXPECT_EQ(Coins(), 200);
}

}  // namespace
}  // namespace board_test
