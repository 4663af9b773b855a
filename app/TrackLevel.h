#pragma once
// A challenge level chosen to play directly (--track, a replay's "track"): its track and number.
#include <optional>
#include <string_view>

#include "board/BoardTypes.h"

namespace app {

struct TrackLevel {
  game::LevelType type = game::LevelType::Hard;
  int level = 1;
};

// "hard" and "superhard", the names the command line, replays and dumps use.
inline std::optional<game::LevelType> TrackTypeFromName(std::string_view name) {
  if (name == "hard") return game::LevelType::Hard;
  if (name == "superhard") return game::LevelType::SuperHard;
  return std::nullopt;
}
inline const char* TrackTypeName(game::LevelType type) {
  return type == game::LevelType::SuperHard ? "superhard" : type == game::LevelType::Hard ? "hard" : "normal";
}

}  // namespace app
