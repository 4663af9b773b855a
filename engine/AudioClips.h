#pragma once
// Sound clips by resource path ("Audio/pop" -> assets/Audio/pop.wav, or .ogg, .mp3), loaded once
// on the engine's audio device and cached. A missing clip logs one line and answers -1, which
// every channel call takes as "play nothing".
#include <map>
#include <string>
#include <string_view>

#include "engine/Audio.h"

namespace engine {

class Engine;

class AudioClips {
 public:
  explicit AudioClips(Engine& engine) : _engine(engine) {}
  ClipId Get(std::string_view path);
  // Forgets every clip (the device they were loaded on is being replaced).
  void Clear() { _clips.clear(); }

 private:
  Engine& _engine;
  std::map<std::string, ClipId, std::less<>> _clips;
};

}  // namespace engine
