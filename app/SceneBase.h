#pragma once

namespace engine {
class Engine;
}

namespace app {

// What every game scene starts with: the long-lived services, the main camera and the world
// manager. Each scene adds its own screen and flow after this.
void BuildSceneBase(engine::Engine& engine);

}  // namespace app
