#pragma once
// Typed reads of the members of an authored or saved JSON record. Each answers none when the
// member has another type, so a record with a wrong member can be rejected as a whole.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace game {

class RecordFields {
 public:
  // A 32-bit integer member; none when absent.
  static std::optional<int32_t> Int32(const nlohmann::ordered_json& record, const char* name);
  // A text member; the empty text when absent.
  static std::optional<std::string> Text(const nlohmann::ordered_json& record, const char* name);

  // A list member of records read by T::FromJson, which logs and skips what it rejects; none
  // (logged) when the member is not a list.
  template <class T>
  static std::optional<std::vector<T>> List(const nlohmann::ordered_json& record, const char* name) {
    if (!record.is_object() || !record.contains(name) || !record[name].is_array()) {
      engine::LogWarn("RecordFields: the record has no '{}' list", name);
      return std::nullopt;
    }
    std::vector<T> list;
    for (const auto& entry : record[name])
      if (auto item = T::FromJson(entry)) list.push_back(std::move(*item));
    return list;
  }
};

}  // namespace game
