/*
 * Fills a table of SDL_mixer function pointers, from a library opened at run time or, in a
 * browser, from the linked functions. Get builds one table and returns it on each call. A load
 * ends with either every pointer set and loaded true, or all of them null and the reason in error,
 * so test loaded before calling through the table.
 */
#include "engine/sdl/MixerLibrary.h"

#include <SDL_loadso.h>

namespace engine {
namespace {

#if defined(__ANDROID__)
constexpr const char* kLibraryFile = "libSDL2_mixer.so";
#elif !defined(__EMSCRIPTEN__)
constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";
#endif

template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  return function != nullptr;
}

}  // namespace

#if defined(__EMSCRIPTEN__)
// A browser loads no libraries at run time: there SDL_mixer is linked and its functions taken as
// they are.
const MixerLibrary& MixerLibrary::Get() {
  static const MixerLibrary library = [] {
    MixerLibrary mix;
#define TAKE(name) mix.name = &Mix_##name;
    TAKE(OpenAudio) TAKE(CloseAudio) TAKE(QuerySpec) TAKE(AllocateChannels) TAKE(ReserveChannels)
    TAKE(LoadWAV_RW) TAKE(QuickLoad_RAW) TAKE(FreeChunk) TAKE(PlayChannelTimed) TAKE(HaltChannel)
    TAKE(Pause) TAKE(Resume) TAKE(Playing) TAKE(Volume)
#undef TAKE
    mix.loaded = true;
    return mix;
  }();
  return library;
}
#else
const MixerLibrary& MixerLibrary::Get() {
  // A failed load is kept too: later calls return the same error without trying again.
  static const MixerLibrary library = Load(kLibraryFile);
  return library;
}
#endif

MixerLibrary MixerLibrary::Load(const char* file) {
  MixerLibrary mix;
  void* library = SDL_LoadObject(file);
  if (library == nullptr) {
    mix.error = SDL_GetError();
    return mix;
  }
  decltype(&Mix_Linked_Version) version = nullptr;
#define FIND(name) Find(library, "Mix_" #name, mix.name)
  // The chain stops at the first missing name, so SDL_GetError below still describes that one.
  const bool found = Find(library, "Mix_Linked_Version", version) && FIND(OpenAudio) && FIND(CloseAudio) &&
                     FIND(QuerySpec) && FIND(AllocateChannels) && FIND(ReserveChannels) && FIND(LoadWAV_RW) &&
                     FIND(QuickLoad_RAW) && FIND(FreeChunk) && FIND(PlayChannelTimed) && FIND(HaltChannel) &&
                     FIND(Pause) && FIND(Resume) && FIND(Playing) && FIND(Volume);
#undef FIND
  // Testing found first keeps version from being called while null.
  if (!found || version()->major != SDL_MIXER_MAJOR_VERSION) {
    // A fresh table, because the pointers already found in mix dangle once the library is
    // unloaded.
    MixerLibrary missing;
    missing.error = found ? std::string(file) + " is not version 2" : SDL_GetError();
    SDL_UnloadObject(library);
    return missing;
  }
  // The handle is deliberately not unloaded, which keeps the pointers valid.
  mix.loaded = true;
  return mix;
}

}  // namespace engine
