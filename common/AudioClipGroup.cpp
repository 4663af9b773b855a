/*
 * Reads the catalogue record into entries, then loads the sound each one names, so that later
 * lookups need no file access.
 */
#include "common/AudioClipGroup.h"

#include "engine/Engine.h"

namespace game {

std::optional<AudioClipGroup> AudioClipGroup::Load(engine::Engine& engine) {
  auto record = engine.resources.LoadJson(kPath);
  if (!record) return std::nullopt;
  AudioClipGroup group;
  try {
    // A missing list or a value of the wrong type throws; a field absent from an entry takes its
    // default in from_json.
    group.audioClips = record->at("audioClips").get<std::vector<AudioClipReference>>();
  } catch (const nlohmann::ordered_json::exception& e) {
    engine::LogError("AudioClipGroup: '{}' is malformed ({})", kPath, e.what());
    return std::nullopt;
  }
  for (AudioClipReference& entry : group.audioClips) {
    auto file = engine.resources.Find(entry.audioClip, ".wav");
    entry.clip = file ? engine.Audio().LoadClip(*file) : -1;
    // The entry stays in the list, so the positions of the others do not shift.
    if (entry.clip < 0) engine::LogWarn("AudioClipGroup: no sound '{}' for clip '{}'", entry.audioClip, entry.name);
  }
  return group;
}

AudioClipReference AudioClipGroup::GetClipFromName(std::string_view name) const {
  for (const AudioClipReference& entry : audioClips)
    if (entry.name == name) return entry;
  return {};
}

}  // namespace game
