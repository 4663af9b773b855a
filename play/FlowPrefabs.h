#pragma once
// Registers the templates of the dialogs, the toast, the loss-list item and the shared effects
// (rising text, burst coin) that the screens create by path.
namespace engine {
class Engine;
}

namespace game {

class FlowPrefabs {
 public:
  static void Register(engine::Engine& engine);
};

}  // namespace game
