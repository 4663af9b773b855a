#pragma once
// Audio through SDL_mixer. Each engine channel owns one mixer channel for its clip; one-shots
// take free mixer channels and are remembered, so stopping or pausing the engine channel reaches
// them too. Delayed starts wait in Update and are cancelled by Stop. Seek starts the clip part
// way in (the clip's samples are shared, not copied). A clip is decoded when it first plays, so
// sounds that a run never plays cost neither start-up time nor memory. After kQuietSecondsBeforeClose with nothing
// sounding or waiting to start, the device is closed (its mixing thread ends) and opened again
// by the next sound.
#include <memory>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;

namespace engine {

class MixerAudio final : public AudioDevice {
 public:
  // Opens the audio device; when none opens, logs why and gives the silent headless device, so
  // the game carries on without sound.
  static std::unique_ptr<AudioDevice> Open();
  ~MixerAudio() override;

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

  // One-shots of the channel still sounding.
  size_t OneShotCount(ChannelId channel) const;

  // Engine channels that can each hold a clip; one-shots share the other mixer channels.
  static constexpr int kChannels = 16;
  static constexpr int kMixerChannels = 48;
  static constexpr double kQuietSecondsBeforeClose = 2;

  // Whether the device is closed for quiet.
  bool Asleep() const { return _asleep; }

 private:
  MixerAudio(int frequency, int bytesPerSecond);
  struct Channel {
    ClipId clip = -1;
    bool loop = false;
    float gain = 1;
    double start = 0;   // seconds into the clip where Play begins
    double delay = -1;  // seconds until a delayed start; -1: none waiting
    bool paused = false;
    std::vector<int> oneShots;  // mixer channels playing this channel's one-shots
  };
  Channel* Find(ChannelId channel);
  const Channel* Find(ChannelId channel) const;
  void Start(ChannelId id, Channel& channel);
  // The clip's samples, decoded on first use for the open device; nullptr when the clip is
  // unknown or does not decode (logged once) or while the device sleeps.
  Mix_Chunk* Samples(ClipId clip) const;
  Mix_Chunk* StartPart(Mix_Chunk* whole, double seconds);
  // Opens the device again before a sound starts (false: it cannot, the sound is dropped);
  // closes it after a quiet while.
  bool Wake();
  void SleepWhenQuiet(double dt);

  int _frequency;
  int _bytesPerSecond;
  struct Clip {
    std::filesystem::path file;
    Mix_Chunk* samples = nullptr;
    bool broken = false;  // the file did not decode
  };
  mutable std::vector<Clip> _clips;  // decoded on first use, also from const ClipLength
  std::vector<Mix_Chunk*> _parts;    // views into clips for seeks, one per engine channel
  std::vector<Channel> _channels;
  bool _asleep = false;
  double _quietSeconds = 0;
};

}  // namespace engine
