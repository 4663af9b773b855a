/*
 * Turns booleans and Unix times into the integers and text the preference store holds and back
 * again, and supplies the comparison that the header's JSON reading uses to reject text that does
 * not match its record.
 */
#include "common/SavedValues.h"
#include "engine/ParseNumber.h"

#include <stdexcept>

namespace game {

bool SavedValues::GetBool(std::string_view key) { return Prefs().GetInt(key, 0) == 1; }

bool SavedValues::GetBoolNonZero(std::string_view key) { return Prefs().GetInt(key, 0) != 0; }

void SavedValues::SetBool(std::string_view key, bool value) { Prefs().SetInt(key, value ? 1 : 0); }

int64_t SavedValues::GetTime(std::string_view key) {
  // The default "0" parses like stored text, so a missing key gives 0 without the warning below.
  const std::string text = Prefs().GetString(key, "0");
  const std::optional<int64_t> seconds = engine::ParseNumber<int64_t>(text);
  if (!seconds) {
    engine::LogWarn("SavedValues: time '{}' holds '{}', not a whole number; reading 0", key, text);
    return 0;
  }
  return *seconds;
}

void SavedValues::SetTime(std::string_view key, int64_t seconds) { Prefs().SetString(key, std::to_string(seconds)); }

// Compared without member order, which the record fixes on writing only.
void SavedValues::RequireSame(const nlohmann::ordered_json& read, const nlohmann::ordered_json& stored) {
  // Dumping and parsing again as plain json sorts the members by name, so {"b":1,"a":2} equals
  // {"a":2,"b":1}.
  if (nlohmann::json::parse(read.dump()) != nlohmann::json::parse(stored.dump()))
    throw std::invalid_argument("members that do not fit the record");
}

bool SavedValues::IsEmptyJson(std::string_view key) { return Prefs().GetString(key).empty(); }

}  // namespace game
