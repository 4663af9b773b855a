#pragma once
// The shared clip of the catalogue (position 0), read from the live audio manager.
#include "common/AudioClipReference.h"

namespace game {

class AudioClips {
 public:
  static AudioClipReference BUTTON_CLICK();
};

}  // namespace game
