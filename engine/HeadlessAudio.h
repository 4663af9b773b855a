#pragma once
// Audio and haptics without a device: clips are known by file (length read from the WAV header),
// channels keep their state, and every sound that starts is recorded for tests (a delayed
// start when its delay is over; a stop before then cancels it).
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace engine {

struct PlayedSound {
  ChannelId channel;
  ClipId clip;
  std::string clipName;  // file name without folder and extension
  float gain;
  bool oneShot;
};

class HeadlessAudio final : public AudioDevice {
 public:
  ClipId LoadClip(const std::filesystem::path& file) override;
  double ClipLength(ClipId clip) const override;
  ChannelId CreateChannel() override;
  void SetClip(ChannelId channel, ClipId clip) override;
  void SetLoop(ChannelId channel, bool loop) override;
  void SetGain(ChannelId channel, float gain) override;
  float Gain(ChannelId channel) const override;
  void Play(ChannelId channel, double delaySeconds) override;
  void Seek(ChannelId channel, double seconds) override;
  void PlayOneShot(ChannelId channel, ClipId clip, float gainScale) override;
  void Pause(ChannelId channel) override;
  void Unpause(ChannelId channel) override;
  void Stop(ChannelId channel) override;
  bool IsPlaying(ChannelId channel) const override;
  void Update(double dt) override;

  const std::vector<PlayedSound>& Played() const { return _played; }
  void ClearPlayed() { _played.clear(); }
  const std::string& ClipName(ClipId clip) const;
  bool IsPaused(ChannelId channel) const;

  // Seconds of audio in a PCM WAV file, 0 when it is not one.
  static double WavLength(const std::filesystem::path& file);

 private:
  struct Clip {
    std::string name;
    double length;
  };
  struct Channel {
    ClipId clip = -1;
    bool loop = false;
    float gain = 1;
    bool playing = false;
    bool paused = false;
    double remaining = 0;  // seconds left of a non-looping clip, delay included
    double delay = 0;      // seconds until a delayed start is heard (and recorded)
  };
  Channel* Find(ChannelId channel);
  const Channel* Find(ChannelId channel) const;

  std::vector<Clip> _clips;
  std::vector<Channel> _channels;
  std::vector<PlayedSound> _played;
};

struct HapticPulse {
  int strength;
  int millis;
};

// Haptics that log each pulse and keep it for tests.
class LoggingHaptics final : public Haptics {
 public:
  void Impulse(int strength, int millis) override;
  const std::vector<HapticPulse>& Pulses() const { return _pulses; }

 private:
  std::vector<HapticPulse> _pulses;
};

}  // namespace engine
