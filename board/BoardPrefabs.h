#pragma once
// Registers the board's node templates: the board, the four container kinds, a layer, an item,
// the elements hung on containers, and the pooled effects.
namespace engine {
class Engine;
}

namespace game {

class BoardPrefabs {
 public:
  static void Register(engine::Engine& engine);
};

}  // namespace game
