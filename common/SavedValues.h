#pragma once
// How values are encoded in the preference store: booleans as integers 0/1, Unix times as the
// decimal text of the number, and records, lists and dictionaries as compact JSON text whose
// members follow the records' declaration order. Damaged or empty JSON reads as an empty
// container and is left in place until the next save replaces it.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/JsonRead.h"
#include "engine/Log.h"

namespace game {

// The live engine's preference store, which every data manager reads and writes.
inline engine::PreferenceStore& Prefs() { return engine::Engine::Current().prefs; }

// Dictionaries keyed by an integer id are kept by the id's decimal text, as they are stored.
template <class T>
using RecordsByKey = std::map<std::string, T>;

class SavedValues {
 public:
  // Exactly 1 is true.
  static bool GetBool(std::string_view key);
  // Any non-zero value is true (for keys that say so).
  static bool GetBoolNonZero(std::string_view key);
  static void SetBool(std::string_view key, bool value);

  // 0 for a missing key and for text that is not a whole number (logged).
  static int64_t GetTime(std::string_view key);
  static void SetTime(std::string_view key, int64_t seconds);

  // True when the key holds no text (never written, or cleared).
  static bool IsEmptyJson(std::string_view key);

  // Text that does not read back as exactly what the record writes (a member missing, added or
  // of another type, such as true or 2.5 for an integer, a number beyond 32 bits, or nesting
  // deeper than any record) is damaged.
  template <class T>
  static T ReadJson(std::string_view key) {
    const std::string text = Prefs().GetString(key);
    if (text.empty()) return T{};
    try {
      const nlohmann::ordered_json stored = engine::ParseJson(text);
      if (stored.is_discarded()) throw std::invalid_argument("not JSON, or nested too deep");
      return ParseExact<T>(stored);
    } catch (const std::exception& e) {
      engine::LogWarn("SavedValues: '{}' is damaged ({}); reading it as empty", key, e.what());
      return T{};
    }
  }

  // The value of JSON that reads back as exactly what the record writes; throws otherwise.
  template <class T>
  static T ParseExact(const nlohmann::ordered_json& stored) {
    T value = engine::JsonTo<T>(stored);
    RequireSame(nlohmann::ordered_json(value), stored);
    return value;
  }

  template <class T>
  static void SaveJson(std::string_view key, const T& value) {
    Prefs().SetString(key, nlohmann::ordered_json(value).dump());
  }

 private:
  static engine::PreferenceStore& Prefs() { return engine::Engine::Current().prefs; }
  static void RequireSame(const nlohmann::ordered_json& read, const nlohmann::ordered_json& stored);
};

}  // namespace game
