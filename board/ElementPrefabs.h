#pragma once
// Registers the templates of what hangs on containers: the lock body and its chains.
namespace engine {
class Engine;
}

namespace game {

class ElementPrefabs {
 public:
  static void Register(engine::Engine& engine);
};

}  // namespace game
