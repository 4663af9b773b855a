// The end of a level and the drops of the player wait for what is still on its way: goods flying
// into a slot, a merge and its refill, a lock that has just been broken, a falling shelf.
#include "board/ContainerLock.h"
#include "board/GameConfigs.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

using Kind = app::ReplayEvent::Kind;

class InFlightTest : public BoardFixture {
 protected:
  engine::Vec2 SlotAt(int container, int slot) { return C(container)->GetBasePositionByIndex(slot).XY(); }
  engine::Vec2 ShelfAt(int container) { return C(container)->GetNode().Position().XY(); }
};

TEST_F(InFlightTest, NoOutOfSpaceWhileAMergeIsOnItsWay) {
  // The back layer of shelf 1 arrives while the third 1 is still flying into shelf 0.
  Play(Layout(60, {Shelf(kNormal, -3, 0, {{1, 1, 0}}), Shelf(kNormal, 3, 0, {{1, 0, 0}, {2, 3, 4}})}));
  Drag(1, 0, 0);
  Seconds(1.5);
  EXPECT_EQ(Ended(), std::nullopt);
  EXPECT_EQ(Ids(0), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Ids(1), (std::vector<int>{2, 3, 4}));
}

TEST_F(InFlightTest, AShelfWhoseLockIsBrokenCountsAsRoom) {
  // The fourth merge breaks the lock of the empty shelf 2 and refills both Move shelves full; the
  // board is looked at before the lock has finished opening.
  std::vector<std::vector<int>> pairs(4, {1, 1, 0}), singles(4, {1, 0, 0});
  pairs.push_back({5, 6, 7});
  singles.push_back({8, 9, 11});
  Play(Layout(60, {Shelf(kMove, -3, 0, pairs), Shelf(kMove, 3, 0, singles), Shelf(kNormal, 0, 6, {{0, 0, 0}})}, 1));
  ASSERT_FALSE(C(2)->IsUnlocked());
  for (int k = 0; k < 4; ++k) {
    Drag(1, 0, 0);
    Seconds(0.7);
  }
  EXPECT_EQ(C(2)->GetContainerLock()->RemainUnlockCount(), 0);
  Seconds(1.0);
  EXPECT_EQ(Ended(), std::nullopt);
  EXPECT_TRUE(C(2)->IsUnlocked());
  EXPECT_EQ(Ids(0), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(Ids(1), (std::vector<int>{8, 9, 11}));
}

TEST_F(InFlightTest, AHeldItemTakenByAMergeEndsTheHoldWithoutADrop) {
  Play(Layout(60, {Shelf(kNormal, -4, 0, {{1, 1, 0}}), Shelf(kNormal, 4, 0, {{1, 2, 3}}),
                   Shelf(kNormal, 0, 6, {{4, 5, 0}, {6, 6, 6}})}));
  Drag(1, 0, 0);  // the third 1 is on its way
  Touch(Kind::Began, SlotAt(0, 0));
  for (int k = 0; k < 20; ++k) Touch(Kind::Moved, ShelfAt(2));
  Touch(Kind::Ended, ShelfAt(2));
  Seconds(1.0);
  EXPECT_EQ(Ids(0), (std::vector<int>{0, 0, 0})) << "merged";
  EXPECT_EQ(Ids(2), (std::vector<int>{4, 5, 0})) << "nothing invisible was dropped";
  for (const game::BaseContainer* c : Board()->IdleContainerList())
    for (const game::ContainerLayer* layer : c->ContainerLayerList())
      for (const game::Item* item : layer->IdleItems()) EXPECT_TRUE(item->GetNode().ActiveInHierarchy());
}

TEST_F(InFlightTest, AFrontRefilledFromBehindByAMergeTakesNoDrop) {
  Play(Layout(60, {Shelf(kNormal, -4, 0, {{1, 1, 0}, {2, 3, 4}}), Shelf(kNormal, 4, 0, {{1, 5, 0}})}));
  Drag(1, 0, 0);
  Seconds(0.1);
  Drag(1, 1, 0);  // released 0.32 s after the first drop: merged, the back layer already in front
  Seconds(1.0);
  EXPECT_EQ(Ids(0), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(Ids(1), (std::vector<int>{0, 5, 0})) << "the refused drop glided back";
}

TEST_F(InFlightTest, TheFirstEndReportWins) {
  // One second on the clock; the last merge lands after it has run out.
  Play(Layout(1, {Shelf(kNormal, -4, 0, {{1, 1, 0}}), Shelf(kNormal, 4, 0, {{1, 0, 0}})}));
  Touch(Kind::Began, SlotAt(1, 0));
  for (int k = 0; k < 55; ++k) Touch(Kind::Moved, ShelfAt(0));
  Touch(Kind::Ended, ShelfAt(0));
  Seconds(0.1);
  ASSERT_EQ(Ended(), "TimeUp");
  Seconds(2.0);
  EXPECT_EQ(Ids(0), (std::vector<int>{0, 0, 0})) << "the merge ran";
  EXPECT_EQ(Ended(), "TimeUp");
  EXPECT_EQ(app::BuildStateDump(E(), Flow())["panels"], nlohmann::ordered_json::array({"KeepPlayingPanel"}));

  // Revived with an empty board, the level is won.
  Flow()->DoRevive();
  Seconds(1.0);
  EXPECT_EQ(Ended(), "passed");
}

// Active nodes named `name` anywhere in the scene tree.
int CountActive(const engine::Node& node, std::string_view name) {
  if (!node.ActiveInHierarchy()) return 0;
  int count = node.Name() == name ? 1 : 0;
  for (const engine::Node* child : node.Children()) count += CountActive(*child, name);
  return count;
}

TEST_F(InFlightTest, ARestartLeavesNothingOfTheOldBoardRunning) {
  // The third 1 lands in shelf 0 and merges; shelf 0 then refills from behind. The restart comes
  // on every frame from the release to well after the refill.
  const game::LevelConfig layout = Layout(
      60, {Shelf(kNormal, -3, 0, {{1, 1, 0}, {2, 3, 4}, {5, 6, 7}}), Shelf(kNormal, 3, 0, {{1, 8, 0}, {8, 8, 9}})});
  auto bursts = [this] {
    int n = 0;
    for (const engine::Node* root : E().world.Roots()) n += CountActive(*root, "ItemCollectPs");
    return n;
  };
  for (int wait = 0; wait < 40; ++wait) {
    Play(layout);
    Drag(1, 0, 0);
    Steps(wait);
    const engine::NodeHandle old = Board()->GetHandle();
    Press("GamePlay/RestartBtn", 1);  // the finger goes down
    const int before = bursts();
    Steps(1);  // and up: the restart
    ASSERT_NE(Board()->GetHandle(), old) << "restarted (wait " << wait << ")";
    EXPECT_LE(bursts(), before) << "no merge of the old board plays after the restart (wait " << wait << ")";
    EXPECT_EQ(Board()->StarCount(), 0) << wait;
    EXPECT_EQ(Ids(0), (std::vector<int>{1, 1, 0})) << wait;
    EXPECT_EQ(Ids(1), (std::vector<int>{1, 8, 0})) << wait;
    // The new board plays on: a drag merges and ends nothing.
    Drag(1, 0, 0);
    Seconds(1.0);
    EXPECT_EQ(Ids(0), (std::vector<int>{2, 3, 4})) << wait;
    EXPECT_EQ(Ended(), std::nullopt) << wait;
  }
}

TEST_F(InFlightTest, AFallingMoverKeepsTravelling) {
  // Shelf 1 moves right above the collectable shelf 0; shelf 3 moves right beside, never falling.
  game::ContainerInfo drop = Shelf(kNormal, -3, 0, {{1, 0, 0}});
  drop.moveType = static_cast<int>(game::ContainerMoveType::Drop);
  game::ContainerInfo falling = Shelf(kNormal, -3, 4, {{2, 0, 0}}), beside = Shelf(kNormal, 3, 8, {{3, 0, 0}});
  falling.moveType = beside.moveType = static_cast<int>(game::ContainerMoveType::Horizontal_Right);
  falling.speed = beside.speed = 1;
  Play(Layout(60, {drop, falling, Shelf(kNormal, 6, 0, {{0, 0, 0}}), beside}));
  const float gap = ShelfAt(3).x - ShelfAt(1).x;
  const float y = ShelfAt(1).y;
  Drag(0, 0, 2);
  ASSERT_EQ(C(0), nullptr) << "collected";
  Steps(6);  // mid-fall
  EXPECT_NEAR(ShelfAt(3).x - ShelfAt(1).x, gap, 1e-4);
  Seconds(0.3);
  EXPECT_NEAR(ShelfAt(3).x - ShelfAt(1).x, gap, 1e-4);
  EXPECT_NEAR(ShelfAt(1).y, y - game::BaseContainer::kFallDistance, 1e-4);
}

}  // namespace
}  // namespace board_test
