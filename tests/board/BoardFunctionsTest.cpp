// The four board functions on small boards: which goods they take, what they change, and what they
// report.
#include <algorithm>
#include <map>

#include "board/BoosterShowers.h"
#include "board/FunctionShowers.h"
#include "board/MagicStickFunctionShower.h"
#include "board/RefreshFunctionShower.h"
#include "board/SmashFunctionShower.h"
#include "board/TimeFreezeFunctionShower.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class BoardFunctionsTest : public BoardFixture {
 protected:
  // Runs a function and records what its callback said (none when it never answered).
  std::optional<bool> Run(void (game::GoodsSortLevel::*function)(game::GoodsSortLevel::FunctionCallback)) {
    std::optional<bool> answer;
    (Board()->*function)([&answer](bool ok) { answer = ok; });
    return answer;
  }
  // Goods ids of every layer of a container, front first.
  std::vector<std::vector<int>> AllIds(int container) {
    std::vector<std::vector<int>> layers;
    for (size_t k = 0; k < C(container)->ContainerLayerList().size(); ++k)
      layers.push_back(Ids(container, static_cast<int>(k)));
    return layers;
  }
  static int Count(const std::vector<int>& ids) {
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [](int id) { return id != 0; }));
  }
};

TEST_F(BoardFunctionsTest, SmashTakesTheAllFrontSetBeforeOneMetEarlier) {
  // Goods 1: two in a front layer, one behind. Goods 2: three, all in front layers.
  Play(Layout(0, {Shelf(kNormal, -3, 0, {{1, 1, 3}, {1, 4, 0}}), Shelf(kNormal, 3, 0, {{2, 3, 0}}),
                  Shelf(kNormal, 0, 4, {{2, 2, 4}})}));
  const auto candidates = Board()->GetCanMergeValidTripleItemsInfosOrderByLayer(false, true);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0].itemId, 2);
  EXPECT_EQ(candidates[1].itemId, 1);
  EXPECT_EQ(candidates[1].firstLayerItemCount, 2);

  EXPECT_EQ(Run(&game::GoodsSortLevel::DoSmash), true);
  EXPECT_EQ(Board()->LevelStatus(), game::GoodsSortLevelStatus::InFunction);
  Seconds(1.5);
  EXPECT_EQ(Board()->LevelStatus(), game::GoodsSortLevelStatus::Normal);
  EXPECT_EQ(Ids(1), (std::vector<int>{0, 3, 0}));
  EXPECT_EQ(Ids(2), (std::vector<int>{0, 0, 4}));
  EXPECT_EQ(Ids(0), (std::vector<int>{1, 1, 3}));
  EXPECT_GT(Board()->StarCount(), 0) << "the set pays like a merge";
}

TEST_F(BoardFunctionsTest, AShelfOfAnUnknownKindPlaysAsNormalForTheFunctionsToo) {
  // Goods 1: one on a shelf of kind 9 (built and merged as Normal), two on a Normal one.
  Play(Layout(0, {Shelf(9, -3, 0, {{1, 0, 0}}), Shelf(kNormal, 3, 0, {{1, 1, 2}}), Shelf(kNormal, 0, 4, {{2, 2, 0}})}));
  EXPECT_TRUE(C(0)->CanMergeKind());
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoSmash), true);
  Seconds(1.5);
  EXPECT_EQ(Ids(0), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Ids(1), (std::vector<int>{0, 0, 2}));
}

TEST_F(BoardFunctionsTest, SixOfAKindIsNoCandidate) {
  Play(Layout(
      0, {Shelf(kNormal, -3, 0, {{1, 1, 2}}), Shelf(kNormal, 3, 0, {{1, 1, 2}}), Shelf(kNormal, 0, 4, {{1, 1, 3}})}));
  EXPECT_TRUE(Board()->GetCanMergeValidTripleItemsInfosOrderByLayer(false, true).empty());
  EXPECT_EQ(Board()->GetCanMergeValidTripleItemsInfosOrderByLayer().size(), 1u) << "six is a multiple of three";
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoSmash), false);
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoMagicStick), false);
  EXPECT_EQ(Board()->LevelStatus(), game::GoodsSortLevelStatus::Normal);
  EXPECT_EQ(Ids(0), (std::vector<int>{1, 1, 2}));
}

TEST_F(BoardFunctionsTest, EachShowerFiresItsImpactAndItsEndAfterItsWaits) {
  Play(Layout(0, {Shelf(kNormal, -3, 0, {{1, 1, 2}})}));
  const auto& showers = *game::FunctionShowers::Instance();
  struct Case {
    const char* name;
    game::BaseFunctionShower* shower;
    double impact, end;  // seconds after the show starts
  };
  // The sequences' own waits, plus the length of each animation: the swing and the wave take 0.4 s,
  // the pulse 0.5 s, the turn 0.8 s.
  const Case cases[] = {
      {"smash: in 0.3, rest 0.3, swing, burst, 0.5 to the end", showers.Smash(), 1.0, 1.5},
      {"smash booster: as smash", showers.SmashBooster(), 1.0, 1.5},
      {"magic stick: in 0.3, rest 0.3, wave, lines for 1, shrink 0.2", showers.MagicStick(), 2.0, 2.2},
      {"time freeze: pulse, 0.2, fly 0.5", showers.TimeFreeze(), 1.2, 1.2},
      {"double star: pulse, 0.2, fly 0.5", showers.DoubleStarBooster(), 1.2, 1.2},
      {"add time: in 0.3, rest 0.3, pulse, drop 0.5, fly 0.5", showers.AddTimeBooster(), 2.1, 2.1},
      {"refresh: turn, grow 0.5", showers.Refresh(), 0.8, 1.3},
  };
  for (const Case& c : cases) {
    double t = 0, impactAt = -1, endAt = -1;
    c.shower->Show([&] { impactAt = t; }, [&] { endAt = t; });
    for (int k = 0; k < 300 && endAt < 0; ++k, t += kDt) Steps(1);
    EXPECT_NEAR(impactAt, c.impact, 0.04) << c.name;
    EXPECT_NEAR(endAt, c.end, 0.04) << c.name;
  }
}

TEST_F(BoardFunctionsTest, ARequestWhileAShowerStillRunsAfterTheFirstTouchIsDropped) {
  // Three sets: goods 1, 2 and 3, each spread over the three shelves' front layers.
  const auto threeSets = [this] {
    return Layout(
        90, {Shelf(kNormal, -3, 0, {{1, 2, 3}}), Shelf(kNormal, 3, 0, {{1, 2, 3}}), Shelf(kNormal, 0, 4, {{1, 2, 3}})});
  };
  const auto startLevel = [this] {
    Touch(app::ReplayEvent::Kind::Began, {0, -8});
    Touch(app::ReplayEvent::Kind::Ended, {0, -8});
    ASSERT_TRUE(Flow()->IsPlaying());
    ASSERT_EQ(Board()->LevelStatus(), game::GoodsSortLevelStatus::Normal) << "the start ends the waiting";
  };
  const auto goods = [this] {
    int n = 0;
    for (int c = 0; c < 3; ++c) n += Count(Ids(c));
    return n;
  };

  // A smash used before the level starts: its goods are on their way out when play begins.
  Play(threeSets());
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoSmash), true);
  startLevel();
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoSmash), std::nullopt) << "dropped, so nothing is spent";
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoRefresh), std::nullopt);
  Seconds(2);
  EXPECT_EQ(goods(), 6) << "the first set is gone and nothing else";
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoSmash), true) << "once the shower has ended";
  Seconds(2);
  EXPECT_EQ(goods(), 3);

  // The level-start removal still staging its effect when the level starts.
  PlayWithBoosters(threeSets(), {game::BoosterType::RemoveItems});
  ASSERT_EQ(Board()->LevelStatus(), game::GoodsSortLevelStatus::InBooster);
  startLevel();
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoSmash), std::nullopt);
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoMagicStick), std::nullopt);
}

TEST_F(BoardFunctionsTest, MagicStickTurnsThreeSetsIntoTheFirstAndTheFullLayersMerge) {
  Play(Layout(0, {Shelf(kNormal, -3, 0, {{1, 2, 3}}), Shelf(kNormal, 3, 0, {{1, 2, 3}}),
                  Shelf(kNormal, -3, 4, {{1, 2, 4}}), Shelf(kNormal, 3, 4, {{3, 4, 4}})}));
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoMagicStick), true);
  Steps(60);
  EXPECT_EQ(game::FunctionShowers::Instance()->MagicStick()->ActiveLineCount(), 18) << "two lines per listed item";
  Seconds(2);
  EXPECT_EQ(Board()->LevelStatus(), game::GoodsSortLevelStatus::Normal);
  EXPECT_EQ(Ids(0), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Ids(1), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Ids(2), (std::vector<int>{1, 1, 4}));
  EXPECT_EQ(Ids(3), (std::vector<int>{1, 4, 4})) << "the fourth set keeps its kind";
}

TEST_F(BoardFunctionsTest, RefreshDealsAnewOverTheSamePlacesAndLeavesLockedAndOneSlotGoods) {
  for (uint64_t seed : {1, 2, 3, 4}) {
    // The only Normal shelf takes the lock; the movers stand still.
    Play(Layout(0,
                {Shelf(kMove, -3, 0, {{1, 2, 0}, {3, 3, 0}}), Shelf(kMove, 3, 0, {{1, 2, 0}}),
                 Shelf(kNormal, -3, 4, {{4, 4, 0}}), Shelf(kOneSlot, 3, 4, {{5}})},
                1),
         seed);
    for (const auto& info : Board()->GetValidItemsInfos())
      EXPECT_TRUE(info.itemId != 4 && info.itemId != 5) << "locked and one-slot goods are not gathered";
    const auto before0 = AllIds(0), before1 = AllIds(1);
    EXPECT_EQ(Run(&game::GoodsSortLevel::DoRefresh), true);
    Seconds(2);
    EXPECT_EQ(Board()->LevelStatus(), game::GoodsSortLevelStatus::Normal);
    std::map<int, int> dealt, had;
    for (const auto* layers : {&before0, &before1})
      for (const auto& layer : *layers)
        for (int id : layer) ++had[id];
    for (int c : {0, 1}) {
      const auto after = AllIds(c);
      const auto& before = c == 0 ? before0 : before1;
      for (size_t k = 0; k < after.size(); ++k) {
        EXPECT_EQ(Count(after[k]), Count(before[k])) << "seed " << seed << ": layer " << k << " keeps its count";
        for (size_t s = 0; s < after[k].size(); ++s) {
          EXPECT_EQ(after[k][s] == 0, before[k][s] == 0) << "no empty place is filled, none emptied";
          ++dealt[after[k][s]];
        }
      }
    }
    EXPECT_EQ(dealt, had) << "the same goods";
    EXPECT_EQ(Ids(2), (std::vector<int>{4, 4, 0}));
    EXPECT_EQ(Ids(3), (std::vector<int>{5}));
  }
}

TEST_F(BoardFunctionsTest, RefreshIsRefusedWhileASetLandsOrWaitsForItsRefill) {
  // The third 1 lands in shelf 0 and merges; its front then refills (goods from behind move up,
  // the waiting layer comes in). A refresh at one of these moments must not deal the set back.
  for (int delay : {0, 10, 14, 22, 40, 60}) {
    Play(Layout(0, {Shelf(kNormal, -3, 0, {{1, 1, 0}, {2, 3, 0}, {4, 5, 0}}), Shelf(kNormal, 3, 0, {{1, 6, 6}}),
                    Shelf(kNormal, 0, 4, {{2, 3, 0}, {4, 5, 0}})}));
    Drag(1, 0, 0);
    Steps(delay);
    const bool settled = !Board()->IsAnythingInFlight();
    EXPECT_EQ(Run(&game::GoodsSortLevel::DoRefresh), settled) << "delay " << delay;
    Seconds(3);
    EXPECT_EQ(Board()->StarCount(), 1) << "delay " << delay << ": the set merged and paid";
    std::map<int, int> goods;
    for (int c : {0, 1, 2}) {
      for (const auto& layer : AllIds(c))
        for (int id : layer)
          if (id != 0) ++goods[id];
      for (const game::ItemsInLayer& waiting : C(c)->WaitItemsInLayerList())
        for (int id : waiting.items)
          if (id != 0) ++goods[id];
    }
    EXPECT_EQ(goods, (std::map<int, int>{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}})) << "delay " << delay;
  }
  // The moments of the report: shortly after the release, the set is still on its way.
  Play(Layout(0, {Shelf(kNormal, -3, 0, {{1, 1, 0}, {2, 3, 0}}), Shelf(kNormal, 3, 0, {{1, 6, 6}})}));
  Drag(1, 0, 0);
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoRefresh), false);
}

TEST_F(BoardFunctionsTest, TimeFreezeOnceAtATimeAndARequestDuringAShowerIsDropped) {
  Play(Layout(40, {Shelf(kNormal, -3, 0, {{1, 1, 2}}), Shelf(kNormal, 3, 0, {{1, 2, 2}})}));
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoTimeFreeze), true);
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoSmash), std::nullopt) << "the board is InFunction: no answer";
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoTimeFreeze), std::nullopt);
  Seconds(1.5);
  EXPECT_TRUE(Board()->IsTimeFreeze());
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoTimeFreeze), false) << "already frozen";
  EXPECT_EQ(Run(&game::GoodsSortLevel::DoSmash), true);
}

}  // namespace
}  // namespace board_test
