// Shelf Trio: command line, backend choice, the scenes, and the frame loop.
#include <chrono>

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlBackend.h"

namespace {

// Headless: a fixed frame time, as in tests. Without --frames the demo runs for five seconds.
int RunHeadless(engine::Engine& engine, const app::CommandLine& cmd) {
  const int64_t frames = cmd.frames.value_or(300);
  for (int64_t i = 0; i < frames && !engine.QuitRequested(); ++i) engine.Step(1.0 / 60);
  return 0;
}

int RunWindow(engine::Engine& engine, const app::CommandLine& cmd) {
  engine::SdlBackend backend;
  engine::WindowOptions window;
  window.width = cmd.windowWidth;
  window.height = cmd.windowHeight;
  window.frames = cmd.frames;
  window.screenshot = cmd.screenshot;
  if (!backend.Open(engine, window)) return 1;
  return backend.Run();
}

}  // namespace

int main(int argc, char** argv) {
  app::CommandLine cmd;
  if (auto exitCode = app::ParseCommandLine(argc, argv, cmd)) return *exitCode;

  engine::EngineOptions options;
  options.assetsDir = cmd.assetsDir;
  options.dataDir = cmd.dataDir;
  options.seed = cmd.seed != 0 ? cmd.seed
                               : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  engine::Engine engine(options);
  engine::LogInfo("Shelf Trio starting (data {}, assets {}, seed {})", cmd.dataDir.string(), cmd.assetsDir.string(),
                  options.seed);

  app::RegisterDemoScene(engine);
  engine.scenes.LoadScene(app::kDemoScene);

  const int code = cmd.headless ? RunHeadless(engine, cmd) : RunWindow(engine, cmd);
  engine::LogInfo("Shelf Trio stopped after {} frames", engine.time.frameCount);
  return code;
}
