/*
 * Gives clips fixed names by binding a name to a number, which At looks up when the accessor is
 * called, so no clip is held here. The numbers must match the order of the audio manager's clip
 * list: a clip inserted in the middle of that list would shift the later names to the wrong
 * sounds. GetComboAudio reaches the combo clips by arithmetic instead of through their names.
 */
#pragma once
// The game's clips by their fixed catalogue positions (1 to 25), read from the live audio manager.
#include <optional>

#include "common/AudioClipReference.h"

namespace game {

class GameAudioClips {
 public:
  static AudioClipReference LEVEL_COMPLETE() { return At(1); }
  static AudioClipReference LEVEL_FAIL() { return At(2); }
  static AudioClipReference USE_FUNCTION() { return At(3); }
  static AudioClipReference PICKUP_ITEM() { return At(4); }
  static AudioClipReference PUTDOWN_ITEM() { return At(5); }
  static AudioClipReference COLLECT_ITEM() { return At(6); }
  static AudioClipReference BACK_ITEM() { return At(7); }
  static AudioClipReference UNLOCK_CONTAINER() { return At(8); }
  static AudioClipReference BOOSTER_SMASH() { return At(9); }
  static AudioClipReference BOOSTER_ADDTIME() { return At(10); }
  static AudioClipReference BOOSTER_DOUBLESTAR() { return At(11); }
  static AudioClipReference FUNCTION_SMASH() { return At(12); }
  static AudioClipReference FUNCTION_MAGICSTICK() { return At(13); }
  static AudioClipReference FUNCTION_TIMEFREEZE() { return At(14); }
  static AudioClipReference FUNCTION_REFRESH() { return At(15); }
  // The ten combo positions must stay consecutive and in rising order, because GetComboAudio
  // computes them from the count. If the run moves, kComboX2Position has to move with it.
  static AudioClipReference COMBO_X2() { return At(16); }
  static AudioClipReference COMBO_X3() { return At(17); }
  static AudioClipReference COMBO_X4() { return At(18); }
  static AudioClipReference COMBO_X5() { return At(19); }
  static AudioClipReference COMBO_X6() { return At(20); }
  static AudioClipReference COMBO_X7() { return At(21); }
  static AudioClipReference COMBO_X8() { return At(22); }
  static AudioClipReference COMBO_X9() { return At(23); }
  static AudioClipReference COMBO_X10() { return At(24); }
  static AudioClipReference COMBO_X11() { return At(25); }

  // None below 2 merges; COMBO_X11 from 11 on.
  static std::optional<AudioClipReference> GetComboAudio(int comboCount);

 private:
  static AudioClipReference At(int position);
};

}  // namespace game
