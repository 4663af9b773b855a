#pragma once
// Registers the makers of the reward features' managers with the module loader.
namespace game {

class FeatureModules {
 public:
  static void Register();
};

}  // namespace game
