#pragma once
// The player's audio switches: "Music", "Sound", "Vibration" (1 on, 0 off, default 1).
namespace game {

class AudioDataManager {
 public:
  static constexpr const char* kMusicKey = "Music";
  static constexpr const char* kSoundKey = "Sound";
  static constexpr const char* kVibrationKey = "Vibration";

  static int GetMusic();
  static void SetMusic(int value);
  static int GetSound();
  static void SetSound(int value);
  static int GetVibration();
  static void SetVibration(int value);
};

}  // namespace game
