#pragma once
// A small scene that shows the engine at work: nodes moved by tweens, a sequence and a routine.
namespace engine {
class Engine;
}

namespace app {

inline constexpr const char* kDemoScene = "Demo";
void RegisterDemoScene(engine::Engine& engine);

}  // namespace app
