// Building and tearing down huge boards, and a frame with many movers: both must grow linearly
// with the board. Measures only.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GamePlayScene.h"
#include "board/LevelConfig.h"
#include "engine/Engine.h"

namespace {

constexpr double kDt = 1.0 / 60;

// A grid of one-goods-kind-per-shelf normal shelves (three of a kind, so the board is sound);
// with movers, every shelf travels along its row.
game::LevelConfig Grid(int shelves, bool movers) {
  game::LevelConfig config;
  config.time = 600;
  const int columns = 40;
  for (int i = 0; i < shelves; ++i) {
    game::ContainerInfo info;
    info.posX = (i % columns) * 6;
    info.posY = (i / columns) * 4;
    info.numberLayer = 1;
    info.moveType = movers ? static_cast<int>(game::ContainerMoveType::Horizontal_Right) : 0;
    info.speed = movers ? 1.0f : 0.0f;
    const int goods = 1 + i % 12;
    info.itemsInLayer.push_back({{goods, goods, goods}});
    config.containers.push_back(std::move(info));
  }
  return config;
}

engine::EngineOptions Options() {
  engine::EngineOptions options;
  options.assetsDir = std::filesystem::path(SHELFTRIO_SOURCE_DIR) / "assets";
  options.echoLog = false;
  options.collectDrawList = false;
  return options;
}

// Loads the scene with the layout and runs the frame that builds the board.
void Build(engine::Engine& e, const game::LevelConfig& layout) {
  app::GamePlaySetup setup;
  setup.layout = layout;
  app::RegisterGamePlayScene(e, setup);
  e.scenes.LoadScene(app::kGamePlayScene);
  e.Step(kDt);
  e.Step(kDt);
}

void BM_BuildBoard(benchmark::State& state) {
  const game::LevelConfig layout = Grid(static_cast<int>(state.range(0)), false);
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::Engine e(Options());
      state.ResumeTiming();
      Build(e, layout);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildBoard)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Tearing a built board down: the scene switch that destroys every node of the board.
void BM_TearDownBoard(benchmark::State& state) {
  const game::LevelConfig layout = Grid(static_cast<int>(state.range(0)), false);
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::Engine e(Options());
      Build(e, layout);
      state.ResumeTiming();
      e.world.DestroyNonPersistent();
      state.PauseTiming();
    }
    // The loop body must end with the timer running; the engine's own teardown is not timed.
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TearDownBoard)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One frame with this many shelves travelling along their rows.
void BM_MoversFrame(benchmark::State& state) {
  engine::Engine e(Options());
  Build(e, Grid(static_cast<int>(state.range(0)), true));
  for (auto _ : state) e.Step(kDt);
}
BENCHMARK(BM_MoversFrame)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
