/*
 * Looks a path up in the cache and on a miss loads the first file found; a failure is cached as
 * -1, so it warns once until Clear.
 */
#include "engine/AudioClips.h"

#include "engine/Engine.h"

namespace engine {

ClipId AudioClips::Get(std::string_view path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  ClipId clip = -1;
  for (const char* extension : {".wav", ".ogg", ".mp3"})
    if (auto file = engine_.resources.Find(path, extension)) {
      clip = engine_.Audio().LoadClip(*file);
      break;
    }
  if (clip < 0) LogWarn("Audio: no clip '{}'", path);
  clips_.emplace(std::string(path), clip);
  return clip;
}

}  // namespace engine
