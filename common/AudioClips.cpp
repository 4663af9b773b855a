/*
 * Asks the live manager on each call and caches no clip.
 */
#include "common/AudioClips.h"

#include "common/AudioManager.h"

namespace game {

AudioClipReference AudioClips::BUTTON_CLICK() { return AudioManager::Instance()->GetClipAtIndex(0); }

}  // namespace game
