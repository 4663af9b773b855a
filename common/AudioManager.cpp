/*
 * Maps clips and songs onto device channels and applies the player's switches as gains. Awake
 * reads the saved switches, loads the catalogue and creates the two effect channels; the loop,
 * music and song channels are created on first use and then reused. A play call made while its
 * switch is off is dropped, not kept for later. Pause, resume and stop reach the channels in
 * groups and do not look at the switches.
 */
#include "common/AudioManager.h"

#include "common/AudioDataManager.h"
#include "engine/Engine.h"

namespace game {

void AudioManager::Awake() {
  _isMusic = AudioDataManager::GetMusic() == 1;
  _isSound = AudioDataManager::GetSound() == 1;
  _isVibration = AudioDataManager::GetVibration() == 1;
  _catalogue = AudioClipGroup::Load(GetEngine());
  _effectChannel = Device().CreateChannel();
  _oneShotChannel = Device().CreateChannel();
  _musicVolume = _isMusic ? 1.f : 0.f;
  _soundVolume = _loopSoundVolume = _isSound ? 1.f : 0.f;
  // This channel's gain carries the switch alone: overlapping clips share it, so each brings its
  // own volume in PlayOneShot.
  Device().SetGain(_oneShotChannel, _soundVolume);
  Device().SetGain(_effectChannel, _soundVolume);
}

AudioClipReference AudioManager::GetClipAtIndex(int index) const {
  // Must come before the fallback below, which needs an entry at position 0.
  if (!_catalogue || _catalogue->audioClips.empty()) return {};
  const auto& clips = _catalogue->audioClips;
  if (index < 0 || static_cast<size_t>(index) >= clips.size()) index = 0;
  return clips[static_cast<size_t>(index)];
}

void AudioManager::PlayOneShot(const AudioClipReference& clip, bool isCustomVolume, float customVolume) {
  if (!_isSound || !_catalogue || !clip.HasClip()) return;
  // A custom volume scales the clip's own instead of replacing it: 0.5 with a custom 0.6 plays at
  // 0.3.
  Device().PlayOneShot(_oneShotChannel, clip.clip, clip.volume * (isCustomVolume ? customVolume : 1.f));
}

void AudioManager::Play(const AudioClipReference& clip, double delay, bool force, bool looping) {
  if (!_isSound || !clip.HasClip()) return;
  // Without force, a clip still playing keeps the channel and the new one is dropped; with force
  // the new clip takes over.
  if (!force && Device().IsPlaying(_effectChannel)) return;
  // Kept for SetSound, which needs it to bring this clip back at its own level: a clip at 0.5
  // returns to 0.5, not 1.
  _effectClipVolume = clip.volume;
  Device().SetClip(_effectChannel, clip.clip);
  Device().SetGain(_effectChannel, clip.volume * _soundVolume);
  Device().SetLoop(_effectChannel, looping);
  Device().Play(_effectChannel, delay);
}

void AudioManager::PlayLoopSound(const AudioClipReference& clip, double delay) {
  if (!_isSound || !clip.HasClip()) return;
  if (_loopChannel < 0) {
    _loopChannel = Device().CreateChannel();
    Device().SetClip(_loopChannel, clip.clip);
    Device().SetLoop(_loopChannel, true);
    Device().SetGain(_loopChannel, clip.volume);
    _loopSoundVolume = clip.volume;
  }
  Device().Play(_loopChannel, delay);
}

void AudioManager::PlayLoopMusic(const AudioClipReference& clip, double delay) {
  if (!_isMusic || !clip.HasClip()) return;
  // Keyed by the loaded clip, so a clip played before gets its old channel back and different
  // clips do not displace each other.
  auto it = _loopSourceDic.find(clip.clip);
  if (it == _loopSourceDic.end()) {
    const engine::ChannelId channel = Device().CreateChannel();
    Device().SetClip(channel, clip.clip);
    Device().SetLoop(channel, true);
    it = _loopSourceDic.emplace(clip.clip, MusicSource{channel, clip.volume}).first;
  }
  Device().SetGain(it->second.channel, clip.volume * _musicVolume);
  Device().Play(it->second.channel, delay);
}

engine::ChannelId AudioManager::MusicChannel(const AudioClipReference& clip) const {
  auto it = _loopSourceDic.find(clip.clip);
  return it == _loopSourceDic.end() ? -1 : it->second.channel;
}

// Readies the song channel without starting it. False means there is nothing to play, because
// music is off or the sound is missing, and callers must then leave the channel alone.
bool AudioManager::PrepareSong(std::string_view asset, bool looping) {
  if (!_isMusic) return false;
  auto cached = _songClips.find(asset);
  if (cached == _songClips.end()) {
    auto file = GetEngine().resources.Find(asset, ".wav");
    const engine::ClipId clip = file ? Device().LoadClip(*file) : -1;
    if (clip < 0) engine::LogWarn("AudioManager: no song '{}'", asset);
    // A failed load is stored as -1 as well, so a missing song is searched for and warned about
    // once, not on each request.
    cached = _songClips.emplace(std::string(asset), clip).first;
  }
  if (cached->second < 0) return false;
  // All songs share this channel, so a new song takes the place of the one before.
  if (_songChannel < 0) _songChannel = Device().CreateChannel();
  Device().SetClip(_songChannel, cached->second);
  Device().SetGain(_songChannel, _musicVolume);
  Device().SetLoop(_songChannel, looping);
  return true;
}

void AudioManager::PlayLoopSong(std::string_view asset) {
  if (PrepareSong(asset, true)) Device().Play(_songChannel);
}

void AudioManager::PlaySong(std::string_view asset, double delay, double startTime) {
  if (!PrepareSong(asset, false)) return;
  // The position applies to the clip PrepareSong has just set, so the seek belongs after it and
  // before Play.
  if (startTime != 0) Device().Seek(_songChannel, startTime);
  Device().Play(_songChannel, delay);
}

// The action is a pointer to a device method, which lets pause, resume and stop share one walk.
// Channels in the map exist by construction; the song channel is -1 until a song is prepared,
// hence the check.
void AudioManager::ForMusicChannels(void (engine::AudioDevice::*action)(engine::ChannelId)) {
  for (const auto& [clip, music] : _loopSourceDic) (Device().*action)(music.channel);
  if (_songChannel >= 0) (Device().*action)(_songChannel);
}

// Makes no check, so it relies on Awake having created both channels.
void AudioManager::ForEffectChannels(void (engine::AudioDevice::*action)(engine::ChannelId)) {
  (Device().*action)(_effectChannel);
  (Device().*action)(_oneShotChannel);
}

void AudioManager::PauseAll() {
  PauseMusic();
  PauseSound();
  PauseLoopSound();
}
void AudioManager::UnpauseAll() {
  UnpauseMusic();
  UnpauseSound();
  UnpauseLoopSound();
}
void AudioManager::StopAll() {
  StopMusic();
  StopSound();
  StopLoopSound();
}
void AudioManager::PauseMusic() { ForMusicChannels(&engine::AudioDevice::Pause); }
void AudioManager::UnpauseMusic() { ForMusicChannels(&engine::AudioDevice::Unpause); }
void AudioManager::StopMusic() { ForMusicChannels(&engine::AudioDevice::Stop); }
void AudioManager::PauseSound() { ForEffectChannels(&engine::AudioDevice::Pause); }
void AudioManager::UnpauseSound() { ForEffectChannels(&engine::AudioDevice::Unpause); }
void AudioManager::StopSound() { ForEffectChannels(&engine::AudioDevice::Stop); }
void AudioManager::PauseLoopSound() {
  if (_loopChannel >= 0) Device().Pause(_loopChannel);
}
void AudioManager::UnpauseLoopSound() {
  if (_loopChannel >= 0) Device().Unpause(_loopChannel);
}
void AudioManager::StopLoopSound() {
  if (_loopChannel >= 0) Device().Stop(_loopChannel);
}

void AudioManager::SetMusic() {
  // Flips the stored value, not the member: a stored 1 turns music off, and anything else turns it
  // on.
  _isMusic = AudioDataManager::GetMusic() != 1;
  _musicVolume = _isMusic ? 1.f : 0.f;
  AudioDataManager::SetMusic(_isMusic ? 1 : 0);
  for (const auto& [clip, music] : _loopSourceDic) Device().SetGain(music.channel, _musicVolume * music.volume);
}

void AudioManager::SetSound() {
  _isSound = AudioDataManager::GetSound() != 1;
  _soundVolume = _isSound ? 1.f : 0.f;
  AudioDataManager::SetSound(_isSound ? 1 : 0);
  Device().SetGain(_oneShotChannel, _soundVolume);
  Device().SetGain(_effectChannel, _soundVolume * _effectClipVolume);
  if (_loopChannel >= 0) Device().SetGain(_loopChannel, _isSound ? _loopSoundVolume : 0.f);
}

void AudioManager::SetVibration() {
  _isVibration = AudioDataManager::GetVibration() <= 0;
  AudioDataManager::SetVibration(_isVibration ? 1 : 0);
}

void AudioManager::Taptic(TapticImpact impact) {
  if (!_isVibration) return;
  // Medium and Heavy share the second argument, 20, and differ only in the first, 1 against 2.
  GetEngine().GetHaptics().Impulse(static_cast<int>(impact), impact == TapticImpact::Light ? 10 : 20);
}

}  // namespace game
