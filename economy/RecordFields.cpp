/*
 * Checks presence and type before converting, so a wrong member answers none where a direct read
 * would throw or convert.
 */
#include "economy/RecordFields.h"

#include <limits>

namespace game {

std::optional<int32_t> RecordFields::Int32(const nlohmann::ordered_json& record, const char* name) {
  if (!record.is_object() || !record.contains(name)) return std::nullopt;
  const auto& member = record[name];
  if (!member.is_number_integer()) return std::nullopt;
  // Read at 64 bits first, so that 3000000000 fails the range check instead of wrapping.
  const auto value = member.get<int64_t>();
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<std::string> RecordFields::Text(const nlohmann::ordered_json& record, const char* name) {
  if (!record.is_object()) return std::nullopt;
  // Absent text is no error, unlike an absent number.
  if (!record.contains(name)) return std::string();
  if (!record[name].is_string()) return std::nullopt;
  return record[name].get<std::string>();
}

}  // namespace game
