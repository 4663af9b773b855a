#pragma once
// The clip catalogue, loaded once from the record "AudioClipGroup" with every sound it names.
#include <optional>
#include <string_view>
#include <vector>

#include "common/AudioClipReference.h"

namespace engine {
class Engine;
}

namespace game {

class AudioClipGroup {
 public:
  static constexpr const char* kPath = "AudioClipGroup";

  // None when the record is missing or malformed; a missing sound leaves its entry without a clip.
  static std::optional<AudioClipGroup> Load(engine::Engine& engine);

  // The first entry with that name, else the empty reference.
  AudioClipReference GetClipFromName(std::string_view name) const;

  std::vector<AudioClipReference> audioClips;
};

}  // namespace game
