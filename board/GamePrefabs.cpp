/*
 * Maps a container kind from the layout to its template path; the enum values are cast because the
 * kind arrives as a plain int.
 */
#include "board/GamePrefabs.h"

#include "board/LevelConfig.h"

namespace game {

const char* GamePrefabs::ContainerPrefab(int containerType) {
  switch (containerType) {
    case static_cast<int>(ContainerType::Single): return Container_Single;
    case static_cast<int>(ContainerType::OneSlot): return Container_OneSlot;
    case static_cast<int>(ContainerType::Move): return Container_Move;
    default: return Container_Normal;
  }
}

}  // namespace game
