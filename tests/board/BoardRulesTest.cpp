// Rules of the board played through the real input path: drags and touches in the GamePlay scene.
#include <cmath>

#include "board/ContainerLock.h"
#include "board/GameConfigs.h"
#include "board/InputManager.h"
#include "board/OneSlotContainer.h"
#include "play/GamePlayArea.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

using game::ContainerRelativeBearing;
// Shelf kinds, passed as the first argument of Shelf. The layouts here give kNormal and kMove
// three slots, and kSingle and kOneSlot one. Only kNormal can be picked for a lock, so a layout
// that uses the other kinds around a single kNormal shelf decides which shelf gets locked.
constexpr int kNormal = 0, kSingle = 1, kOneSlot = 2, kMove = 3;

class GeometryTest : public BoardFixture {};

TEST_F(GeometryTest, CentresTheBoardAndPlacesEveryKind) {
  Play(Layout(60, {Shelf(kNormal, 0, 0, {{1, 2, 3}}), Shelf(kNormal, 10, 4, {{4, 5, 6}}), Shelf(kOneSlot, 10, 8, {{7}}),
                   Shelf(kNormal, 10, 8, {{8, 0, 0}})}));
  // Widest span: -1.68 .. 5.93 + 1.68; rows 0 .. 8 (no collectable shelves).
  const engine::Vec3 board = Board()->GetNode().Position();
  // Half the span (4.645) minus the right edge (7.61) gives -2.965, the negated midpoint of -1.68
  // and 7.61, so the span ends up centred on world x 0.
  EXPECT_NEAR(board.x, (7.61f + 1.68f) / 2 - 7.61f, 1e-4);
  // Row 8 is 8 * 0.61 = 4.88 high, so this is 2.44 - 4.88 + 0.5 = -1.94: the middle of the rows
  // sits half a unit above world y 0.
  EXPECT_NEAR(board.y, 4.88f / 2 - 4.88f + 0.5f, 1e-4);
  EXPECT_NEAR(C(0)->GetNode().LocalPosition().x, 0, 1e-5);
  EXPECT_NEAR(C(1)->GetNode().LocalPosition().y, 4 * 0.61f, 1e-5);
  // A one-slot stack stands two columns left of a shelf at the same column.
  EXPECT_NEAR(C(3)->GetNode().LocalPosition().x - C(2)->GetNode().LocalPosition().x, 2 * 0.593f, 1e-5);
  EXPECT_EQ(C(0)->GetNode().Name(), "Container_0\uFF0C0");
  // Two at one point: both live, the first is found by point.
  EXPECT_EQ(Board()->IdleContainerList().size(), 4u);
  // The point is row first, then column, the reverse of the order in which Shelf takes them: {8,
  // 10} is the place written as 10, 8 in the layout.
  EXPECT_EQ(Board()->GetContainerByPoint({8, 10}), C(2));
  EXPECT_TRUE(E().log.Contains("minX : -1.68"));
}

TEST_F(GeometryTest, CollectableShelvesSitTheBoardOnThePlayAreaBottom) {
  game::ContainerInfo drop = Shelf(kNormal, 0, 0, {{1, 2, 3}});
  drop.moveType = static_cast<int>(game::ContainerMoveType::Drop);
  Play(Layout(60, {drop, Shelf(kNormal, 0, 4, {{4, 5, 6}})}));
  ASSERT_TRUE(Board()->IsSupportCollectAndMoveContainer());
  // No configuration row for a test layout: the board is laid out against a camera half-height of
  // 10 around y = 0 on the 720 x 1280 screen, whose play area ends above the banner, the screen
  // buttons and the function bar at the bottom.
  EXPECT_FLOAT_EQ(Board()->DesignOrthographicSize(), 10);
  // The screen is 20 world units high over 1280 pixels, so one pixel is 0.015625 units, counted up
  // from the lower edge at -10.
  const float bottom = -10 + 20.0f / 1280 * game::GamePlayArea::kBottomLineAboveBottom;
  // The row terms cancel (1.22 - 2.44 + 1.22 = 0), which leaves 3 * 0.61 = 1.83 minus the distance
  // of the bottom line from y 0. With that line below zero, the board's origin stands three rows
  // above it.
  EXPECT_NEAR(Board()->GetNode().Position().y, 2.44f / 2 - 2.44f + 2.44f / 2 - std::fabs(bottom) + 3 * 0.61f, 1e-4);
}

TEST_F(GeometryTest, BearingFollowsTheWorldSideOfEachShelf) {
  // Columns -6, 0 and 6 are symmetric, so centring does not shift the board sideways and the
  // middle shelf stays at world x 0.
  Play(Layout(60, {Shelf(kNormal, -6, 0, {{1}}), Shelf(kNormal, 0, 0, {{2}}), Shelf(kNormal, 6, 0, {{3}})}));
  const struct {
    int index;
    ContainerRelativeBearing bearing;
  } cases[] = {
      {0, ContainerRelativeBearing::Left}, {1, ContainerRelativeBearing::Middle}, {2, ContainerRelativeBearing::Right}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    engine::Node& node = C(c.index)->GetNode();
    EXPECT_EQ(node.Find("Left")->ActiveSelf(), c.bearing == ContainerRelativeBearing::Left);
    EXPECT_EQ(node.Find("Middle")->ActiveSelf(), c.bearing == ContainerRelativeBearing::Middle);
    EXPECT_EQ(node.Find("Right")->ActiveSelf(), c.bearing == ContainerRelativeBearing::Right);
  }
}

// The last argument of Layout asks for five locks, but only shelves 0 and 2 are kNormal. The
// number of locks is therefore cut to two instead of spilling over to the other kinds.
TEST_F(GeometryTest, LocksPickNormalShelvesOnlyAndAtMostAllOfThem) {
  Play(Layout(60,
              {Shelf(kNormal, -6, 0, {{1}}), Shelf(kSingle, 0, 0, {{2}}), Shelf(kNormal, 6, 0, {{3}}),
               Shelf(kMove, 0, 4, {{4}})},
              5));
  EXPECT_EQ(Board()->IdleContainerLockList().size(), 2u);
  EXPECT_FALSE(C(0)->IsUnlocked());
  EXPECT_TRUE(C(1)->IsUnlocked());
  EXPECT_FALSE(C(2)->IsUnlocked());
  EXPECT_TRUE(C(3)->IsUnlocked());
}

class DragTest : public BoardFixture {};

TEST_F(DragTest, FirstTouchStartsTheLevelAndADropTakesTheNearestFreeSlot) {
  Play(Layout(60, {Shelf(kNormal, -3, 0, {{1, 2, 0}}), Shelf(kNormal, 3, 0, {{0, 0, 3}})}));
  EXPECT_EQ(Flow()->Status(), game::GameStatus::Idle);
  // Drag takes the source shelf, the source slot and the target shelf. The touch itself moves the
  // level from Idle to Playing, before the goods have settled.
  Drag(0, 0, 1);
  EXPECT_EQ(Flow()->Status(), game::GameStatus::Playing);
  Seconds(0.3);
  // Released over the middle of the shelf: the middle slot is the nearest free one.
  EXPECT_EQ(Ids(1), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(Ids(0), (std::vector<int>{0, 2, 0}));
}

TEST_F(DragTest, RefusedDropsGlideBack) {
  // A full shelf, a one-slot stack and a tap without moves all send the item home.
  Play(
      Layout(60, {Shelf(kNormal, -3, 0, {{1, 2, 0}}), Shelf(kNormal, 3, 0, {{4, 5, 6}}), Shelf(kOneSlot, 2, 5, {{}})}));
  Drag(0, 0, 1);
  // The stack's only layer is empty, so this drop is refused because of the shelf's kind and not
  // for lack of room.
  Drag(0, 0, 2);
  // Read after both drags, so that the tap hits the item where it is at that moment.
  const engine::Vec3 item = C(0)->FirstContainerLayer()->GetItemByIndex(0)->GetNode().Position();
  Touch(app::ReplayEvent::Kind::Began, item.XY());
  Touch(app::ReplayEvent::Kind::Ended, item.XY());
  Seconds(0.2);
  EXPECT_EQ(Ids(0), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(Ids(1), (std::vector<int>{4, 5, 6}));
  EXPECT_TRUE(C(0)->FirstContainerLayer()->GetItemByIndex(0)->IsIdle());
  // The ids only show which slot owns the item. The position shows that it really travelled back
  // to its slot.
  EXPECT_NEAR(C(0)->FirstContainerLayer()->GetItemByIndex(0)->GetNode().LocalPosition().x,
              C(0)->GetBaseLocalPositionByIndex(0).x, 1e-4);
}

TEST_F(DragTest, BackLayerGoodsCannotBePickedAndAreDarkAndHigher) {
  Play(Layout(60, {Shelf(kNormal, -3, 0, {{0, 0, 0}, {7, 7, 7}}), Shelf(kNormal, 3, 0, {{1, 0, 0}})}));
  game::Item* back = C(0)->ContainerLayerList()[1]->GetItemByIndex(1);
  EXPECT_NEAR(back->GetNode().LocalPosition().y, 0.2f, 1e-5);
  Drag(0, 1, 1);  // the front slot is empty: nothing to pick
  // The second argument of Ids is the layer; left out, it means the front one. A front dealt empty
  // stays empty here, with the full layer still waiting behind it.
  EXPECT_EQ(Ids(0, 1), (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(Ids(1), (std::vector<int>{1, 0, 0}));
}

TEST_F(DragTest, TapOnALockedShelfAsksForTheVideoButADragAwayDoesNot) {
  // Shelf 0 is the only kNormal one, so the single lock has to land on it.
  Play(Layout(60, {Shelf(kNormal, -3, 0, {{1, 2, 0}}), Shelf(kSingle, 3, 0, {{}})}, 1));
  ASSERT_FALSE(C(0)->IsUnlocked());
  const engine::Vec2 shelf = C(0)->GetNode().Position().XY();
  Touch(app::ReplayEvent::Kind::Began, shelf);
  // The press is on the locked shelf but the release is on the other one, which must not count as
  // a tap. This has to be checked before the real tap, which writes the very log line that must be
  // absent here.
  Touch(app::ReplayEvent::Kind::Ended, C(1)->GetNode().Position().XY());
  EXPECT_FALSE(E().log.Contains("解锁地块容器"));
  Touch(app::ReplayEvent::Kind::Began, shelf);
  Touch(app::ReplayEvent::Kind::Ended, shelf);
  EXPECT_TRUE(E().log.Contains("解锁地块容器"));
  EXPECT_EQ(Ids(0), (std::vector<int>{1, 2, 0}));  // locked goods cannot be taken
}

class MergeTest : public BoardFixture {};

TEST_F(MergeTest, MergesAfterTheArrivalAndTheBackLayerComesForwardAtOnce) {
  Play(Layout(60, {Shelf(kNormal, -3, 0, {{5, 5, 0}, {8, 9, 8}}), Shelf(kNormal, 3, 0, {{5, 0, 0}, {1, 1, 0}})}));
  // Goods 5 fill the last gap of shelf 0 and leave the front of shelf 1 empty, so one drag
  // exercises both a merge and a refill.
  Drag(1, 0, 0);
  Seconds(0.1);  // still arriving
  EXPECT_EQ(Ids(0), (std::vector<int>{5, 5, 5}));
  Seconds(0.15);  // arrived and merged: the last one out pulled the back layer into the front
  EXPECT_EQ(Ids(0), (std::vector<int>{8, 9, 8}));
  EXPECT_EQ(Ids(0, 1), (std::vector<int>{0, 0, 0}));
  // That makes 0.45 s since the drop, the wait other tests use for a merge to have paid its stars.
  Seconds(0.2);  // the goods pop (0.2 s) and the merge pays
  EXPECT_EQ(Board()->StarCount(), 1);
  EXPECT_TRUE(E().log.Contains("检测关卡状态："));
  // The source shelf's emptied front pulled its own back layer forward right away.
  EXPECT_EQ(Ids(1), (std::vector<int>{1, 1, 0}));
}

TEST_F(MergeTest, AnEmptyBackLayerTakesTheNextLayerAndTheFrontWaitsForALaterFill) {
  // Taken out: the queue's next layer goes to the back, and the emptied front stays a gap.
  Play(Layout(60, {Shelf(kNormal, -3, 0, {{1, 0, 0}, {0, 0, 0}, {2, 2, 2}}), Shelf(kNormal, 3, 0, {{0, 0, 0}}),
                   Shelf(kNormal, -3, 4, {{5, 5, 0}, {0, 0, 0}, {8, 9, 8}}), Shelf(kNormal, 3, 4, {{5, 0, 0}})}));
  // Takes the only item out of the front while the back layer is empty too, so {2, 2, 2} moves up
  // from the queue to the back but no further.
  Drag(0, 0, 1);
  Seconds(0.3);
  EXPECT_EQ(Ids(0), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Ids(0, 1), (std::vector<int>{2, 2, 2}));
  // A merge fills twice: at once (the next layer to the back), and 0.3 s later (it comes forward).
  Drag(3, 0, 2);
  Seconds(0.25);
  EXPECT_EQ(Ids(2), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Ids(2, 1), (std::vector<int>{8, 9, 8}));
  // 0.55 s after the drop, which leaves room for the arrival, the merge and the 0.3 s delay of the
  // second fill.
  Seconds(0.3);
  EXPECT_EQ(Ids(2), (std::vector<int>{8, 9, 8}));
  EXPECT_EQ(Ids(2, 1), (std::vector<int>{0, 0, 0}));
}

TEST_F(MergeTest, SingleShelvesAndDealtTriplesNeverMergeByThemselves) {
  Play(Layout(60, {Shelf(kNormal, -3, 0, {{4, 4, 4}}), Shelf(kSingle, 3, 0, {{2}}), Shelf(kSingle, 3, 4, {{}}),
                   Shelf(kNormal, -3, 4, {{1, 0, 0}})}));
  // A move between two single shelves sets the level going without touching the dealt triple,
  // which must still be intact a second later.
  Drag(1, 0, 2);
  Seconds(1);
  EXPECT_EQ(Ids(0), (std::vector<int>{4, 4, 4}));
  EXPECT_EQ(Ids(2), (std::vector<int>{2}));
  EXPECT_EQ(Board()->StarCount(), 0);
}

TEST_F(MergeTest, EveryMergeWeakensTheFirstLockAndLockedGoodsKeepTheLevelOpen) {
  Play(Layout(60, {Shelf(kMove, -3, 0, {{3, 3, 0}}), Shelf(kSingle, 3, 0, {{3}}), Shelf(kNormal, 0, 4, {{1}})}, 1));
  game::ContainerLock* lock = Board()->IdleContainerLockList().at(0);
  // The kMove and kSingle shelves cannot be locked, so the lock is known to sit on shelf 2.
  ASSERT_EQ(lock->Container(), C(2));
  Drag(1, 0, 0);
  Seconds(0.5);
  EXPECT_EQ(lock->RemainUnlockCount(), game::ContainerLock::kStrength - 1);
  // The merge clears all goods except the 1 on the locked shelf, and that one is enough to keep
  // the level from being passed.
  EXPECT_EQ(Ended(), std::nullopt);
}

TEST_F(MergeTest, TheLastMergeWinsWhileItsStarIsStillFlying) {
  Play(Layout(60, {Shelf(kMove, -3, 0, {{3, 3, 0}}), Shelf(kSingle, 3, 0, {{3}})}));
  Drag(1, 0, 0);
  Seconds(0.45);
  EXPECT_EQ(Ended(), "passed");
  // StarCount rises when the merge pays, ShowStarCount only when the star lands. The level does
  // not wait for the landing before it ends as passed.
  EXPECT_EQ(Board()->ShowStarCount(), 0);
  EXPECT_TRUE(E().log.Contains("Level passed"));
}

class ComboTest : public BoardFixture {
 protected:
  // Three shelves of [A A -] and three lone A's in single shelves: each drag merges once.
  void PlayChain() {
    std::vector<game::ContainerInfo> shelves;
    // Pair k takes indices 2k and 2k + 1: k = 1 gives shelf 2 with {2, 2, 0} and shelf 3 with {2}.
    // The tests merge at most three pairs, so the fourth keeps goods on the board and the level
    // from being passed early.
    for (int k = 0; k < 4; ++k) {
      shelves.push_back(Shelf(kNormal, -3, 4 * k, {{k + 1, k + 1, 0}}));
      shelves.push_back(Shelf(kSingle, 3, 4 * k, {{k + 1}}));
    }
    // 300 s is far more than the longest test runs, so time cannot run out during a chain.
    Play(Layout(300, shelves));
  }
  void MergeShelf(int k) { Drag(2 * k + 1, 0, 2 * k); }
};

TEST_F(ComboTest, ChainsPayOneTwoThreeAndDoubleStarsDoubleThem) {
  const struct {
    bool doubleStar;
    // Running totals, not single payments: 1, 1 + 2 = 3, 3 + 3 = 6, and with double stars 2, 2 + 4
    // = 6, 6 + 6 = 12.
    int stars[3];
  } cases[] = {{false, {1, 3, 6}}, {true, {2, 6, 12}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.doubleStar);
    PlayChain();
    // Comes after PlayChain so that it acts on the board this case plays.
    if (c.doubleStar) Board()->DoBoosterDoubleStar();
    const float windows[] = {27, 26, 25};
    for (int k = 0; k < 3; ++k) {
      MergeShelf(k);
      Seconds(0.45);
      EXPECT_EQ(Board()->StarCount(), c.stars[k]);
      EXPECT_EQ(Board()->ComboCount(), k + 1);
      EXPECT_FLOAT_EQ(Board()->TotalComboCountdown(), windows[k]);
      // Well inside the shortest window used here (25 s), so the next merge still continues the
      // chain.
      Seconds(10);
    }
    Seconds(3);
    EXPECT_EQ(Board()->ShowStarCount(), c.stars[2]) << "every star has landed on the counter";
  }
}

TEST_F(ComboTest, ChainBreaksWhenTheWindowRunsOut) {
  PlayChain();
  MergeShelf(0);
  Seconds(0.45);
  // Just over the 27 s window of a first merge.
  Seconds(27.1);
  EXPECT_EQ(Board()->ComboCount(), 0);
  EXPECT_FLOAT_EQ(Board()->TotalComboCountdown(), 27);
  MergeShelf(1);
  Seconds(0.45);
  // 1 + 1 = 2; a chain that had survived would have paid 2 for the second merge and reached 3.
  EXPECT_EQ(Board()->StarCount(), 2) << "the new chain pays 1 again";
}

TEST(ComboWindowTest, WholeTable) {
  // Entry count + 1 belongs to that count, so the table starts at -1. Both ends are flat: counts
  // below 1 get the same 27 s as the first merge, and from 13 on the window stays at 5 s.
  const float expected[] = {27, 27, 27, 26, 25, 23, 21, 18, 16, 15, 13, 11, 9, 7, 5, 5, 5};
  for (int count = -1; count <= 15; ++count)
    EXPECT_FLOAT_EQ(game::GameConfigs::GetComboCountdown(count), expected[count + 1]) << count;
}

class CountdownTest : public BoardFixture {};

TEST_F(CountdownTest, TimeFreezeHoldsTheClockForElevenTicks) {
  Play(Layout(40, {Shelf(kNormal, -3, 0, {{1, 2, 0}}), Shelf(kNormal, 3, 0, {{3, 0, 0}})}));
  Drag(0, 0, 1);  // starts the level
  // The clock already runs during the drag, so its frames are subtracted to stop 24.9 s after the
  // start. 24 ticks have passed (40 - 24 = 16) and the next is 0.1 s away, which keeps the checks
  // clear of a tick's edge.
  Seconds(25 - 0.1 - (app::ReplayDriver::kDragFrames + 1) / 60.0);
  ASSERT_EQ(Board()->Countdown(), 16);
  engine::Node* alert = E().world.FindByName("LowTimeAlert");
  EXPECT_TRUE(alert->ActiveSelf()) << "20 s or less: the low-time alert shows";
  Seconds(1);
  ASSERT_EQ(Board()->Countdown(), 15);
  engine::Node* frozenLook = E().world.FindByName("TimeFreezeStatus");
  ASSERT_NE(frozenLook, nullptr);
  EXPECT_FALSE(frozenLook->ActiveSelf());
  ASSERT_TRUE(Board()->StartTimeFreeze());
  // A second start is refused while the first freeze still runs.
  EXPECT_FALSE(Board()->StartTimeFreeze());
  EXPECT_FALSE(alert->ActiveSelf()) << "frozen time needs no hurry";
  EXPECT_TRUE(frozenLook->ActiveSelf()) << "the play area looks frozen";
  Seconds(9.5);  // the eleventh tick is 10.1 s away
  EXPECT_TRUE(frozenLook->ActiveSelf());
  Seconds(1.5);
  // The freeze began at 25.9 s and swallowed the ticks at 26 to 36 s. It is now 36.9 s, so the
  // tick at 37 s is the first to count again and gives 14.
  EXPECT_EQ(Board()->Countdown(), 15);
  EXPECT_FALSE(Board()->IsTimeFreeze());
  EXPECT_FALSE(frozenLook->ActiveSelf()) << "and thaws with the clock";
  Seconds(1);
  EXPECT_EQ(Board()->Countdown(), 14);
}

TEST_F(CountdownTest, TimeUpFailsAndReviveGivesExactlyThirtySeconds) {
  Play(Layout(5, {Shelf(kNormal, -3, 0, {{1, 2, 0}}), Shelf(kNormal, 3, 0, {{3, 0, 0}})}));
  Drag(0, 0, 1);
  Seconds(5.1);
  ASSERT_EQ(Ended(), "TimeUp");
  EXPECT_TRUE(E().log.Contains("Level failed: TimeUp"));
  Flow()->DoRevive();
  // Revive sets the clock to 30 whatever the level's own limit was, while TotalTime keeps the 5 s
  // of the layout.
  EXPECT_EQ(Board()->Countdown(), 30);
  EXPECT_EQ(Board()->TotalTime(), 5);
  Seconds(30.1);
  EXPECT_EQ(Ended(), "TimeUp");
}

TEST_F(CountdownTest, NoTimeLimitStartsNoClock) {
  Play(Layout(0, {Shelf(kNormal, -3, 0, {{1, 2, 0}}), Shelf(kNormal, 3, 0, {{3, 0, 0}})}));
  Drag(0, 0, 1);
  Seconds(3);
  // A limit of 0 means no clock at all, so a countdown standing at 0 must not be taken for time
  // up.
  EXPECT_EQ(Board()->Countdown(), 0);
  EXPECT_EQ(Ended(), std::nullopt);
}

class SpaceTest : public BoardFixture {};

TEST_F(SpaceTest, OnlyALockedShelfFreeIsOutOfSpace) {
  // Goods 3 fill shelf 0, and the 4 behind them comes forward and fills the single shelf again.
  // The only gap left is on the locked shelf, which does not count as space.
  Play(Layout(
      60, {Shelf(kMove, -3, 0, {{1, 2, 0}}), Shelf(kSingle, 3, 0, {{3}, {4}}), Shelf(kNormal, 0, 4, {{5, 6, 0}})}, 1));
  ASSERT_FALSE(C(2)->IsUnlocked());
  Drag(1, 0, 0);
  Seconds(0.3);
  EXPECT_EQ(Ended(), "OutOfSpace");
}

TEST_F(SpaceTest, AnEmptyOneSlotStackNeverFailsForSpace) {
  Play(Layout(60, {Shelf(kMove, -3, 0, {{1, 2, 0}}), Shelf(kOneSlot, 5, 0, {{3}}), Shelf(kSingle, 3, 4, {{4}})}));
  // Fills shelf 0 while the single shelf is full as well, leaving the emptied stack as the only
  // free place. It refuses drops, yet it still keeps the level from failing.
  Drag(1, 0, 0);
  Seconds(0.3);
  EXPECT_EQ(Ids(0), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Ended(), std::nullopt);
}

TEST_F(SpaceTest, OneSlotStackCountsItsRemainingLayers) {
  Play(Layout(60, {Shelf(kNormal, -3, 0, {{1, 0, 0}}), Shelf(kOneSlot, 5, 0, {{3}, {7}, {7}, {7}})}));
  // C gives the shelf as its base type. The cast reaches the stack's own readouts and also proves
  // that the layout built this class.
  auto* stack = dynamic_cast<game::OneSlotContainer*>(C(1));
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->RemainText(), "4");
  EXPECT_EQ(stack->VisibleBarCount(), 4);
  Drag(1, 0, 0);
  Seconds(0.3);
  // The count includes the front layer: four layers read 4, and taking the 3 away leaves three.
  EXPECT_EQ(stack->RemainText(), "3");
  EXPECT_EQ(stack->VisibleBarCount(), 3);
}

}  // namespace
}  // namespace board_test
