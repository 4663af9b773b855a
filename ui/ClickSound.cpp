/*
 * Bind replaces the button's onClick, so a later Bind drops the earlier action; an empty action
 * still plays the sound.
 */
#include "ui/ClickSound.h"

#include "common/AudioClips.h"
#include "common/AudioManager.h"
#include "engine/Button.h"

namespace game {

void ClickSound::Bind(engine::Button* button, std::function<void()> action) {
  button->onClick = [action = std::move(action)] {
    Play();
    if (action) action();
  };
}

void ClickSound::Play() { AudioManager::Instance()->PlayOneShot(AudioClips::BUTTON_CLICK()); }

}  // namespace game
