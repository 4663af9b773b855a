/*
 * Looks up container widths by type and combo windows by chain length, with a defined answer for
 * out-of-range input.
 */
#include "board/GameConfigs.h"

#include <array>

namespace game {

float GameConfigs::GetContainerWidth(int containerType) {
  switch (containerType) {
    case static_cast<int>(ContainerType::Single): return CONTAINER_SINGLE_WIDTH;
    case static_cast<int>(ContainerType::OneSlot): return CONTAINER_ONESLOT_WIDTH;
    case static_cast<int>(ContainerType::Move): return CONTAINER_MOVE_WIDTH;
    // Normal containers and unknown type numbers both get the normal width.
    default: return CONTAINER_NORMAL_WIDTH;
  }
}

// Windows shrink as the chain grows: a count of 4 reads index 3, 23 seconds. Counts of 1 or less
// give 27, and 13 or more stay at 5.
float GameConfigs::GetComboCountdown(int comboCount) {
  static constexpr std::array<float, 13> windows{
      COMBO_COUNTDOWN_1,  COMBO_COUNTDOWN_2,  COMBO_COUNTDOWN_3, COMBO_COUNTDOWN_4, COMBO_COUNTDOWN_5,
      COMBO_COUNTDOWN_6,  COMBO_COUNTDOWN_7,  COMBO_COUNTDOWN_8, COMBO_COUNTDOWN_9, COMBO_COUNTDOWN_10,
      COMBO_COUNTDOWN_11, COMBO_COUNTDOWN_12, COMBO_COUNTDOWN_13};
  if (comboCount <= 1) return windows.front();
  if (comboCount >= 13) return windows.back();
  return windows[static_cast<size_t>(comboCount - 1)];
}

}  // namespace game
