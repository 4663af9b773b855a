/*
 * Turns a catalogue position or a merge count into a clip by asking the audio manager at the
 * moment of the call.
 */
#include "common/GameAudioClips.h"

#include <algorithm>

#include "common/AudioManager.h"

namespace game {
namespace {

constexpr int kComboX2Position = 16;

}  // namespace

AudioClipReference GameAudioClips::At(int position) { return AudioManager::Instance()->GetClipAtIndex(position); }

std::optional<AudioClipReference> GameAudioClips::GetComboAudio(int comboCount) {
  if (comboCount < 2) return std::nullopt;
  // A count of 5 gives 16 + 5 - 2 = 19; a count of 40 is capped at 11 and gives 25.
  return At(kComboX2Position + std::min(comboCount, 11) - 2);
}

}  // namespace game
