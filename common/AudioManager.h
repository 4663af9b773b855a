#pragma once
// The one place that plays sounds and music and triggers short vibrations, under the player's
// music, sound and vibration switches. Channels on the audio device:
//   - the main effect channel: one device channel for Play (one clip at a time) and one for
//     overlapping one-shots; both pause, resume and stop together;
//   - the looping effect channel (created on first use);
//   - one music channel per music clip, and one song channel (created on first use).
// Delays are in seconds.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/AudioClipGroup.h"
#include "engine/Singleton.h"

namespace game {

enum class TapticImpact : int { Light = 0, Medium = 1, Heavy = 2 };

class AudioManager : public engine::SceneSingleton<AudioManager> {
 public:
  void Awake() override;

  // Out-of-range positions fall back to 0; an empty or missing catalogue gives the empty reference.
  AudioClipReference GetClipAtIndex(int index) const;
  const AudioClipGroup* Catalogue() const { return _catalogue ? &*_catalogue : nullptr; }

  void PlayOneShot(const AudioClipReference& clip, bool isCustomVolume = false, float customVolume = 1);
  void Play(const AudioClipReference& clip, double delay = 0, bool force = true, bool looping = false);
  void PlayLoopSound(const AudioClipReference& clip, double delay = 0);
  void PlayLoopMusic(const AudioClipReference& clip, double delay = 0);
  // Songs are sound resources by path ("Audio/Music/Home").
  void PlayLoopSong(std::string_view asset);
  void PlaySong(std::string_view asset, double delay = 0, double startTime = 0);

  void PauseAll();
  void UnpauseAll();
  void StopAll();
  void PauseMusic();
  void UnpauseMusic();
  void StopMusic();
  void PauseSound();
  void UnpauseSound();
  void StopSound();
  void PauseLoopSound();
  void UnpauseLoopSound();
  void StopLoopSound();

  bool IsMusic() const { return _isMusic; }
  bool IsSound() const { return _isSound; }
  bool IsVibration() const { return _isVibration; }
  // Each toggles one switch and saves it.
  void SetMusic();
  void SetSound();
  void SetVibration();

  void Taptic(TapticImpact impact = TapticImpact::Medium);

  // Device channels, for the backend and tests; -1 while not created.
  engine::ChannelId EffectChannel() const { return _effectChannel; }
  engine::ChannelId OneShotChannel() const { return _oneShotChannel; }
  engine::ChannelId LoopSoundChannel() const { return _loopChannel; }
  engine::ChannelId MusicChannel(const AudioClipReference& clip) const;
  engine::ChannelId SongChannel() const { return _songChannel; }

 private:
  struct MusicSource {
    engine::ChannelId channel;
    float volume;
  };
  engine::AudioDevice& Device() const { return GetEngine().Audio(); }
  void ForEffectChannels(void (engine::AudioDevice::*action)(engine::ChannelId));
  void ForMusicChannels(void (engine::AudioDevice::*action)(engine::ChannelId));
  bool PrepareSong(std::string_view asset, bool looping);

  bool _isMusic = true;
  bool _isSound = true;
  bool _isVibration = true;
  float _musicVolume = 1;
  float _soundVolume = 1;
  float _loopSoundVolume = 1;
  float _effectClipVolume = 1;  // the volume of the clip on the Play channel
  std::optional<AudioClipGroup> _catalogue;
  engine::ChannelId _effectChannel = -1;
  engine::ChannelId _oneShotChannel = -1;
  engine::ChannelId _loopChannel = -1;
  engine::ChannelId _songChannel = -1;
  std::map<engine::ClipId, MusicSource> _loopSourceDic;
  std::map<std::string, engine::ClipId, std::less<>> _songClips;
};

}  // namespace game
