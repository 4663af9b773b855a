/*
 * Drives one device channel, created in the constructor and addressed by its id. Play resolves the
 * path through the engine's clip cache and then branches on the kind; the other calls forward to
 * the engine's device.
 */
#include "engine/AudioChannel.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

AudioChannel::AudioChannel(Engine& engine, ChannelKind kind)
    : _engine(engine), _kind(kind), _id(engine.Audio().CreateChannel()) {}

void AudioChannel::Play(std::string_view clipPath, double delaySeconds) {
  const ClipId clip = _engine.clips.Get(clipPath);
  if (clip < 0) return;
  AudioDevice& device = _engine.Audio();
  if (_kind == ChannelKind::OneShot) {
    device.PlayOneShot(_id, clip, 1);
    return;
  }
  // Clip and loop flag are set first because Play starts whatever clip the channel holds.
  device.SetClip(_id, clip);
  device.SetLoop(_id, _kind != ChannelKind::Song);
  device.Play(_id, delaySeconds);
}

void AudioChannel::SetGain(float gain) { _engine.Audio().SetGain(_id, std::clamp(gain, 0.f, 1.f)); }
float AudioChannel::Gain() const { return _engine.Audio().Gain(_id); }
void AudioChannel::Pause() { _engine.Audio().Pause(_id); }
void AudioChannel::Unpause() { _engine.Audio().Unpause(_id); }
void AudioChannel::Stop() { _engine.Audio().Stop(_id); }
bool AudioChannel::IsPlaying() const { return _engine.Audio().IsPlaying(_id); }

}  // namespace engine
