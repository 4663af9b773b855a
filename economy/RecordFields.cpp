/*
 * Turns a JSON member into an optional number or text, checking for an object and for the member
 * before indexing, since operator[] on a const JSON value requires the key to exist.
 */
#include "economy/RecordFields.h"

#include "engine/JsonRead.h"

namespace game {

std::optional<int32_t> RecordFields::Int32(const nlohmann::ordered_json& record, const char* name) {
  if (!record.is_object() || !record.contains(name)) return std::nullopt;
  return engine::JsonNumber<int32_t>(record[name]);
}

std::optional<std::string> RecordFields::Text(const nlohmann::ordered_json& record, const char* name) {
  if (!record.is_object()) return std::nullopt;
  if (!record.contains(name)) return std::string();
  if (!record[name].is_string()) return std::nullopt;
  return record[name].get<std::string>();
}

}  // namespace game
