// A window frame of a moving board as the software renderer draws it: level 150 (21 shelves, six
// movers, a chained lock) before its first touch, its draw list built and drawn by the presenter
// into a software surface of the window's size; under the introductions of its new elements as a
// first visit shows them, or after they were closed, as it is played. Counts the heap allocations
// of each frame with a counting allocator: a steady frame should make none. Measures only.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "app/GamePlayScene.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlPresenter.h"
#include "play/HintManager.h"
#include "powerups/FunctionDataManager.h"
#include "powerups/FunctionManager.h"
#include "tests/support/Teaching.h"
#include "ui/OpenPanels.h"

namespace {

std::atomic<uint64_t> allocations{0};

}  // namespace

// Every allocation of the process is counted; the benchmark reads the count around its frames.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double kDt = 1.0 / 60;
constexpr int kWidth = 450, kHeight = 800;

// Level 150 in an engine whose presenter draws into a software surface of the window's size.
class SoftwareLevel150 {
 public:
  explicit SoftwareLevel150(bool teachingOff) : _engine(Options()) {
    _engine.screen.width = kWidth;
    _engine.screen.height = kHeight;
    _engine.SetPresenter(&_presenter);
    if (teachingOff) testing_support::TurnTeachingOff();
    app::GamePlaySetup setup;
    setup.level = 150;
    app::RegisterGamePlayScene(_engine, setup);
    _engine.scenes.LoadScene(app::kGamePlayScene);
  }
  ~SoftwareLevel150() { _engine.SetPresenter(nullptr); }
  SoftwareLevel150(const SoftwareLevel150&) = delete;
  SoftwareLevel150& operator=(const SoftwareLevel150&) = delete;

  engine::Engine& Engine() { return _engine; }
  const engine::SdlPresenter& Presenter() const { return _presenter; }

 private:
  static engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.assetsDir = std::filesystem::path(SHELFTRIO_SOURCE_DIR) / "assets";
    options.seed = 3;
    options.echoLog = false;
    return options;
  }
  // Fonts live for the whole run; the surface and renderer outlive the presenter that draws with them.
  struct Fonts {
    Fonts() { TTF_Init(); }
    ~Fonts() { TTF_Quit(); }
  } _fonts;
  engine::Engine _engine;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> _surface{
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_XRGB8888), &SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> _renderer{
      SDL_CreateSoftwareRenderer(_surface.get()), &SDL_DestroyRenderer};
  engine::SdlPresenter _presenter{_renderer.get(), _engine.resources, _surface.get()};
};

// Arguments: frames run before the timed ones, so the still picture is in place (or not yet);
// whether the introductions are closed first (then as many frames run again).
void BM_MovingBoardWindowFrame(benchmark::State& state) {
  SoftwareLevel150 level(false);
  engine::Engine& e = level.Engine();
  for (int64_t i = 0; i < state.range(0); ++i) e.Step(kDt);
  if (state.range(1) != 0) {
    // One introduction per new element, each opening as the one before closes.
    for (int n = 0; n < 10 && game::OpenPanels::Press(e, "UnlockGameElementPanel/CloseBtn"); ++n)
      for (int i = 0; i < 60; ++i) e.Step(kDt);
    for (int64_t i = 0; i < state.range(0); ++i) e.Step(kDt);
  }
  const uint64_t before = allocations.load();
  for (auto _ : state) e.Step(kDt);
  state.counters["allocations/frame"] = benchmark::Counter(
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
  state.counters["frames over the still picture"] = static_cast<double>(level.Presenter().FramesOverStill());
}
BENCHMARK(BM_MovingBoardWindowFrame)
    ->ArgNames({"warm", "closed"})
    ->Args({10, 0})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Unit(benchmark::kMicrosecond);

// A minute of level 150 on the real clock, drawn in software at 60 frames a second, with the hint
// button pressed every 5 s; before each press the last line is forgotten, so every hint is a fresh
// search, as after the player's own moves. Counters: the frame's own time (its step and draw, the
// main thread's work) at the median, the 99th percentile and the longest, over all frames and over
// the frames from each press to its hint; hintWaitMs, the longest from a press to its hint shown.
void BM_HintWindowFrames(benchmark::State& state) {
  std::vector<double> frames, searching;
  double longestWait = 0;
  for (auto _ : state) {
    SoftwareLevel150 level(true);
    engine::Engine& e = level.Engine();
    for (int f = 0; f < 10; ++f) e.Step(kDt);
    game::FunctionDataManager::SetAssistFunctions(true);
    game::FunctionManager::Instance()->SaveFunctionAmount(game::FunctionType::Hint, 99);
    e.time.realTimeFrames = true;
    constexpr int kFrames = 60 * 60, kEvery = 5 * 60;
    auto next = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point pressed;
    bool waiting = false;
    for (int f = 0; f < kFrames; ++f) {
      const auto start = std::chrono::steady_clock::now();
      if (f % kEvery == kEvery / 2) {
        game::HintManager::Instance()->Reset();
        waiting = game::OpenPanels::Press(e, "GamePlay/HintBtn");
        pressed = start;
      }
      e.Step(kDt);
      const auto end = std::chrono::steady_clock::now();
      const double ms = std::chrono::duration<double, std::milli>(end - start).count();
      frames.push_back(ms);
      if (waiting) searching.push_back(ms);
      if (waiting && game::HintManager::Instance()->IsShowing()) {
        waiting = false;
        longestWait = std::max(longestWait, std::chrono::duration<double, std::milli>(end - pressed).count());
      }
      next += std::chrono::microseconds(16'667);
      std::this_thread::sleep_until(next);
    }
  }
  auto at = [](std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
  };
  state.counters["p50Ms"] = at(frames, 0.5);
  state.counters["p99Ms"] = at(frames, 0.99);
  state.counters["maxMs"] = at(frames, 1);
  state.counters["searchingP99Ms"] = at(searching, 0.99);
  state.counters["searchingMaxMs"] = at(searching, 1);
  state.counters["hintWaitMs"] = longestWait;
}
BENCHMARK(BM_HintWindowFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
