#pragma once
// Slot and depth-layer counts of each container kind; the board and the level tools share them.
#include "board/LevelConfig.h"

namespace game {

// Normal and Move shelves hold three goods per layer; Single and OneSlot hold one.
constexpr int SlotCount(ContainerType type) {
  return type == ContainerType::Single || type == ContainerType::OneSlot ? 1 : 3;
}

// Depth layers a container shows; layout layers beyond these wait in its queue.
constexpr int TemplateLayerCount(ContainerType type) { return type == ContainerType::OneSlot ? 1 : 2; }

// Only these kinds merge a full layer of one kind of goods.
constexpr bool CanMerge(ContainerType type) { return type != ContainerType::Single && type != ContainerType::OneSlot; }

// Kinds outside the known values count as Normal.
constexpr ContainerType KindOf(int containerType) {
  return containerType >= 0 && containerType <= 3 ? static_cast<ContainerType>(containerType) : ContainerType::Normal;
}

}  // namespace game
