#pragma once
// Where the shelves of a layout stand in world units, and the camera size that shows them on a
// 9:16 screen with room left for the interface above and below the board.
#include "board/LevelConfig.h"

namespace game {

struct BoardExtent {
  float width = 0;   // shelves that scroll along their row are left out: they wrap around the screen
  float height = 0;  // likewise shelves that scroll along their column
};

class BoardGeometry {
 public:
  static constexpr float kColumnWidth = 0.593f;
  static constexpr float kRowHeight = 0.61f;
  static constexpr float kShelfHeight = 4 * kRowHeight;  // shelves stand four rows apart
  static constexpr float kScreenAspect = 9.0f / 16.0f;
  static constexpr float kBoardShareOfHeight = 0.75f;  // the rest is the interface

  static float ShelfWidth(int containerType);
  static BoardExtent Extent(const LevelConfig& config);
  // The smallest camera half-height at which the board fits.
  static float RequiredOrthographicSize(const LevelConfig& config);
};

}  // namespace game
