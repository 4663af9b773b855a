/*
 * Forwards calls to the engine's audio device under the channel id created in the constructor;
 * Play first resolves the path through the clip cache, then picks by kind how to sound it.
 */
#include "engine/AudioChannel.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

AudioChannel::AudioChannel(Engine& engine, ChannelKind kind)
    : engine_(engine), kind_(kind), id_(engine.Audio().CreateChannel()) {}

void AudioChannel::Play(std::string_view clipPath, double delaySeconds) {
  const ClipId clip = engine_.clips.Get(clipPath);
  if (clip < 0) return;
  AudioDevice& device = engine_.Audio();
  if (kind_ == ChannelKind::OneShot) {
    device.PlayOneShot(id_, clip, 1);
    return;
  }
  // Clip and loop flag go in before Play, which starts whatever the channel holds at that moment.
  device.SetClip(id_, clip);
  device.SetLoop(id_, kind_ != ChannelKind::Song);
  device.Play(id_, delaySeconds);
}

void AudioChannel::SetGain(float gain) { engine_.Audio().SetGain(id_, std::clamp(gain, 0.f, 1.f)); }
float AudioChannel::Gain() const { return engine_.Audio().Gain(id_); }
void AudioChannel::Pause() { engine_.Audio().Pause(id_); }
void AudioChannel::Unpause() { engine_.Audio().Unpause(id_); }
void AudioChannel::Stop() { engine_.Audio().Stop(id_); }
bool AudioChannel::IsPlaying() const { return engine_.Audio().IsPlaying(id_); }

}  // namespace engine
