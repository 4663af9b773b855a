/*
 * Each lookup builds on the one before: a path becomes a file under the root, then its text, then
 * parsed JSON, and a failure at one step comes back as an empty result from the next. Nothing is
 * cached, so each load reads the disk again. Templates live apart from the files, in a map that
 * must be filled before Instantiate is asked for them.
 */
#include "engine/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/JsonRead.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Resource paths are relative and stay inside the assets folder.
bool IsSafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  const std::filesystem::path p{std::string(path)};
  // Whole components are compared, so "Levels/../x" is refused while "a..b" passes.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

std::optional<std::filesystem::path> Resources::Find(std::string_view path, std::string_view extension) const {
  if (!IsSafeRelative(path)) return std::nullopt;
  std::filesystem::path file = _root / std::string(path);
  // Appended, not replaced, so a dot in the name survives: "Levels/1.5" gives "Levels/1.5.json".
  file += std::string(extension);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view extension) const {
  auto file = Find(path, extension);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view path) const {
  auto text = LoadText(path, ".json");
  if (!text) {
    LogWarn("Resources: no record '{}'", path);
    return std::nullopt;
  }
  auto json = ParseJson(*text);
  if (json.is_discarded()) {
    LogWarn("Resources: record '{}' is not valid JSON (or nests too deep)", path);
    return std::nullopt;
  }
  return json;
}

// Registering a path again replaces its earlier factory.
void Resources::RegisterPrefab(std::string path, Factory factory) { _prefabs[std::move(path)] = std::move(factory); }

bool Resources::HasPrefab(std::string_view path) const { return _prefabs.find(path) != _prefabs.end(); }

Node* Resources::Instantiate(Engine& engine, std::string_view path, Node* parent) const {
  auto it = _prefabs.find(path);
  if (it == _prefabs.end()) {
    LogWarn("Resources: no template '{}'", path);
    return nullptr;
  }
  return it->second(engine, parent);
}

}  // namespace engine
