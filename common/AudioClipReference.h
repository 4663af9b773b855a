#pragma once
// One entry of the clip catalogue. audioClip is the sound's resource path ("Audio/ButtonClick");
// clip is the loaded sound, -1 when it is missing (playing such an entry does nothing).
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Audio.h"
#include "engine/JsonRead.h"

namespace game {

struct AudioClipReference {
  std::string audioClip;
  int id = -1;
  bool isMain = false;
  std::string name;
  float volume = 1;
  engine::ClipId clip = -1;

  bool HasClip() const { return clip >= 0; }
};

inline void from_json(const nlohmann::ordered_json& j, AudioClipReference& r) {
  r.audioClip = j.value("audioClip", std::string{});
  r.id = engine::JsonMemberOr(j, "id", -1);
  r.isMain = j.value("isMain", false);
  r.name = j.value("name", std::string{});
  r.volume = engine::JsonMemberOr(j, "volume", 1.0f);
}

}  // namespace game
