/*
 * Resolves a resource path to a device clip, letting the first extension that finds a file decide.
 */
#include "engine/AudioClips.h"

#include "engine/Engine.h"

namespace engine {

ClipId AudioClips::Get(std::string_view path) {
  if (auto it = _clips.find(path); it != _clips.end()) return it->second;
  ClipId clip = -1;
  for (const char* extension : {".wav", ".ogg", ".mp3"})
    if (auto file = _engine.resources.Find(path, extension)) {
      clip = _engine.Audio().LoadClip(*file);
      break;
    }
  if (clip < 0) LogWarn("Audio: no clip '{}'", path);
  // Failures are stored as -1 too, so a missing clip is searched for and logged once until Clear.
  _clips.emplace(std::string(path), clip);
  return clip;
}

}  // namespace engine
