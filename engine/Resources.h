#pragma once
// Resources by path under the assets folder, without extension ("Levels/12" ->
// assets/Levels/12.json), and node templates ("Prefabs/Item") registered as factories by the
// module that owns them. A missing resource answers none and never throws.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Node;
class Engine;

class Resources {
 public:
  using Factory = std::function<Node*(Engine&, Node* parent)>;

  explicit Resources(std::filesystem::path root) : _root(std::move(root)) {}
  const std::filesystem::path& Root() const { return _root; }

  // The file for a resource path with the given extension, when it exists.
  std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension) const;
  std::optional<std::string> LoadText(std::string_view path, std::string_view extension = ".json") const;
  // Parsed JSON; a missing or damaged file answers none (and logs one line).
  std::optional<nlohmann::ordered_json> LoadJson(std::string_view path) const;

  void RegisterPrefab(std::string path, Factory factory);
  bool HasPrefab(std::string_view path) const;
  // Builds the template under parent; nullptr (and one log line) when none is registered.
  Node* Instantiate(Engine& engine, std::string_view path, Node* parent = nullptr) const;

 private:
  std::filesystem::path _root;
  std::map<std::string, Factory, std::less<>> _prefabs;
};

}  // namespace engine
