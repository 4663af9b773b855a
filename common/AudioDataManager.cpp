/*
 * Each call goes straight to the saved values with no copy kept here, so a getter sees the latest
 * stored number; a key not yet saved reads as 1.
 */
#include "common/AudioDataManager.h"

#include "common/SavedValues.h"
#include "engine/Engine.h"

namespace game {

int AudioDataManager::GetMusic() { return Prefs().GetInt(kMusicKey, 1); }
void AudioDataManager::SetMusic(int value) { Prefs().SetInt(kMusicKey, value); }
int AudioDataManager::GetSound() { return Prefs().GetInt(kSoundKey, 1); }
void AudioDataManager::SetSound(int value) { Prefs().SetInt(kSoundKey, value); }
int AudioDataManager::GetVibration() { return Prefs().GetInt(kVibrationKey, 1); }
void AudioDataManager::SetVibration(int value) { Prefs().SetInt(kVibrationKey, value); }

}  // namespace game
