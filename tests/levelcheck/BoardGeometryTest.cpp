/*
 * Builds small shelf layouts by hand and checks what the geometry solver says about them at a
 * given camera size: which shelves leave the play area, collide at rest, while travelling or while
 * falling, or wrap in view. The first test runs a table of layouts against expected fault texts.
 * The second takes the size the solver calls required and feeds it back to the fault check, so the
 * two answers must agree.
 */
#include "solver/BoardGeometry.h"

#include <gtest/gtest.h>

#include "support/TextLines.h"

namespace game {
namespace {

ContainerInfo At(int column, int row, ContainerType kind = ContainerType::Normal,
                 ContainerMoveType move = ContainerMoveType::None, float speed = 0) {
  ContainerInfo info;
  info.posX = column;
  info.posY = row;
  info.containerType = static_cast<int>(kind);
  info.moveType = static_cast<int>(move);
  info.speed = speed;
  return info;
}

// A row of n shelves six columns apart from `first`, at `row`.
void AddRow(LevelConfig& config, int first, int n, int row, ContainerType kind = ContainerType::Normal,
            ContainerMoveType move = ContainerMoveType::None, float speed = 0) {
  // Indices follow the order of the calls: with five shelves added first, the next row starts at
  // containers[5], which an expected text below relies on.
  for (int i = 0; i < n; ++i) config.containers.push_back(At(first + 6 * i, row, kind, move, speed));
}

TEST(BoardGeometryTest, FindsEveryWayABoardFailsTheScreen) {
  constexpr auto kLeft = ContainerMoveType::Horizontal_Left;
  const struct {
    const char* name;
    std::function<void(LevelConfig&)> build;
    float size;
    const char* fault;  // none: the board fits
  } cases[] = {
      {"movers centred over a shorter still row",
       [](LevelConfig& c) {
         // Movers at columns 0 to 24 and still shelves at 6 to 18 share the centre column 12, so
         // neither row is pushed off to one side.
         AddRow(c, 0, 5, 4, ContainerType::Move, kLeft, 0.6f);
         AddRow(c, 6, 3, 0);
       },
       10, nullptr},
      {"still row left-aligned under a wider mover row, the board centred on the movers",
       [](LevelConfig& c) {
         AddRow(c, 0, 5, 4, ContainerType::Move, kLeft, 0.6f);
         // Here the still row spans 0 to 12 and its centre is 6, not the movers' 12. The fault
         // therefore names its first shelf.
         AddRow(c, 0, 3, 0);
       },
       10, "containers[5] (column 0, row 0) is not wholly inside the play area"},
      {"a line too short for the screen wraps in view",
       [](LevelConfig& c) {
         AddRow(c, 0, 4, 4, ContainerType::Move, kLeft, 0.6f);
         AddRow(c, 3, 3, 0);
       },
       10, "wraps inside the view"},
      {"the same line on a wide camera",
       [](LevelConfig& c) {
         AddRow(c, 0, 5, 4, ContainerType::Move, kLeft, 0.6f);
         AddRow(c, 6, 3, 0);
       },
       14, "wraps inside the view"},
      {"a still shelf in a mover's row",
       [](LevelConfig& c) {
         AddRow(c, 0, 5, 4, ContainerType::Move, kLeft, 0.6f);
         // Column 12 is also where the third mover starts, 0 + 6 * 2.
         c.containers.push_back(At(12, 4));
       },
       10, "overlap as the movers travel or fall"},
      {"movers above a drop shelf fall into the row below",
       [](LevelConfig& c) {
         AddRow(c, 0, 5, 8, ContainerType::Move, kLeft, 0.6f);
         c.containers.push_back(At(6, 4, ContainerType::Normal, ContainerMoveType::Drop));
         AddRow(c, 6, 3, 0);
       },
       10, "overlap as the movers travel or fall"},
      {"a shelf falls beside one of another column",
       [](LevelConfig& c) {
         c.containers.push_back(At(3, 0, ContainerType::Normal, ContainerMoveType::Drop));
         c.containers.push_back(At(3, 8));
         c.containers.push_back(At(0, 4));
       },
       10, "containers[1] (column 3, row 8) and containers[2] (column 0, row 4) overlap when they fall"},
      {"stacked drop shelves let the column fall into their places",
       [](LevelConfig& c) {
         for (int row : {0, 4, 8}) c.containers.push_back(At(0, row, ContainerType::Normal, ContainerMoveType::Drop));
         c.containers.push_back(At(0, 12));
       },
       11, nullptr},
      {"shelves five columns apart",
       [](LevelConfig& c) {
         c.containers.push_back(At(0, 0));
         // One column less than the spacing AddRow uses already makes two resting shelves overlap.
         c.containers.push_back(At(5, 0));
       },
       10, "containers[0] (column 0, row 0) and containers[1] (column 5, row 0) overlap"},
      {"a board taller than the play area", [](LevelConfig& c) { AddRow(c, 0, 1, 0), AddRow(c, 0, 1, 20); }, 8,
       "is not wholly inside the play area"},
  };
  for (const auto& c : cases) {
    LevelConfig config;
    c.build(config);
    const std::vector<std::string> faults = BoardGeometry::Faults(config, c.size);
    // A null text demands an empty list. Otherwise one fault containing the text is enough, and
    // further faults do not fail the case.
    if (c.fault == nullptr) {
      EXPECT_TRUE(faults.empty()) << c.name << ":\n" << Joined(faults);
    } else {
      EXPECT_NE(Joined(faults).find(c.fault), std::string::npos) << c.name << ":\n" << Joined(faults);
    }
  }
}

TEST(BoardGeometryTest, RequiredSizeIsTheSmallestThatFits) {
  LevelConfig config;
  AddRow(config, 0, 3, 0);
  AddRow(config, 0, 3, 4);
  const float size = BoardGeometry::RequiredOrthographicSize(config);
  ASSERT_GT(size, 0);
  EXPECT_TRUE(BoardGeometry::Faults(config, size).empty()) << Joined(BoardGeometry::Faults(config, size));
  // Only 0.05 below the answer must already fail, which keeps the solver from returning a size
  // that fits but is larger than needed.
  EXPECT_FALSE(BoardGeometry::Faults(config, size - 0.05f).empty());
}

}  // namespace
}  // namespace game
