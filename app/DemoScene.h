#pragma once
// A small scene that shows the engine at work: sprites moved by tweens, texts, a button that
// plays the dance again with a particle burst, and a routine.
namespace engine {
class Engine;
}

namespace app {

inline constexpr const char* kDemoScene = "Demo";
void RegisterDemoScene(engine::Engine& engine);

}  // namespace app
