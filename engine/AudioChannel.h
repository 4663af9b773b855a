#pragma once
// One channel of the game's sound, on the engine's audio device:
//   OneShot       - each Play sounds the clip once, over whatever the channel already plays;
//   LoopingEffect - Play replaces the channel's clip and loops it (a ticking clock);
//   Music         - like LoopingEffect, for background music, one channel per clip;
//   Song          - Play replaces the clip and plays it once.
// Gain scales everything the channel plays. Stop silences the channel, its one-shots and a
// delayed start that has not begun. Create channels after the app has chosen the audio device.
#include <string_view>

#include "engine/Audio.h"

namespace engine {

class Engine;

enum class ChannelKind { OneShot, LoopingEffect, Music, Song };

class AudioChannel {
 public:
  AudioChannel(Engine& engine, ChannelKind kind);

  ChannelKind Kind() const { return _kind; }
  // clipPath is a resource path ("Audio/pop"); a missing clip plays nothing.
  void Play(std::string_view clipPath, double delaySeconds = 0);
  void SetGain(float gain);
  float Gain() const;
  void Pause();
  void Unpause();
  void Stop();
  bool IsPlaying() const;

 private:
  Engine& _engine;
  ChannelKind _kind;
  ChannelId _id;
};

}  // namespace engine
