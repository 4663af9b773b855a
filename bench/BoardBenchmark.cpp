// The board's frame cost on the busiest shipped layout (found when the benchmark starts: the
// most shelves, then the most movers, locks and goods), on a layout with movers and two chained
// locks, and the speed of a headless replay. Measures only; prints per-frame times and frames per
// second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <tuple>

#include "app/GamePlayScene.h"
#include "app/Replay.h"
#include "board/BaseContainer.h"
#include "board/ContainerLayer.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "engine/Camera.h"
#include "engine/Engine.h"

namespace {

constexpr double kDt = 1.0 / 60;

std::filesystem::path Assets() { return std::filesystem::path(SHELFTRIO_SOURCE_DIR) / "assets"; }

// How busy a layout is: shelves first, then moving shelves, locks and goods.
std::tuple<size_t, int, int, int> Busyness(const game::LevelConfig& config) {
  int movers = 0, goods = 0;
  for (const game::ContainerInfo& c : config.containers) {
    movers += c.containerType == static_cast<int>(game::ContainerType::Move) ? 1 : 0;
    for (const game::ItemsInLayer& layer : c.itemsInLayer)
      for (int id : layer.items) goods += id != 0 ? 1 : 0;
  }
  return {config.containers.size(), movers, config.lockContainerCount, goods};
}

// The busiest layout of assets/Levels, read once.
const game::LevelConfig& BusiestLayout() {
  static const game::LevelConfig busiest = [] {
    game::LevelConfig best;
    std::filesystem::path bestFile;
    for (const auto& entry : std::filesystem::directory_iterator(Assets() / "Levels")) {
      game::LevelConfigParse parsed = game::LoadLevelConfigFile(entry.path().string());
      if (parsed.config && (bestFile.empty() || Busyness(*parsed.config) > Busyness(best))) {
        best = std::move(*parsed.config);
        bestFile = entry.path();
      }
    }
    const auto [shelves, movers, locks, goods] = Busyness(best);
    std::fprintf(stderr, "busiest layout: %s (%zu shelves, %d movers, %d locks, %d goods)\n",
                 bestFile.filename().c_str(), shelves, movers, locks, goods);
    return best;
  }();
  return busiest;
}

engine::EngineOptions Options(uint64_t seed, bool draw = true) {
  engine::EngineOptions options;
  options.collectDrawList = draw;
  options.assetsDir = Assets();
  options.seed = seed;
  options.echoLog = false;
  return options;
}

void BootBusiestLayout(engine::Engine& e) {
  app::GamePlaySetup setup;
  setup.layout = BusiestLayout();
  app::RegisterGamePlayScene(e, setup);
  e.scenes.LoadScene(app::kGamePlayScene);
  e.Step(kDt);
  e.Step(kDt);
}

engine::Vec2 ScreenOf(engine::Engine& e, engine::Vec3 world) {
  return engine::Camera::Main(e)->WorldToScreenPoint(world).XY();
}

// A frame of play with an item held and moving under the finger: input, hit tests, smoothing,
// combo decay, the countdown, tweens and the draw list.
// Argument 1: with the draw list (a window frame); 0: the board's own work (a headless frame).
void BM_BoardFrameWhileDragging(benchmark::State& state) {
  engine::Engine e(Options(3, state.range(0) != 0));
  BootBusiestLayout(e);
  game::GoodsSortLevel* board = game::GameLevelManager::Instance()->CurrentLevelModel();
  game::Item* item = board->IdleContainerList()[0]->FirstContainerLayer()->IdleItems().front();
  const engine::Vec2 a = ScreenOf(e, item->GetNode().Position());
  const engine::Vec2 b = ScreenOf(e, board->IdleContainerList()[1]->GetNode().Position());
  e.input.PointerDown(a);
  e.Step(kDt);
  bool toB = true;
  for (auto _ : state) {
    e.input.PointerMove(toB ? b : a);
    toB = !toB;
    e.Step(kDt);
  }
}
BENCHMARK(BM_BoardFrameWhileDragging)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame of play with nothing touched: what the board costs every frame it merely runs.
void BM_BoardFrameIdlePlaying(benchmark::State& state) {
  engine::Engine e(Options(3, state.range(0) != 0));
  BootBusiestLayout(e);
  e.input.PointerDown({5, 5});  // the first touch starts the level (outside every shelf)
  e.Step(kDt);
  e.input.PointerUp({5, 5});
  e.Step(kDt);
  for (auto _ : state) e.Step(kDt);
}
BENCHMARK(BM_BoardFrameIdlePlaying)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A frame of the movers fixture before the first touch: six movers travel and wrap, eight chains
// swing in the physics world. Argument as above.
void BM_MoversAndChainsFrame(benchmark::State& state) {
  engine::Engine e(Options(3, state.range(0) != 0));
  const auto fixture = std::filesystem::path(SHELFTRIO_SOURCE_DIR) / "tests/board/fixtures/movers_drops_locks.json";
  game::LevelConfigParse parsed = game::LoadLevelConfigFile(fixture.string());
  if (!parsed.config) {
    state.SkipWithError(parsed.error.c_str());
    return;
  }
  app::GamePlaySetup setup;
  setup.layout = std::move(parsed.config);
  app::RegisterGamePlayScene(e, setup);
  e.scenes.LoadScene(app::kGamePlayScene);
  e.Step(kDt);
  e.Step(kDt);
  for (auto _ : state) e.Step(kDt);
}
BENCHMARK(BM_MoversAndChainsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Headless replay throughput: level 1 won in two drags, then the scene builds the next levels.
void BM_HeadlessReplay(benchmark::State& state) {
  app::Replay replay;
  replay.seed = 5;
  replay.level = 1;
  replay.frames = 3000;
  for (auto [frame, from, slot, to] : {std::tuple{20, 1, 0, 0}, {80, 1, 1, 2}}) {
    app::ReplayEvent ev;
    ev.frame = frame;
    ev.kind = app::ReplayEvent::Kind::Drag;
    ev.fromContainer = from, ev.fromSlot = slot, ev.toContainer = to;
    replay.events.push_back(ev);
  }
  int64_t frames = 0;
  for (auto _ : state) {
    engine::Engine e(Options(replay.seed, false));
    app::GamePlaySetup setup;
    setup.level = 1;
    app::RegisterGamePlayScene(e, setup);
    e.scenes.LoadScene(app::kGamePlayScene);
    app::ReplayDriver driver(replay);
    for (int64_t f = 0; f < replay.frames; ++f) {
      driver.BeforeFrame(e, f);
      e.Step(replay.dt);
    }
    frames += replay.frames;
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessReplay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
