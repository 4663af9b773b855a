// Row and column movers, collectable shelves that let the shelves above them fall, and locks with
// their chains, played in the GamePlay scene.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/StateDump.h"
#include "board/CameraManager.h"
#include "board/ChainSimulation.h"
#include "board/ContainerLock.h"
#include "board/GameConfigs.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

using game::ContainerMoveType;
using game::GameStatus;
// World distance of one grid step sideways and upwards. The wrap test builds gaps from them: a
// lone row mover jumps 5 * kUnitX, and down movers four rows apart keep 4 * kUnitY.
constexpr float kUnitX = game::GameConfigs::EACH_CONTAINER_HORIZONAL_UNIT_DISTANCE;
constexpr float kUnitY = game::GameConfigs::EACH_CONTAINER_VERTICAL_UNIT_DISTANCE;

// Builds a shelf with one item in slot 0, which cannot merge by itself, so nothing but travel
// changes the shelf. The speed is a distance per second: at speed 1, ten frames move it 10 * kDt.
game::ContainerInfo Mover(ContainerMoveType type, int posX, int posY, float speed) {
  game::ContainerInfo info = Shelf(kNormal, posX, posY, {{1, 0, 0}});
  info.moveType = static_cast<int>(type);
  info.speed = speed;
  return info;
}

// A shelf that is collected once its last goods leave, which lets the shelves above it in the same
// column fall. The speed stays as Shelf set it.
game::ContainerInfo Drop(int posX, int posY, std::vector<std::vector<int>> layers) {
  game::ContainerInfo info = Shelf(kNormal, posX, posY, std::move(layers));
  info.moveType = static_cast<int>(ContainerMoveType::Drop);
  return info;
}

// A play flow the test steers: its status, and whether a rewarded video is ready and watched. A
// component, as the game's own play flow is (the board keeps a typed reference to it).
class ScriptedFlow : public engine::Behaviour, public game::PlayFlow {
 public:
  GameStatus status = GameStatus::Playing;
  // While false, a request for a video is still recorded but its callback never runs, as when the
  // player gets no reward.
  bool videoReady = false;
  // Every request in order, whether or not a video was ready, so a test can tell "not asked" from
  // "asked in vain".
  std::vector<std::string> placements;

  GameStatus Status() const override { return status; }
  void CheckAndStartGame() override { status = GameStatus::Playing; }
  void LevelPassed(bool) override { status = GameStatus::LevelPassed; }
  void LevelFailed(game::LevelFailReason) override { status = GameStatus::LevelFailed; }
  void ShowLowTimeAlert(bool) override {}
  float PlayAreaBottomY() const override { return 0; }
  void ShowRewardedVideo(const std::string& placement, std::function<void()> onSuccess) override {
    placements.push_back(placement);
    // The reward is given inside the call itself, so no frame passes between asking for the video
    // and its effect.
    if (videoReady && onSuccess) onSuccess();
  }
};

class MoverTest : public BoardFixture {
 protected:
  engine::Vec3 At(int index) { return C(index)->GetNode().Position(); }
  engine::Vec3 Corner() { return game::CameraManager::Instance()->RecordedTopRightCorner(); }
};

// One frame at a time until the watched mover jumps against its travel; the jump lands one gap
// from its neighbour as the neighbour stood when the mover was moved.
TEST_F(MoverTest, WrappedMoversReenterOneGapBehindTheirNeighbour) {
  // The watched mover is the one farthest along the travel, so it reaches the bound first. With
  // right movers at columns 0, 6 and 12 that is index 2, and it re-enters behind index 0, the last
  // of the line.
  struct Case {
    const char* name;
    std::vector<game::ContainerInfo> movers;  // in line order
    bool rows;
    int watched, neighbour;
    float gap;
  };
  const Case cases[] = {
      {"lone left mover is its own neighbour",
       {Mover(ContainerMoveType::Horizontal_Left, 0, 0, 1)},
       true,
       0,
       0,
       5 * kUnitX},
      {"right movers at columns 0, 6, 12",
       {Mover(ContainerMoveType::Horizontal_Right, 0, 0, 1.5f), Mover(ContainerMoveType::Horizontal_Right, 6, 0, 1.5f),
        Mover(ContainerMoveType::Horizontal_Right, 12, 0, 1.5f)},
       true,
       2,
       0,
       3.558f},
      {"down movers at rows 0, 4, 8 travel up the screen",
       {Mover(ContainerMoveType::Vertical_Down, 0, 0, 2), Mover(ContainerMoveType::Vertical_Down, 0, 4, 2),
        Mover(ContainerMoveType::Vertical_Down, 0, 8, 2)},
       false,
       2,
       0,
       4 * kUnitY},
      {"lone up mover", {Mover(ContainerMoveType::Vertical_Up, 0, 0, 2)}, false, 0, 0, 5 * kUnitY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play(Layout(0, c.movers));
    ASSERT_EQ(Flow()->Status(), GameStatus::Idle) << "movers travel before the first touch";
    const float speed = c.movers[static_cast<size_t>(c.watched)].speed;
    // Left and Up movers lower their coordinate, Right and Down movers raise it. The first mover's
    // type is enough because the movers of a case share one type.
    const bool backwards = c.movers[0].moveType == static_cast<int>(ContainerMoveType::Horizontal_Left) ||
                           c.movers[0].moveType == static_cast<int>(ContainerMoveType::Vertical_Up);
    const float direction = backwards ? -1.0f : 1.0f;
    // The bounds lie half a gap beyond the screen's edges, the one ahead of the travel is crossed.
    auto along = [&](engine::Vec3 p) { return c.rows ? p.x : p.y; };
    // A mover leaves the screen by half a gap before it wraps. For the lone left mover, with a gap
    // of 5 * kUnitX, the low bound lies 2.5 * kUnitX left of the screen's left edge.
    const float high = along(Corner()) + c.gap / 2;
    const float low = along(game::CameraManager::Instance()->RecordedBottomLeftCorner()) - c.gap / 2;
    const float bound = backwards ? low : high;
    bool wrapped = false;
    // The frame limit ends the loop if the mover never wraps; the check after the loop then fails.
    for (int frame = 0; frame < 3000 && !wrapped; ++frame) {
      // Both positions are read before the step, because a mover that is its own neighbour is
      // placed from where it stood before the frame.
      const engine::Vec3 watchedBefore = At(c.watched);
      const engine::Vec3 neighbourBefore = At(c.neighbour);
      Steps(1);
      const float moved = along(At(c.watched)) - along(watchedBefore);
      // Multiplying by the direction makes normal travel positive both ways: a left mover's step
      // of -0.02 gives 0.02. A wrap jumps against the travel and gives a negative product.
      if (moved * direction > 0) {
        ASSERT_NEAR(moved, direction * speed * static_cast<float>(kDt), 1e-4);
        ASSERT_LE(along(At(c.watched)), high + 1e-4f);
        ASSERT_GE(along(At(c.watched)), low - 1e-4f);
        continue;
      }
      wrapped = true;
      // Works out where the mover would have gone without the wrap. The direction on both sides
      // lets one comparison serve both ways: for -1, "below low" turns into "-position above
      // -low".
      EXPECT_GT(direction * (along(watchedBefore) + direction * speed * static_cast<float>(kDt)),
                direction * bound - 1e-4f)
          << "it wraps only past the bound";
      // Movers are moved in line order within a frame. Neighbour 0 has already moved when mover 2
      // wraps, so its new position counts; a lone mover has index equal to its neighbour's, so its
      // old position counts.
      const engine::Vec3 neighbour = c.neighbour < c.watched ? At(c.neighbour) : neighbourBefore;
      // The new place lies one gap behind the neighbour, seen along the travel: a right mover
      // lands at the neighbour's x minus 3.558, a lone left mover at its own old x plus 5 *
      // kUnitX.
      EXPECT_NEAR(along(At(c.watched)), along(neighbour) - direction * c.gap, 1e-4);
      EXPECT_NEAR(c.rows ? At(c.watched).y : At(c.watched).x, c.rows ? neighbour.y : neighbour.x, 1e-5);
    }
    EXPECT_TRUE(wrapped);
    const engine::Vec3 after = At(c.watched);
    // One more frame shows that the wrap leaves the mover travelling at its old speed and in its
    // old direction.
    Steps(1);
    EXPECT_NEAR(along(At(c.watched)) - along(after), direction * speed * static_cast<float>(kDt), 1e-4)
        << "and goes on travelling";
  }
}

TEST_F(MoverTest, MoversTravelOnlyWhileIdleOrPlayingAndCarryTheirGoods) {
  Play(Layout(0, {Mover(ContainerMoveType::Horizontal_Right, 0, 0, 1), Shelf(kNormal, 0, 4, {{2, 0, 0}})}));
  ScriptedFlow& flow = *E().world.CreateNode("ScriptedFlow")->AddComponent<ScriptedFlow>();
  // Has to follow Play, which starts the level with the fixture's own flow; from here on the board
  // reads its status from the scripted one.
  game::GameLevelManager::Instance()->SetPlayFlow(&flow);
  const struct {
    GameStatus status;
    bool moves;
  } cases[] = {{GameStatus::Idle, true},         {GameStatus::Playing, true},      {GameStatus::Pause, false},
               {GameStatus::LevelPassed, false}, {GameStatus::LevelFailed, false}, {GameStatus::SelectBooster, false}};
  const float standing = C(1)->GetNode().Position().x;
  for (const auto& c : cases) {
    flow.status = c.status;
    // Read anew for each status, so the travel of an earlier case does not count towards this one.
    const engine::Vec3 before = C(0)->GetNode().Position();
    const engine::Vec3 goods = C(0)->FirstContainerLayer()->GetItemByIndex(0)->GetNode().Position();
    Steps(10);
    const float moved = C(0)->GetNode().Position().x - before.x;
    EXPECT_NEAR(moved, c.moves ? 10 * kDt : 0, 1e-4) << static_cast<int>(c.status);
    // The goods must cover the same distance as their shelf, including none at all in the statuses
    // that stop it.
    EXPECT_NEAR(C(0)->FirstContainerLayer()->GetItemByIndex(0)->GetNode().Position().x - goods.x, moved, 1e-4);
    EXPECT_EQ(C(1)->GetNode().Position().x, standing) << "standing shelves stay";
  }
  // Puts the fixture's flow back, so that the manager does not keep pointing at the scripted one
  // after the test.
  game::GameLevelManager::Instance()->SetPlayFlow(Flow());
}

TEST_F(MoverTest, AHeldItemStaysUnderTheFingerWhileItsShelfTravelsOn) {
  Play(Layout(0, {Mover(ContainerMoveType::Horizontal_Right, -3, 0, 1.5f), Shelf(kNormal, 0, 6, {{2, 0, 0}})}));
  game::Item* item = C(0)->FirstContainerLayer()->GetItemByIndex(0);
  const engine::Vec2 finger = item->GetNode().Position().XY();
  Touch(app::ReplayEvent::Kind::Began, finger);
  // The finger repeats one point for 60 events, so the item stays there only if it is put back
  // under the finger while its shelf moves on.
  for (int k = 0; k < 60; ++k) Touch(app::ReplayEvent::Kind::Moved, finger);
  EXPECT_GT(C(0)->GetNode().Position().x - finger.x, 1.4f);
  // At most the shelf's travel of the frame since the finger was read; nothing builds up.
  EXPECT_LT((item->GetNode().Position().XY() - finger).Length(), 1.5f * kDt + 1e-3f);
  Touch(app::ReplayEvent::Kind::Ended, finger);  // over no shelf now: back to its slot
  Seconds(0.3);
  EXPECT_EQ(Ids(0), (std::vector<int>{1, 0, 0}));
  // Compared in the shelf's own coordinates, because the shelf is still travelling and the slot's
  // world position changes with every frame.
  EXPECT_NEAR(item->GetNode().LocalPosition().x, C(0)->GetBaseLocalPositionByIndex(0).x, 1e-4);
}

// A right mover wraps at its right bound. Moving left at speed -2 it would never reach that bound,
// so the board keeps it standing and logs the value.
TEST_F(MoverTest, AMoverWithANegativeSpeedStandsStillInsteadOfLeavingForGood) {
  Play(Layout(0, {Mover(ContainerMoveType::Horizontal_Right, 0, 0, -2)}));
  const float x = C(0)->GetNode().Position().x;
  Seconds(1);
  EXPECT_EQ(C(0)->GetNode().Position().x, x);
  EXPECT_TRUE(E().log.Contains("speed -2 is not a distance per second"));
}

TEST_F(MoverTest, GoodsDraggedOntoAMovingShelfLandInTheSlotUnderTheFinger) {
  // The drag ends where the shelf's middle stood when it began; by then the shelf has travelled
  // 0.65 left, so slot 2 is under the finger.
  Play(Layout(0, {Mover(ContainerMoveType::Horizontal_Left, 0, 0, 3), Shelf(kNormal, 0, 4, {{2, 0, 0}})}));
  Drag(1, 0, 0);
  Seconds(0.5);
  // The item does not take slot 1, which was under the finger when the drag began: the slot is
  // chosen at the release, from where the shelf is by then.
  EXPECT_EQ(Ids(0), (std::vector<int>{1, 0, 2}));
  game::Item* landed = C(0)->FirstContainerLayer()->GetItemByIndex(2);
  ASSERT_NE(landed, nullptr);
  EXPECT_NEAR(landed->GetNode().LocalPosition().x, C(0)->GetBaseLocalPositionByIndex(2).x, 1e-4);
  EXPECT_NEAR(landed->GetNode().LocalPosition().y, 0, 1e-4);
}

class DropTest : public BoardFixture {
 protected:
  // A collected shelf is a null C(index), so this may be asked only about shelves still on the
  // board.
  float Y(int index) { return C(index)->GetNode().Position().y; }
};

TEST_F(DropTest, StackedDropShelvesFallOnceForEachCollectionBelowThem) {
  // Column 0: Drop shelves at rows 0, 4, 8 and a plain shelf at 12; a plain shelf to park goods.
  Play(Layout(0, {Drop(0, 0, {{1, 0, 0}}), Drop(0, 4, {{2, 0, 0}}), Drop(0, 8, {{3, 0, 0}}),
                  Shelf(kNormal, 0, 12, {{4, 0, 0}}), Shelf(kNormal, 6, 0, {{0, 0, 0}})}));
  // Read before the first drag, because the first fall is already running when Drag returns.
  const float y1 = Y(1), y2 = Y(2), y3 = Y(3), parked = Y(4);
  // Takes the last goods from shelf 0 and parks them on shelf 4 in another column. The parked 1
  // and the later 2 differ, so they never merge and shelf 4 stays as it is.
  Drag(0, 0, 4);
  EXPECT_EQ(C(0), nullptr) << "collected";
  EXPECT_EQ(Board()->GetContainerByPoint({0, 0}), nullptr);
  EXPECT_EQ(Board()->IdleContainerList().size(), 4u);
  EXPECT_EQ(C(2)->MoveType(), ContainerMoveType::Drop);
  EXPECT_FALSE(C(3)->IsIdle()) << "falling";
  Seconds(0.25);
  EXPECT_NEAR(Y(1), y1 - 2.44f, 1e-4);
  EXPECT_NEAR(Y(2), y2 - 2.44f, 1e-4);
  EXPECT_NEAR(Y(3), y3 - 2.44f, 1e-4) << "any kind above falls";
  EXPECT_NEAR(Y(4), parked, 1e-5) << "other columns stay";
  EXPECT_TRUE(C(3)->IsIdle());
  // A point is row first, then column: the shelf placed at posX 0, posY 4 keeps (4,0) although it
  // now hangs one fall lower.
  EXPECT_EQ(C(1)->CurrentPoint(), (game::Point{4, 0})) << "points never change";

  Drag(1, 0, 4);
  Seconds(0.25);
  EXPECT_EQ(C(1), nullptr);
  // Heights are measured from the start, so two collections below add up to 2 * 2.44 = 4.88.
  EXPECT_NEAR(Y(2), y2 - 2 * 2.44f, 1e-4);
  EXPECT_NEAR(Y(3), y3 - 2 * 2.44f, 1e-4);
  EXPECT_TRUE(E().log.Contains("currentPoint : (4,0)"));
  EXPECT_TRUE(E().log.Contains("被收集"));
}

TEST_F(DropTest, AMergeThatEmptiesADropShelfLetsTheShelvesAboveFallOnlyOnce) {
  Play(Layout(0, {Drop(0, 0, {{5, 5, 0}}), Shelf(kNormal, 0, 4, {{6, 0, 0}}), Shelf(kMove, 6, 0, {{5, 7, 0}})}));
  const float above = Y(1);
  // The third 5 fills the Drop shelf and the merge empties it again. Falling both for the merge
  // and for the collection would put the shelf above 4.88 lower instead of 2.44.
  Drag(2, 0, 0);
  Seconds(1.0);
  EXPECT_EQ(C(0), nullptr);
  EXPECT_NEAR(Y(1), above - 2.44f, 1e-4);
  EXPECT_EQ(Board()->StarCount(), 1);
  EXPECT_EQ(Ended(), std::nullopt);
}

TEST_F(DropTest, TheLevelTestAfterACollectionSeesTheBoardWithoutTheCollectedShelf) {
  // The Drop shelf is the last room on the board (the stack refills from its queue at once);
  // the merge that empties it takes it off the board, and its payout finds no room left.
  Play(Layout(0, {Drop(0, 0, {{5, 5, 0}}), Shelf(kOneSlot, 8, 0, {{5}, {6}}), Shelf(kNormal, 0, 4, {{1, 2, 3}})}));
  // The one-slot stack gives up its 5 and shows the 6 at once. With the Drop shelf gone, the 6 and
  // the 1, 2, 3 fill all four slots that remain.
  Drag(1, 0, 0);
  Seconds(0.1);
  ASSERT_NE(C(0), nullptr);
  EXPECT_EQ(Ended(), std::nullopt) << "the shelf is still room while the goods arrive";
  Seconds(0.15);
  EXPECT_EQ(C(0), nullptr) << "collected the moment the merge emptied it";
  EXPECT_EQ(Ended(), std::nullopt) << "the merge has not paid yet";
  // About 0.55 s after the drop the merge has paid, and the level test that comes with the payout
  // finds no free slot.
  Seconds(0.3);
  EXPECT_EQ(Ended(), "OutOfSpace");
}

TEST_F(DropTest, AFallStillRunningEndsWhereItWasGoingBeforeTheNextOne) {
  Play(Layout(0, {Drop(0, 0, {{1, 0, 0}}), Drop(-6, 0, {{2, 0, 0}}), Shelf(kNormal, 0, 4, {{3, 0, 0}}),
                  Shelf(kNormal, 6, 0, {{0, 0, 0}})}));
  game::BaseContainer* top = C(2);
  const float y = Y(2);
  Drag(0, 0, 3);
  // If the second fall started from wherever the shelf was, it would end too high: halfway through
  // the first, 1.22 + 2.44 gives 3.66 instead of 4.88. The running fall is therefore completed
  // first.
  top->MoveDown();  // a second fall starting while the first runs
  Seconds(0.3);
  EXPECT_NEAR(top->GetNode().Position().y, y - 2 * 2.44f, 1e-4);
}

class LockTest : public BoardFixture {
 protected:
  // Two locked shelves over two Move shelves that merge eight times, one drag each.
  void PlayEightMerges() {
    // Each of the eight layer pairs holds three 1s. Moving the single one over merges them and
    // empties both front layers, so the next pair comes forward and the same drag works again.
    std::vector<std::vector<int>> pairs(8, {1, 1, 0}), singles(8, {1, 0, 0});
    Play(Layout(0,
                {Shelf(kNormal, -3, 8, {{5, 5, 0}}), Shelf(kNormal, 3, 8, {{5, 0, 0}}), Shelf(kMove, -3, 0, pairs),
                 Shelf(kMove, 3, 0, singles)},
                2));
    ASSERT_EQ(Board()->IdleContainerLockList().size(), 2u);
    // The tests go on reading a lock's count and body through these pointers after the board has
    // taken it off its list.
    _first = Board()->IdleContainerLockList()[0];
    _second = Board()->IdleContainerLockList()[1];
  }
  // The hit on the lock lands 0.4 s after the drop, so 0.7 s covers it. A shelf opens half a
  // second after its last hit, at about 0.9 s, so that is not yet done when this returns.
  void Merge() {
    Drag(3, 0, 2);
    Seconds(0.7);
  }
  // Handles instead of pointers: a released chain leaves the lock's list and its node is destroyed
  // later, and looking up the handle then gives null. They must be taken before the chains are
  // released.
  std::vector<engine::NodeHandle> ChainHandles(game::ContainerLock* lock) {
    std::vector<engine::NodeHandle> handles;
    for (const auto& chain : lock->LockBody()->ChainSimulations()) handles.push_back(chain.Handle());
    return handles;
  }
  game::ContainerLock* _first = nullptr;
  game::ContainerLock* _second = nullptr;
};

TEST_F(LockTest, EightMergesOpenTheFirstLockThenTheSecond) {
  PlayEightMerges();
  const engine::Vec3 padlock = _first->LockBody()->LockObj()->LocalPosition();
  ASSERT_EQ(_first->LockBody()->ChainSimulations().size(), 4u);
  EXPECT_EQ(_first->LockBody()->GlassState(), 0);
  // State after each merge; a lock starts at 4 and one merge takes 1 off the front lock. For the
  // first lock, hit 1 changes the glass, hits 2 and 3 drop two chains each, and hit 4 opens it.
  // The second keeps its 4 until then.
  const struct {
    int first, second;
    size_t firstChains;
    int firstGlass;
  } after[] = {{3, 4, 4, 1},  {2, 4, 2, 2},  {1, 4, 0, 2},  {0, 4, 0, -1},
               {0, 3, 0, -1}, {0, 2, 0, -1}, {0, 1, 0, -1}, {0, 0, 0, -1}};
  for (size_t k = 0; k < std::size(after); ++k) {
    SCOPED_TRACE(k + 1);
    Merge();
    EXPECT_EQ(_first->RemainUnlockCount(), after[k].first);
    EXPECT_EQ(_second->RemainUnlockCount(), after[k].second);
    EXPECT_EQ(_first->LockBody()->ChainSimulations().size(), after[k].firstChains);
    EXPECT_EQ(_first->LockBody()->GlassState(), after[k].firstGlass);
    // Counts the locks still closed: after the fourth merge, 0 and 4 remaining give 0 + 1 = 1, and
    // the second lock is now at the front.
    const size_t left = (after[k].first > 0) + (after[k].second > 0);
    EXPECT_EQ(Board()->IdleContainerLockList().size(), left);
    if (left > 0) {
      EXPECT_EQ(Board()->IdleContainerLockList().front(), after[k].first > 0 ? _first : _second);
    }
  }
  // Merge ends 0.7 s after the last drop and the second shelf opens at about 0.9 s, so its opening
  // needs this extra wait.
  Seconds(0.5);
  EXPECT_NEAR(padlock.y - _first->LockBody()->LockObj()->LocalPosition().y, 0.3f, 1e-4) << "slid at 3";
  EXPECT_TRUE(_first->Container()->IsUnlocked());
  EXPECT_FALSE(_first->Body()->ActiveSelf()) << "the body hides once open";
  EXPECT_TRUE(_second->Container()->IsUnlocked());
  // Merge number k pays k stars, so eight of them give 36.
  EXPECT_EQ(Board()->StarCount(), 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8);

  // Everything but the once-locked goods is gone: the level stays open until they merge too.
  EXPECT_EQ(Ended(), std::nullopt);
  // Moves the 5 from one formerly locked shelf to the two on the other, which works only because
  // both are open; this last merge clears the board.
  Drag(1, 0, 0);
  Seconds(0.5);
  EXPECT_EQ(Ended(), "passed");
}

TEST_F(LockTest, TheContainerOpensHalfASecondAfterTheLastHit) {
  PlayEightMerges();
  for (int k = 0; k < 3; ++k) Merge();
  // Done by hand instead of through Merge, whose longer wait would leave less of the half second
  // between the last hit and the opening for the checks below.
  Drag(3, 0, 2);
  Seconds(0.45);  // the fourth hit lands 0.4 s after the drop
  ASSERT_EQ(_first->RemainUnlockCount(), 0);
  EXPECT_EQ(Board()->IdleContainerLockList().front(), _second) << "the board lets go of the lock at once";
  EXPECT_FALSE(_first->Container()->IsUnlocked());
  EXPECT_TRUE(_first->Body()->ActiveSelf());
  ScriptedFlow& flow = *E().world.CreateNode("ScriptedFlow")->AddComponent<ScriptedFlow>();
  // With a video ready, a request would be recorded and rewarded, so the empty list below shows
  // that the tap asked for nothing.
  flow.videoReady = true;
  game::GameLevelManager::Instance()->SetPlayFlow(&flow);
  const engine::Vec2 at = _first->Container()->GetNode().Position().XY();
  Touch(app::ReplayEvent::Kind::Began, at);
  Touch(app::ReplayEvent::Kind::Ended, at);
  EXPECT_TRUE(flow.placements.empty()) << "no video for a lock already opening";
  game::GameLevelManager::Instance()->SetPlayFlow(Flow());
  Seconds(0.5);
  EXPECT_TRUE(_first->Container()->IsUnlocked());
  EXPECT_FALSE(_first->Body()->ActiveSelf());
  EXPECT_TRUE(E().log.Contains("BaseScrewElement Init"));
}

TEST_F(LockTest, AVideoOpensAnyLockAtOnceAndTheLineKeepsItsOrder) {
  PlayEightMerges();
  Merge();
  Merge();
  ASSERT_EQ(_first->RemainUnlockCount(), 2);
  ScriptedFlow& flow = *E().world.CreateNode("ScriptedFlow")->AddComponent<ScriptedFlow>();
  game::GameLevelManager::Instance()->SetPlayFlow(&flow);
  // Pressing and releasing at the same point is a tap on the middle of the locked shelf, not a
  // drag.
  auto tap = [&](game::ContainerLock* lock) {
    const engine::Vec2 at = lock->Container()->GetNode().Position().XY();
    Touch(app::ReplayEvent::Kind::Began, at);
    Touch(app::ReplayEvent::Kind::Ended, at);
  };

  tap(_second);  // no video ready: nothing opens
  EXPECT_EQ(flow.placements, (std::vector<std::string>{"UnlockContainer"}));
  EXPECT_EQ(_second->RemainUnlockCount(), 4);

  flow.videoReady = true;
  // Taken before the tap, because the video empties the lock's chain list while the released
  // chains still exist in the world.
  const std::vector<engine::NodeHandle> chains = ChainHandles(_second);
  tap(_second);
  EXPECT_EQ(flow.placements.size(), 2u);
  EXPECT_EQ(_second->RemainUnlockCount(), 0);
  EXPECT_TRUE(_second->LockBody()->ChainSimulations().empty());
  for (engine::NodeHandle chain : chains)
    EXPECT_TRUE(E().world.Get(chain)->GetComponent<game::ChainSimulation>()->IsReleased());
  EXPECT_EQ(_first->RemainUnlockCount(), 2);
  EXPECT_EQ(Board()->IdleContainerLockList(), (std::vector<game::ContainerLock*>{_first}));
  // A lock opened by a video goes through the same half second before its shelf can be used.
  Seconds(0.55);
  EXPECT_TRUE(_second->Container()->IsUnlocked());
  EXPECT_FALSE(_first->Container()->IsUnlocked());

  tap(_second);  // an open shelf asks for nothing
  EXPECT_EQ(flow.placements.size(), 2u);
  game::GameLevelManager::Instance()->SetPlayFlow(Flow());
  // The second lock has left the line out of turn, so this hit still goes to the first one and
  // takes it from 2 to 1.
  Merge();
  EXPECT_EQ(_first->RemainUnlockCount(), 1) << "merges go on weakening the first in line";
}

TEST_F(LockTest, ChainsHangOnTheirAnchorsAndFallAwayWhenReleased) {
  PlayEightMerges();
  const std::vector<engine::NodeHandle> chains = ChainHandles(_first);
  // Gives null once the chain's node has been destroyed, which the end of this test relies on.
  auto chain = [&](size_t i) -> game::ChainSimulation* {
    engine::Node* node = E().world.Get(chains[i]);
    return node != nullptr ? node->GetComponent<game::ChainSimulation>() : nullptr;
  };
  Seconds(2);  // swinging under gravity while held at both ends
  for (size_t i = 0; i < chains.size(); ++i) {
    game::ChainSimulation* c = chain(i);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Pieces().size(), static_cast<size_t>(c->pieceCount));
    EXPECT_TRUE(c->GetNode().Name().starts_with("Chain: L2000, ConnectPoints")) << c->GetNode().Name();
    // Chain i hangs from child i of the anchor node, so the order of these children matters. The
    // chains lie in the plane z = 0, so the anchor's own depth is left out of the distance.
    const engine::Vec3 start = _first->LockBody()->GetNode().Find("ConnectPoints")->Children()[i]->Position();
    EXPECT_LT((c->PiecePosition(0) - engine::Vec3{start.x, start.y, 0}).Length(), 0.2f) << "held at the frame";
  }
  // The padlock slides at the first hit and the padlock ends of the chains go with it.
  Merge();
  // Read after the merge, so it is the anchor's place on the padlock that has slid down; the
  // chain's last piece must have followed it.
  const engine::Vec3 lockEnd = _first->LockBody()->LockObj()->Find("LockConnectPoints")->Children()[0]->Position();
  game::ChainSimulation* held = chain(0);
  const engine::Vec3 last = held->PiecePosition(held->Pieces().size() - 1);
  EXPECT_LT((last - engine::Vec3{lockEnd.x, lockEnd.y, 0}).Length(), 0.15f);

  Merge();  // chains 0 and 2 fall
  ASSERT_TRUE(chain(0)->IsReleased());
  ASSERT_TRUE(chain(2)->IsReleased());
  EXPECT_FALSE(chain(1)->IsReleased());
  const float before = chain(0)->PiecePosition(0).y;
  Seconds(0.3);
  EXPECT_LT(chain(0)->PiecePosition(0).y, before - 0.2f) << "falling";
  EXPECT_GT(chain(0)->PiecePosition(0).y, before - 2) << "not faster than gravity";
  // Long enough for the two released chains to drop out of view and be destroyed, while chain 1 is
  // still held and must remain.
  Seconds(4);
  EXPECT_EQ(chain(0), nullptr) << "gone below the screen";
  EXPECT_EQ(chain(2), nullptr);
  EXPECT_NE(chain(1), nullptr);
}

// A still board lets the window sleep only when its picture stops changing: new chains are shown
// hanging at rest, not swinging into place for many seconds.
TEST_F(LockTest, HangingChainsAtRestLeaveThePictureStill) {
  Play(Layout(0, {Shelf(kNormal, -3, 0, {{5, 5, 0}}), Shelf(kNormal, 3, 0, {{5, 0, 0}})}, 1));
  ASSERT_EQ(Board()->IdleContainerLockList().size(), 1u);
  // Anything that still changes right after the level starts may finish here, before frames are
  // counted.
  Seconds(1);
  int changed = 0;
  for (int i = 0; i < 180; ++i) {
    Steps(1);
    // Each frame's draw list is compared with the one before; the smallest swing of a chain would
    // count as a change.
    changed += E().drawList.Unchanged() ? 0 : 1;
  }
  EXPECT_EQ(changed, 0);
}

TEST_F(LockTest, ChainsOfALockedMoverTravelWithIt) {
  Play(Layout(0, {Mover(ContainerMoveType::Horizontal_Right, -3, 0, 1.5f)}, 1));
  game::ContainerLock* lock = Board()->IdleContainerLockList().at(0);
  const engine::Vec3 start = lock->Container()->GetNode().Position();
  Seconds(1);
  ASSERT_GT(lock->Container()->GetNode().Position().x - start.x, 1.4f);
  game::ContainerLockBody* body = lock->LockBody();
  ASSERT_EQ(body->ChainSimulations().size(), 4u);
  // Both ends are compared with the anchors' present places. The shelf has gone more than 1.4, so
  // a chain left behind would miss the 0.15 tolerance by far.
  for (size_t i = 0; i < 4; ++i) {
    const game::ChainSimulation* chain = body->ChainSimulations()[i].Get();
    const engine::Vec3 frame = body->GetNode().Find("ConnectPoints")->Children()[i]->Position();
    const engine::Vec3 padlock = body->LockObj()->Find("LockConnectPoints")->Children()[i]->Position();
    const engine::Vec3 first = chain->PiecePosition(0), last = chain->PiecePosition(chain->Pieces().size() - 1);
    EXPECT_LT((first - engine::Vec3{frame.x, frame.y, 0}).Length(), 0.15f) << i;
    EXPECT_LT((last - engine::Vec3{padlock.x, padlock.y, 0}).Length(), 0.15f) << i;
  }
}

TEST_F(LockTest, TheSameSeedSwingsTheChainsTheSameWay) {
  std::vector<engine::Vec3> runs[2];
  for (auto& positions : runs) {
    PlayEightMerges();
    Merge();
    Merge();
    Seconds(0.4);
    // The list holds the chains still attached: two on the first lock after two hits and four on
    // the second. Their pieces are gathered in a fixed order so that both runs can be compared by
    // index.
    for (game::ContainerLock* lock : {_first, _second})
      for (engine::NodeHandle handle : ChainHandles(lock)) {
        auto* c = E().world.Get(handle)->GetComponent<game::ChainSimulation>();
        for (size_t k = 0; k < c->Pieces().size(); ++k) positions.push_back(c->PiecePosition(k));
      }
  }
  ASSERT_EQ(runs[0].size(), runs[1].size());
  // Compared without a tolerance: the same seed has to repeat the positions exactly, not just
  // nearly.
  for (size_t k = 0; k < runs[0].size(); ++k) EXPECT_EQ(runs[0][k], runs[1][k]) << k;
}

// The shipped fixture through the game binary: the dump shows movers travel and both locks closed.
TEST(MoversReplayBinaryTest, TheDumpShowsLivePositionsAndLockStrengths) {
  const auto fixture = std::filesystem::path(SHELFTRIO_SOURCE_DIR) / "tests/board/fixtures/movers_drops_locks.json";
  ASSERT_TRUE(std::filesystem::exists(fixture)) << fixture;
  testing_support::TempDir dir;
  nlohmann::ordered_json dumps[2];
  // The runs differ by 60 frames, one second of play, so the change in x between the dumps equals
  // the shelf's speed.
  const int frames[2] = {62, 122};
  for (int run = 0; run < 2; ++run) {
    const auto replay = dir.Path() / "replay.json";
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the game reads it. There are no events, as movers travel before the first touch.
    std::ofstream(replay) << nlohmann::json{
        {"seed", 3}, {"frames", frames[run]}, {"layout", fixture.string()}, {"events", nlohmann::json::array()}};
    const auto out = dir.Path() / "dump.json";
    const std::string command = "'" SHELFTRIO_BINARY "' --assets '" SHELFTRIO_SOURCE_DIR "/assets' --replay '" +
                                replay.string() + "' --dump-state '" + out.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // Parsing with exceptions off turns a broken dump into a discarded value, which fails the
    // check below instead of throwing.
    dumps[run] = nlohmann::ordered_json::parse(ReadFile(out), nullptr, false);
    ASSERT_FALSE(dumps[run].is_discarded());
  }
  int locks = 0;
  const auto& early = dumps[0]["containers"];
  const auto& late = dumps[1]["containers"];
  ASSERT_EQ(early.size(), late.size());
  for (size_t i = 0; i < early.size(); ++i) {
    const int moveType = early[i]["moveType"];
    const double dx = late[i]["position"][0].get<double>() - early[i]["position"][0].get<double>();
    // Two of the move types travel sideways, one right at 0.6 and one left at 0.8; shelves of
    // other types must keep their x.
    const double expected = moveType == 2 ? 0.6 : moveType == 3 ? -0.8 : 0.0;  // speeds of the fixture rows
    EXPECT_NEAR(dx, expected, 1e-3) << i;
    if (!early[i]["lock"].is_null()) {
      ++locks;
      // Nothing merges in these runs, so both locks still need all four hits.
      EXPECT_EQ(early[i]["lock"], 4);
      EXPECT_FALSE(early[i]["unlocked"].get<bool>());
    }
  }
  EXPECT_EQ(locks, 2);
}

}  // namespace
}  // namespace board_test
