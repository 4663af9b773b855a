/*
 * Turns the grid positions of a layout's shelves into a world-space extent, and that extent into
 * the camera half-height needed to show it. Width and height are gathered separately, since a
 * moving shelf counts on one axis alone.
 */
#include "tools/levelcheck/BoardGeometry.h"

#include <algorithm>
#include <limits>

#include "board/ContainerKinds.h"

namespace game {

float BoardGeometry::ShelfWidth(int containerType) {
  const ContainerType kind = KindOf(containerType);
  return kind == ContainerType::Single || kind == ContainerType::OneSlot ? 1.29f : 3.36f;
}

BoardExtent BoardGeometry::Extent(const LevelConfig& config) {
  float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
  float minY = minX, maxY = maxX;
  for (const ContainerInfo& info : config.containers) {
    const auto move = static_cast<ContainerMoveType>(info.moveType);
    const bool rowMover = move == ContainerMoveType::Horizontal_Left || move == ContainerMoveType::Horizontal_Right;
    const bool columnMover = move == ContainerMoveType::Vertical_Down || move == ContainerMoveType::Vertical_Up;
    const float oneSlotShift = KindOf(info.containerType) == ContainerType::OneSlot ? 2 * kColumnWidth : 0.0f;
    const float x = kColumnWidth * info.posX - oneSlotShift;
    const float y = kRowHeight * info.posY;
    const float halfWidth = ShelfWidth(info.containerType) / 2;
    if (!rowMover) {
      minX = std::min(minX, x - halfWidth);
      maxX = std::max(maxX, x + halfWidth);
    }
    if (!columnMover) {
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  BoardExtent extent;
  // When no shelf counted on an axis, its range is still inverted and the extent stays 0.
  if (maxX >= minX) extent.width = maxX - minX;
  if (maxY >= minY) extent.height = maxY - minY + kShelfHeight;
  return extent;
}

float BoardGeometry::RequiredOrthographicSize(const LevelConfig& config) {
  const BoardExtent extent = Extent(config);
  // The tighter axis decides: 6.75 wide needs 6.75 / 2 / 0.5625 = 6, while 7.32 high needs 7.32 /
  // 2 / 0.75 = 4.88, so the result is 6.
  return std::max(extent.width / 2 / kScreenAspect, extent.height / 2 / kBoardShareOfHeight);
}

}  // namespace game
