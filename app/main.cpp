// Shelf Trio: command line, backend choice, the scenes, and the frame loop.
#include <chrono>

#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "engine/Engine.h"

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

  // Headless: a fixed frame time, as in tests. Without --frames the demo runs for five seconds.
  const int64_t frames = cmd.frames.value_or(300);
  for (int64_t i = 0; i < frames && !engine.QuitRequested(); ++i) engine.Step(1.0 / 60);
  engine::LogInfo("Shelf Trio stopped after {} frames", engine.time.frameCount);
  return 0;
}
