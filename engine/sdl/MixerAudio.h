#pragma once
// Audio through SDL_mixer. Each engine channel owns one mixer channel for its clip; one-shots
// take free mixer channels and are remembered, so stopping or pausing the engine channel reaches
// them too. Delayed starts wait in Update and are cancelled by Stop. Seek starts the clip part
// way in (the clip's samples are shared, not copied). A clip is decoded when it first plays, so
// sounds that a run never plays cost neither start-up time nor memory. SDL_mixer is looked up
// and the device opens at the first Wake (the first sound, or the backend once the first frame
// is on screen): where the system has no sound card, finding that out takes a tenth of a
// second. When no device opens the mixer stays silent (logged once). After
// kQuietSecondsBeforeClose with nothing sounding or waiting to start, the device is closed (its
// mixing thread ends) and opened again by the next sound.
#include <memory>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;

namespace engine {

struct MixerLibrary;

class MixerAudio final : public AudioDevice {
 public:
  MixerAudio() = default;
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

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

  // Opens the device unless it is open; false when it cannot (a sound then is dropped). When the
  // first opening fails the mixer stays silent and does not try again.
  bool Wake();
  // Whether the device is closed: not opened yet, closed for quiet, or there is none.
  bool Asleep() const { return _asleep; }

 private:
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
  bool OpenFirstDevice();
  void SleepWhenQuiet(double dt);

  const MixerLibrary* _mix = nullptr;  // found as the first device opens, set whenever one is open
  int _frequency = 0;                  // of the first device; 0 until one opened
  int _bytesPerSecond = 0;
  struct Clip {
    std::filesystem::path file;
    Mix_Chunk* samples = nullptr;
    bool broken = false;  // the file did not decode
  };
  mutable std::vector<Clip> _clips;  // decoded on first use, also from const ClipLength
  std::vector<Mix_Chunk*> _parts = std::vector<Mix_Chunk*>(kChannels, nullptr);  // seek views, one a channel
  std::vector<Channel> _channels;
  bool _asleep = true;
  bool _audioStarted = false;  // SDL's audio system
  bool _noDevice = false;      // the first opening failed: silent for the rest of the run
  double _quietSeconds = 0;
};

}  // namespace engine
