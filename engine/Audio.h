#pragma once
// Audio channels and haptics as the game sees them. The SDL backend plays through SDL_mixer;
// the headless backend records what was asked so tests can check it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

using ClipId = int;     // -1: no clip
using ChannelId = int;  // -1: no channel

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // -1 when the file is missing or cannot be opened (logged once by the caller). A device may
  // decode the clip only when it first plays; a clip that does not decode then stays silent.
  virtual ClipId LoadClip(const std::filesystem::path& file) = 0;
  virtual double ClipLength(ClipId clip) const = 0;

  virtual ChannelId CreateChannel() = 0;
  virtual void SetClip(ChannelId channel, ClipId clip) = 0;
  virtual void SetLoop(ChannelId channel, bool loop) = 0;
  virtual void SetGain(ChannelId channel, float gain) = 0;
  virtual float Gain(ChannelId channel) const = 0;
  // Starts the channel's clip from the beginning (or from Seek) after delaySeconds.
  virtual void Play(ChannelId channel, double delaySeconds = 0) = 0;
  virtual void Seek(ChannelId channel, double seconds) = 0;
  // Plays a clip once on top of whatever the channel plays, at the channel gain times gainScale.
  virtual void PlayOneShot(ChannelId channel, ClipId clip, float gainScale) = 0;
  virtual void Pause(ChannelId channel) = 0;
  virtual void Unpause(ChannelId channel) = 0;
  virtual void Stop(ChannelId channel) = 0;
  virtual bool IsPlaying(ChannelId channel) const = 0;

  // Called once per frame with unscaled time (ends finished clips in the headless device).
  virtual void Update(double /*dt*/) {}
};

class Haptics {
 public:
  virtual ~Haptics() = default;
  // strength 0 light, 1 medium, 2 heavy; millis is the vibration length where a device has one.
  virtual void Impulse(int strength, int millis) = 0;
};

}  // namespace engine
