// The hint and the refresh's judge on the shipped levels. Measures only.
//   BM_HintAnswer/<layout>: one per layout of assets/Levels (filter with
//     --benchmark_filter=BM_HintAnswer/100/). Fresh answers (no earlier line to continue), as
//     after the player's own moves or a refresh, at every fourth position of the line that
//     following hints plays from the level's start; counters p50Ms, p99Ms and maxMs over those
//     answers (wall time), p99CpuMs (the thread's processor time, which a loaded machine does not
//     stretch), lineMoves (the first hint's line) and lineSeconds (its time at the hint's 3 s a
//     move).
//   BM_RefreshWinnable/<level>/<moves>: levels 100, 150, hard 30 and super-hard 30 played with
//     seeds 1 to 20, Refresh pressed on the first frame of play (start) or after the first half of
//     the hint's line was played (halfway, by drags as a replay makes them). Counters: provedShare (share of
//     refreshed boards that a large search proves winnable in the time left), firstDealShare (the
//     same for one plain random deal of the same board, as every refresh made before the judge)
//     and judgeMs (the judge's time, median).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/GamePlayScene.h"
#include "app/Replay.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "board/Item.h"
#include "board/LevelConfig.h"
#include "engine/Engine.h"
#include "play/HintSearch.h"
#include "play/ShuffleProver.h"
#include "solver/PlayerClock.h"
#include "tests/support/Teaching.h"

namespace {

namespace fs = std::filesystem;
constexpr double kDt = 1.0 / 60;
constexpr int kSampleEvery = 4;
constexpr int kSeeds = 20;

fs::path Assets() { return fs::path(SHELFTRIO_SOURCE_DIR) / "assets"; }

// This thread's processor time in ms: beside the wall time, what a loaded machine does not add.
double ThreadCpuMillis() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Millis(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

// The camera size of a layout's level row (LevelConfigDesign.csv: ID, ..., OrthographicSize, ...).
float OrthographicSize(const std::string& layout) {
  std::ifstream table(Assets() / "Tables" / "LevelConfigDesign.csv");
  std::string row;
  while (std::getline(table, row)) {
    if (row.rfind(layout + ",", 0) != 0) continue;
    size_t at = 0;
    for (int field = 0; field < 3; ++field) at = row.find(',', at) + 1;
    return std::stof(row.substr(at));
  }
  return 10;
}

void BM_HintAnswer(benchmark::State& state, const std::string& layout) {
  const game::LevelConfig config = *game::LoadLevelConfigFile((Assets() / "Levels" / (layout + ".json")).string()).config;
  // The first Normal shelves take the locks.
  std::vector<int> locks;
  for (size_t c = 0; c < config.containers.size() && static_cast<int>(locks.size()) < config.lockContainerCount; ++c)
    if (config.containers[c].containerType == static_cast<int>(game::ContainerType::Normal))
      locks.push_back(static_cast<int>(c));
  const game::PlayBoard board(config, locks);
  const float size = OrthographicSize(layout);
  const double limit = config.time > 0 ? config.time : game::HintPlanner::kNoLimit;
  std::vector<double> answers, processor;
  size_t lineMoves = 0;
  double lineSeconds = 0;
  for (auto _ : state) {
    answers.clear();
    processor.clear();
    game::PlayBoard::State position = board.Start();
    std::vector<game::BoardMove> line;
    for (int step = 0; !board.IsWon(position) && step < 4 * board.ItemCount(); ++step) {
      if (step % kSampleEvery == 0) {
        const auto started = std::chrono::steady_clock::now();
        const double cpuStarted = ThreadCpuMillis();
        game::PlayerClock clock(config, size);  // as the worker makes its own
        auto seconds = [&clock](const std::vector<game::BoardMove>& moves) {
          return clock.Seconds(moves, game::PlayerPace::kHint);
        };
        const game::HintPlan fresh = game::HintPlanner(board, {}, seconds, limit).Plan(position);
        answers.push_back(Millis(started));
        processor.push_back(ThreadCpuMillis() - cpuStarted);
        if (step == 0) lineMoves = fresh.line.size(), lineSeconds = fresh.seconds;
        if (line.empty()) line = fresh.line;
      }
      if (line.empty()) break;
      position = board.Apply(position, line.front()).state;
      line.erase(line.begin());
    }
  }
  state.counters["p50Ms"] = Percentile(answers, 0.5);
  state.counters["p99Ms"] = Percentile(answers, 0.99);
  state.counters["p99CpuMs"] = Percentile(processor, 0.99);
  state.counters["maxMs"] = answers.empty() ? 0 : *std::max_element(answers.begin(), answers.end());
  state.counters["answers"] = static_cast<double>(answers.size());
  state.counters["lineMoves"] = static_cast<double>(lineMoves);
  state.counters["lineSeconds"] = lineSeconds;
}

engine::EngineOptions Options(uint64_t seed) {
  engine::EngineOptions options;
  options.collectDrawList = false;
  options.assetsDir = Assets();
  options.seed = seed;
  options.echoLog = false;
  return options;
}

// The level's real board: its table row (time, camera size) and the goods it draws, with no
// introduction open over it (one holds the play until it is closed).
game::GoodsSortLevel* BootLevel(engine::Engine& e, game::LevelType type, int level) {
  app::GamePlaySetup setup;
  if (type == game::LevelType::Normal) {
    setup.level = level;
  } else {
    setup.track = app::TrackLevel{type, level};
  }
  testing_support::TurnTeachingOff();
  app::RegisterGamePlayScene(e, setup);
  e.scenes.LoadScene(app::kGamePlayScene);
  for (int f = 0; f < 3; ++f) e.Step(kDt);
  return game::GameLevelManager::Instance()->CurrentLevelModel();
}

// Whether a large search proves the board winnable in the time left: either the hint's or the
// refresh judge's (goods onto one of alike empty shelves).
bool ProvedInTime(const game::HintSearch::Model& model) {
  for (const bool oneOfTwins : {false, true}) {
    game::HintPlanner::Limits large;
    large.quickPositions = 20'000;
    large.searchPositions = 300'000;
    large.oneOfTwins = oneOfTwins;
    const game::HintAnswer answer = game::HintSearch::Solve(model, {}, large);
    if (answer.kind == game::HintKind::Win && answer.seconds >= 0 && answer.seconds <= model.secondsLeft) return true;
  }
  return false;
}

// Plays the first half of the hint's line on the board by drags.
void PlayHalfTheLine(engine::Engine& e, game::GoodsSortLevel& board) {
  game::HintAnswer answer = game::HintSearch::Solve(game::HintSearch::Snapshot(board));
  const size_t half = answer.line.size() / 2;
  int64_t frame = 0;
  for (size_t move = 0; move < half && answer.move; ++move) {
    app::Replay drag;
    app::ReplayEvent event;
    event.kind = app::ReplayEvent::Kind::Drag;
    event.frame = frame;
    event.fromContainer = answer.move->fromIndex, event.fromSlot = answer.move->fromSlot;
    event.toContainer = answer.move->toIndex;
    drag.events = {event};
    app::ReplayDriver driver(drag);
    for (int f = 0; f < app::ReplayDriver::kDragFrames + 40; ++f) {
      driver.BeforeFrame(e, frame++);
      e.Step(kDt);
    }
    answer = game::HintSearch::Solve(game::HintSearch::Snapshot(board), answer.line);
  }
}

void BM_RefreshWinnable(benchmark::State& state, game::LevelType type, int level, bool halfway) {
  int proved = 0, firstDealProved = 0, refreshes = 0;
  std::vector<double> judged;
  uint64_t seed = 0;
  for (auto _ : state) {
    engine::Engine e(Options(++seed));
    game::GoodsSortLevel* board = BootLevel(e, type, level);
    if (board == nullptr) {
      state.SkipWithError("no such level");
      return;
    }
    if (halfway) PlayHalfTheLine(e, *board);
    // The first deal, judged alone, for the share before the judge.
    std::map<const game::Item*, game::HintSearch::Place> where;
    const game::HintSearch::Model before = game::HintSearch::Snapshot(*board, &where);
    const std::vector<game::Item*> items = board->GetNormalAndMoveContainerAllItems(false);
    std::vector<game::HintSearch::Place> places;
    std::vector<int> goods;
    for (const game::Item* item : items) places.push_back(where.at(item)), goods.push_back(item->ItemId());
    engine::Random random(seed);  // keys of the same kind as the board's
    std::vector<float> keys;
    for (size_t i = 0; i < items.size(); ++i) keys.push_back(random.Value());
    firstDealProved += ProvedInTime(game::ShuffleProver::Dealt(before, places, goods, keys)) ? 1 : 0;

    bool acted = false;
    const auto started = std::chrono::steady_clock::now();
    board->DoRefresh([&acted](bool ok) { acted = ok; });
    game::GameLevelManager::Instance()->GetShuffleJudge()->Choice();  // waits for the judge
    judged.push_back(Millis(started));
    for (int f = 0; f < 120; ++f) e.Step(kDt);  // the shower and its impact
    if (!acted) {
      state.SkipWithError("the refresh did not act");
      return;
    }
    ++refreshes;
    proved += ProvedInTime(game::HintSearch::Snapshot(*board)) ? 1 : 0;
  }
  state.counters["provedShare"] = refreshes > 0 ? static_cast<double>(proved) / refreshes : 0;
  state.counters["firstDealShare"] = refreshes > 0 ? static_cast<double>(firstDealProved) / refreshes : 0;
  state.counters["judgeMs"] = Percentile(judged, 0.5);
}

const bool kRegistered = [] {
  std::vector<std::string> layouts;
  for (const auto& entry : fs::directory_iterator(Assets() / "Levels"))
    if (entry.path().extension() == ".json") layouts.push_back(entry.path().stem().string());
  std::sort(layouts.begin(), layouts.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  for (const std::string& layout : layouts)
    benchmark::RegisterBenchmark(("BM_HintAnswer/" + layout).c_str(), BM_HintAnswer, layout)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  const std::vector<std::tuple<std::string, game::LevelType, int>> refreshed{{"100", game::LevelType::Normal, 100},
                                                                             {"150", game::LevelType::Normal, 150},
                                                                             {"hard30", game::LevelType::Hard, 30},
                                                                             {"superhard30", game::LevelType::SuperHard, 30}};
  for (const auto& [name, type, level] : refreshed)
    for (const bool halfway : {false, true})
      benchmark::RegisterBenchmark(("BM_RefreshWinnable/" + name + (halfway ? "/halfway" : "/start")).c_str(),
                                   BM_RefreshWinnable, type, level, halfway)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(kSeeds);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
