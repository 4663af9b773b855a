#pragma once
// Registers the templates of the reward features (the piggy-bank bar of the level-passed screen).
namespace engine {
class Engine;
}

namespace game {

class FeaturePrefabs {
 public:
  static void Register(engine::Engine& engine);
};

}  // namespace game
