// The board functions and the hint on the largest shipped board (most goods of every layout under
// assets/Levels). Measures only.
//   BM_FunctionUse/<kind>: the press (gathering, candidates, the start of the flight and the
//     shower) and, as the counter impactFrameMs, the heaviest frame of the shower (the one in which
//     the impact changes the board) of the median use; worstFrameMs is that of the slowest use.
//   BM_HintSearch: the copy of the live board and the solver's search for a winning line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "app/GamePlayScene.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "board/LevelConfig.h"
#include "economy/FunctionType.h"
#include "engine/Engine.h"
#include "play/HintSearch.h"

namespace {

constexpr double kDt = 1.0 / 60;
namespace fs = std::filesystem;

fs::path Assets() { return fs::path(SHELFTRIO_SOURCE_DIR) / "assets"; }

// The layout with the most goods, by file name.
std::string LargestLevel() {
  std::string best;
  size_t most = 0;
  for (const auto& entry : fs::directory_iterator(Assets() / "Levels")) {
    const game::LevelConfigParse parsed = game::LoadLevelConfigFile(entry.path().string());
    if (!parsed.config) continue;
    size_t goods = 0;
    for (const auto& c : parsed.config->containers)
      for (const auto& l : c.itemsInLayer)
        for (int id : l.items) goods += id > 0 ? 1 : 0;
    if (goods > most) most = goods, best = entry.path().stem().string();
  }
  return best;
}

const std::string& Largest() {
  static const std::string level = LargestLevel();
  return level;
}

void Boot(engine::Engine& e) {
  const std::string& level = Largest();
  app::GamePlaySetup setup;
  setup.layout = game::LoadLevelConfigFile((Assets() / "Levels" / (level + ".json")).string()).config;
  setup.layoutName = level;
  app::RegisterGamePlayScene(e, setup);
  e.scenes.LoadScene(app::kGamePlayScene);
  e.Step(kDt);
  e.Step(kDt);
}

engine::EngineOptions Options() {
  engine::EngineOptions options;
  options.collectDrawList = false;
  options.assetsDir = Assets();
  options.seed = 3;
  options.echoLog = false;
  return options;
}

void BM_FunctionUse(benchmark::State& state) {
  const auto kind = static_cast<game::FunctionType>(state.range(0));
  std::vector<double> heaviestFrames;  // per use: the heaviest frame of its shower
  for (auto _ : state) {
    state.PauseTiming();
    engine::Engine e(Options());
    Boot(e);
    game::GoodsSortLevel* board = game::GameLevelManager::Instance()->CurrentLevelModel();
    state.ResumeTiming();
    bool acted = false;
    auto done = [&acted](bool ok) { acted = ok; };
    switch (kind) {
      case game::FunctionType::Smash: board->DoSmash(done); break;
      case game::FunctionType::MagicStick: board->DoMagicStick(done); break;
      case game::FunctionType::TimeFreeze: board->DoTimeFreeze(done); break;
      default: board->DoRefresh(done); break;
    }
    state.PauseTiming();
    if (!acted) state.SkipWithError("the function found nothing to do on this board");
    double heaviest = 0;
    for (int f = 0; f < 150; ++f) {
      const auto start = std::chrono::steady_clock::now();
      e.Step(kDt);
      heaviest = std::max(heaviest,
                          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    heaviestFrames.push_back(heaviest);
    state.ResumeTiming();
  }
  // The median use, and the worst one (which on a shared machine also catches scheduling stalls).
  std::sort(heaviestFrames.begin(), heaviestFrames.end());
  state.counters["impactFrameMs"] = heaviestFrames.empty() ? 0 : heaviestFrames[heaviestFrames.size() / 2];
  state.counters["worstFrameMs"] = heaviestFrames.empty() ? 0 : heaviestFrames.back();
  state.SetLabel("layout " + Largest());
}
BENCHMARK(BM_FunctionUse)
    ->Arg(static_cast<int>(game::FunctionType::Smash))
    ->Arg(static_cast<int>(game::FunctionType::MagicStick))
    ->Arg(static_cast<int>(game::FunctionType::TimeFreeze))
    ->Arg(static_cast<int>(game::FunctionType::Refresh))
    ->Unit(benchmark::kMicrosecond);

void BM_HintSearch(benchmark::State& state) {
  engine::Engine e(Options());
  Boot(e);
  const game::GoodsSortLevel* board = game::GameLevelManager::Instance()->CurrentLevelModel();
  bool found = false;
  for (auto _ : state) {
    const game::HintSearch::Model model = game::HintSearch::Snapshot(*board);
    found = game::HintSearch::Solve(model).kind == game::HintKind::Win;
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = found ? 1 : 0;
  state.SetLabel("layout " + Largest());
}
BENCHMARK(BM_HintSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
