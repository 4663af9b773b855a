#pragma once
// A small file of keyed JSON values (one object), replaced atomically on every write: a temporary
// file is written and flushed, then renamed over the old one, so it is never half-written.
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class KeyedSaveFile {
 public:
  static constexpr const char* kExtension = ".json";

  explicit KeyedSaveFile(std::filesystem::path file) : _file(std::move(file)) {}
  const std::filesystem::path& File() const { return _file; }

  // None when the file, the key or a readable file is missing.
  std::optional<nlohmann::ordered_json> Get(std::string_view key) const;
  bool HasKey(std::string_view key) const { return Get(key).has_value(); }
  // Both return false (and log) when the file cannot be written; the old file then stays.
  bool Set(std::string_view key, const nlohmann::ordered_json& value);
  bool Delete(std::string_view key);

 private:
  std::optional<nlohmann::ordered_json> ReadAll() const;
  bool WriteAll(const nlohmann::ordered_json& all) const;

  std::filesystem::path _file;
};

}  // namespace engine
