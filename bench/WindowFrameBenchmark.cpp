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
#include <new>

#include "app/GamePlayScene.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlPresenter.h"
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

// Arguments: frames run before the timed ones, so the still picture is in place (or not yet);
// whether the introductions are closed first (then as many frames run again).
void BM_MovingBoardWindowFrame(benchmark::State& state) {
  TTF_Init();
  engine::EngineOptions options;
  options.assetsDir = std::filesystem::path(SHELFTRIO_SOURCE_DIR) / "assets";
  options.seed = 3;
  options.echoLog = false;
  {
    engine::Engine e(options);
    e.screen.width = kWidth;
    e.screen.height = kHeight;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
      engine::SdlPresenter presenter(renderer, e.resources, surface);
      e.SetPresenter(&presenter);
      app::GamePlaySetup setup;
      setup.level = 150;
      app::RegisterGamePlayScene(e, setup);
      e.scenes.LoadScene(app::kGamePlayScene);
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
      state.counters["frames over the still picture"] = static_cast<double>(presenter.FramesOverStill());
      e.SetPresenter(nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  TTF_Quit();
}
BENCHMARK(BM_MovingBoardWindowFrame)
    ->ArgNames({"warm", "closed"})
    ->Args({10, 0})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
