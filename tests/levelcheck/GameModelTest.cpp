// The checker's model of where shelves stand and how movers travel is the board's own: played in
// the game scene, every shelf stands where the model puts it, also after a minute of travel.
#include "engine/Camera.h"
#include "tests/board/BoardFixture.h"
#include "solver/BoardGeometry.h"

namespace {

using board_test::Layout;
using board_test::Shelf;
using game::ContainerMoveType;
constexpr int kNormal = 0, kMove = 3;

game::ContainerInfo Moving(game::ContainerInfo info, ContainerMoveType move, float speed) {
  info.moveType = static_cast<int>(move);
  info.speed = speed;
  return info;
}

class GameModelTest : public board_test::BoardFixture {
 protected:
  void ExpectModelMatchesBoard(const game::LevelConfig& layout) {
    Play(layout);
    const float size = engine::Camera::Main(E())->orthographicSize;
    const game::ScreenView view = game::ScreenView::At(size);
    std::vector<game::PlacedShelf> placed = game::BoardGeometry::Place(layout, view);
    for (const game::PlacedShelf& shelf : placed) {
      if (shelf.Moves()) continue;
      EXPECT_NEAR(C(shelf.index)->GetNode().Position().x, shelf.x, 1e-4) << "shelf " << shelf.index;
      EXPECT_NEAR(C(shelf.index)->GetNode().Position().y, shelf.y, 1e-4) << "shelf " << shelf.index;
    }
    // The board has already moved its movers for a frame or two: the model takes over from there.
    for (game::PlacedShelf& shelf : placed) {
      shelf.x = C(shelf.index)->GetNode().Position().x;
      shelf.y = C(shelf.index)->GetNode().Position().y;
    }
    game::BoardMotion motion(placed, view);
    for (int frame = 0; frame < 3600; ++frame) {
      Steps(1);
      motion.Step(static_cast<float>(kDt));
    }
    for (const game::PlacedShelf& shelf : motion.Shelves()) {
      EXPECT_NEAR(C(shelf.index)->GetNode().Position().x, shelf.x, 1e-2) << "shelf " << shelf.index;
      EXPECT_NEAR(C(shelf.index)->GetNode().Position().y, shelf.y, 1e-2) << "shelf " << shelf.index;
    }
  }
};

TEST_F(GameModelTest, RowsOfDifferentLengthsAndAMoverLine) {
  std::vector<game::ContainerInfo> shelves;
  for (int c = 0; c < 5; ++c) {
    shelves.push_back(Moving(Shelf(kMove, 6 * c, 8, {{1, 0, 0}}), ContainerMoveType::Horizontal_Left, 0.9f));
  }
  for (int c = 0; c < 3; ++c) shelves.push_back(Shelf(kNormal, 6 + 6 * c, 4, {{2, 0, 0}}));
  shelves.push_back(Shelf(kNormal, 9, 0, {{1, 1, 0}}));
  shelves.push_back(Shelf(2, 15, 0, {{2}, {2}}));  // a one-slot shelf stands two columns further left
  ExpectModelMatchesBoard(Layout(0, shelves));
}

TEST_F(GameModelTest, ABoardWithDropShelvesStandsOnThePlayArea) {
  std::vector<game::ContainerInfo> shelves;
  for (int c = 0; c < 5; ++c) {
    shelves.push_back(Moving(Shelf(kMove, 6 * c, 0, {{1, 0, 0}}), ContainerMoveType::Horizontal_Right, 1.3f));
  }
  shelves.push_back(Moving(Shelf(kNormal, 6, 4, {{1, 0, 0}}), ContainerMoveType::Drop, 0));
  shelves.push_back(Shelf(kNormal, 12, 4, {{1, 2, 2}}));
  shelves.push_back(Shelf(kNormal, 12, 8, {{2, 0, 0}}));
  ExpectModelMatchesBoard(Layout(0, shelves));
}

}  // namespace
