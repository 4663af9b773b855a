/*
 * Keeps 64-bit times as decimal text and parses them strictly on the way back.
 */
#include "economy/SavedTime.h"

#include <charconv>
#include <string>

#include "engine/Engine.h"

namespace game {

int64_t SavedTime::Get(std::string_view key) {
  const std::string text = engine::Engine::Current().prefs.GetString(key, "0");
  int64_t seconds = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
  // The parse must reach the end of the text, since from_chars alone would take "12ab" as 12. A
  // number too large for 64 bits sets ec.
  if (ec != std::errc() || ptr != end || text.empty()) {
    engine::LogWarn("SavedTime: '{}' holds '{}', not a whole number of seconds; read as 0", key, text);
    return 0;
  }
  return seconds;
}

void SavedTime::Set(std::string_view key, int64_t seconds) {
  engine::Engine::Current().prefs.SetString(key, std::to_string(seconds));
}

}  // namespace game
