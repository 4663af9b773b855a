#include "common/AudioManager.h"

#include "common/AudioDataManager.h"
#include "engine/Engine.h"

namespace game {

void AudioManager::Awake() {
  isMusic_ = AudioDataManager::GetMusic() == 1;
  isSound_ = AudioDataManager::GetSound() == 1;
  isVibration_ = AudioDataManager::GetVibration() == 1;
  catalogue_ = AudioClipGroup::Load(GetEngine());
  effectChannel_ = Device().CreateChannel();
  oneShotChannel_ = Device().CreateChannel();
  musicVolume_ = isMusic_ ? 1.f : 0.f;
  soundVolume_ = loopSoundVolume_ = isSound_ ? 1.f : 0.f;
  Device().SetGain(oneShotChannel_, soundVolume_);
  Device().SetGain(effectChannel_, soundVolume_);
}

AudioClipReference AudioManager::GetClipAtIndex(int index) const {
  if (!catalogue_ || catalogue_->audioClips.empty()) return {};
  const auto& clips = catalogue_->audioClips;
  if (index < 0 || static_cast<size_t>(index) >= clips.size()) index = 0;
  return clips[static_cast<size_t>(index)];
}

void AudioManager::PlayOneShot(const AudioClipReference& clip, bool isCustomVolume, float customVolume) {
  if (!isSound_ || !catalogue_ || !clip.HasClip()) return;
  Device().PlayOneShot(oneShotChannel_, clip.clip, clip.volume * (isCustomVolume ? customVolume : 1.f));
}

void AudioManager::Play(const AudioClipReference& clip, double delay, bool force, bool looping) {
  if (!isSound_ || !clip.HasClip()) return;
  if (!force && Device().IsPlaying(effectChannel_)) return;
  effectClipVolume_ = clip.volume;
  Device().SetClip(effectChannel_, clip.clip);
  Device().SetGain(effectChannel_, clip.volume * soundVolume_);
  Device().SetLoop(effectChannel_, looping);
  Device().Play(effectChannel_, delay);
}

void AudioManager::PlayLoopSound(const AudioClipReference& clip, double delay) {
  if (!isSound_ || !clip.HasClip()) return;
  if (loopChannel_ < 0) {
    loopChannel_ = Device().CreateChannel();
    Device().SetClip(loopChannel_, clip.clip);
    Device().SetLoop(loopChannel_, true);
    Device().SetGain(loopChannel_, clip.volume);
    loopSoundVolume_ = clip.volume;
  }
  Device().Play(loopChannel_, delay);
}

void AudioManager::PlayLoopMusic(const AudioClipReference& clip, double delay) {
  if (!isMusic_ || !clip.HasClip()) return;
  auto it = loopSourceDic_.find(clip.clip);
  if (it == loopSourceDic_.end()) {
    const engine::ChannelId channel = Device().CreateChannel();
    Device().SetClip(channel, clip.clip);
    Device().SetLoop(channel, true);
    it = loopSourceDic_.emplace(clip.clip, MusicSource{channel, clip.volume}).first;
  }
  Device().SetGain(it->second.channel, clip.volume * musicVolume_);
  Device().Play(it->second.channel, delay);
}

engine::ChannelId AudioManager::MusicChannel(const AudioClipReference& clip) const {
  auto it = loopSourceDic_.find(clip.clip);
  return it == loopSourceDic_.end() ? -1 : it->second.channel;
}

bool AudioManager::PrepareSong(std::string_view asset, bool looping) {
  if (!isMusic_) return false;
  auto cached = songClips_.find(asset);
  if (cached == songClips_.end()) {
    auto file = GetEngine().resources.Find(asset, ".wav");
    const engine::ClipId clip = file ? Device().LoadClip(*file) : -1;
    if (clip < 0) engine::LogWarn("AudioManager: no song '{}'", asset);
    cached = songClips_.emplace(std::string(asset), clip).first;
  }
  if (cached->second < 0) return false;
  if (songChannel_ < 0) songChannel_ = Device().CreateChannel();
  Device().SetClip(songChannel_, cached->second);
  Device().SetGain(songChannel_, musicVolume_);
  Device().SetLoop(songChannel_, looping);
  return true;
}

void AudioManager::PlayLoopSong(std::string_view asset) {
  if (PrepareSong(asset, true)) Device().Play(songChannel_);
}

void AudioManager::PlaySong(std::string_view asset, double delay, double startTime) {
  if (!PrepareSong(asset, false)) return;
  if (startTime != 0) Device().Seek(songChannel_, startTime);
  Device().Play(songChannel_, delay);
}

void AudioManager::ForMusicChannels(void (engine::AudioDevice::*action)(engine::ChannelId)) {
  for (const auto& [clip, music] : loopSourceDic_) (Device().*action)(music.channel);
  if (songChannel_ >= 0) (Device().*action)(songChannel_);
}

void AudioManager::ForEffectChannels(void (engine::AudioDevice::*action)(engine::ChannelId)) {
  (Device().*action)(effectChannel_);
  (Device().*action)(oneShotChannel_);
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
  if (loopChannel_ >= 0) Device().Pause(loopChannel_);
}
void AudioManager::UnpauseLoopSound() {
  if (loopChannel_ >= 0) Device().Unpause(loopChannel_);
}
void AudioManager::StopLoopSound() {
  if (loopChannel_ >= 0) Device().Stop(loopChannel_);
}

void AudioManager::SetMusic() {
  isMusic_ = AudioDataManager::GetMusic() != 1;
  musicVolume_ = isMusic_ ? 1.f : 0.f;
  AudioDataManager::SetMusic(isMusic_ ? 1 : 0);
  for (const auto& [clip, music] : loopSourceDic_) Device().SetGain(music.channel, musicVolume_ * music.volume);
}

void AudioManager::SetSound() {
  isSound_ = AudioDataManager::GetSound() != 1;
  soundVolume_ = isSound_ ? 1.f : 0.f;
  AudioDataManager::SetSound(isSound_ ? 1 : 0);
  Device().SetGain(oneShotChannel_, soundVolume_);
  Device().SetGain(effectChannel_, soundVolume_ * effectClipVolume_);
  if (loopChannel_ >= 0) Device().SetGain(loopChannel_, isSound_ ? loopSoundVolume_ : 0.f);
}

void AudioManager::SetVibration() {
  isVibration_ = AudioDataManager::GetVibration() <= 0;
  AudioDataManager::SetVibration(isVibration_ ? 1 : 0);
}

void AudioManager::Taptic(TapticImpact impact) {
  if (!isVibration_) return;
  GetEngine().GetHaptics().Impulse(static_cast<int>(impact), impact == TapticImpact::Light ? 10 : 20);
}

}  // namespace game
