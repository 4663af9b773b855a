#pragma once
// Scenes by name. LoadScene only records the request; the engine switches after the frame's
// updates and before drawing: every node that is not persistent dies, then the builder runs.
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Engine;

class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;

  void Register(std::string name, Builder builder);
  bool HasScene(std::string_view name) const;
  // Unknown names log and are ignored.
  void LoadScene(std::string_view name);
  const std::string& ActiveScene() const { return _active; }
  bool HasPendingLoad() const { return !_pending.empty(); }

  // Called by the engine at the switch point of the frame.
  void ApplyPendingLoad(Engine& engine);

 private:
  std::map<std::string, Builder, std::less<>> _builders;
  std::string _active;
  std::string _pending;
};

}  // namespace engine
