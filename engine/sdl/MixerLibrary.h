#pragma once
// SDL_mixer's functions, looked up in its library when the first sound needs them. Linked to the
// program, the library and the decoders it brings (some forty libraries) would load before every
// start, about a tenth of the time to the first frame; looked up later they cost that once, after
// the first frame is on screen.
#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_ReserveChannels) ReserveChannels = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;

  bool loaded = false;
  std::string error;  // why it did not load

  // The system's SDL_mixer, loaded at the first call and kept for the rest of the process, as a
  // linked library would be.
  static const MixerLibrary& Get();
  // Loads the library in that file (a name the system's loader finds, or a path).
  static MixerLibrary Load(const char* file);
};

}  // namespace engine
