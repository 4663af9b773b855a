// The road between the scenes: home -> level and level -> home, each from the press to the
// first frame of the new scene drawn into a draw list (the frame that switches, then the one in
// which the new scene starts). The window's software renderer on top is measured by
// bench/measure-scene-switch. Measures only.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/HomeScene.h"
#include "engine/Engine.h"
#include "home/HomeUIManager.h"
#include "play/UIManager.h"

namespace {

constexpr double kDt = 1.0 / 60;

engine::EngineOptions Options() {
  engine::EngineOptions options;
  options.assetsDir = std::filesystem::path(SHELFTRIO_SOURCE_DIR) / "assets";
  options.seed = 3;
  options.echoLog = false;
  options.collectDrawList = true;
  return options;
}

void Frames(engine::Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.Step(kDt);
}

void BM_SceneSwitch(benchmark::State& state) {
  const bool toLevel = state.range(0) == 1;
  engine::Engine e(Options());
  e.prefs.SetInt("Level", 3);
  e.scenes.LoadScene(app::RegisterGameScenes(e, {}));
  Frames(e, 3);
  for (auto _ : state) {
    if (!toLevel) {
      state.PauseTiming();
      game::HomeUIManager::TryInstance()->GoGamePlay(game::LevelType::Normal, 3);
      Frames(e, 3);
      state.ResumeTiming();
      game::UIManager::TryInstance()->GoHome(false);
      Frames(e, 2);
    } else {
      game::HomeUIManager::TryInstance()->GoGamePlay(game::LevelType::Normal, 3);
      Frames(e, 2);
      state.PauseTiming();
      Frames(e, 1);
      game::UIManager::TryInstance()->GoHome(false);
      Frames(e, 3);
      state.ResumeTiming();
    }
  }
  state.SetLabel(toLevel ? "home -> level" : "level -> home");
}
BENCHMARK(BM_SceneSwitch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
