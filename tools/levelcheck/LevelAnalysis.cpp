#include "tools/levelcheck/LevelAnalysis.h"

#include <algorithm>

#include "board/ContainerKinds.h"
#include "engine/Random.h"
#include "solver/PlayerClock.h"

namespace game {
namespace {

constexpr double kLongestPlay = 3600;  // seconds a player is followed on a level without a clock
constexpr int64_t kShorteningPositions = 6'000;
constexpr int64_t kRouteRefinePositions = 500;

std::vector<int> LockCandidates(const LevelConfig& config) {
  std::vector<int> candidates;
  for (size_t i = 0; i < config.containers.size(); ++i) {
    if (config.containers[i].containerType == static_cast<int>(ContainerType::Normal)) {
      candidates.push_back(static_cast<int>(i));
    }
  }
  return candidates;
}

void ExtendLines(const std::vector<int>& candidates, size_t length, std::vector<int>& line,
                 std::vector<std::vector<int>>& lines) {
  if (line.size() == length) {
    lines.push_back(line);
    return;
  }
  for (int c : candidates) {
    if (std::find(line.begin(), line.end(), c) != line.end()) continue;
    line.push_back(c);
    ExtendLines(candidates, length, line, lines);
    line.pop_back();
  }
}

}  // namespace

std::vector<std::vector<int>> LevelAnalysis::LockLines(const LevelConfig& config) {
  const std::vector<int> candidates = LockCandidates(config);
  const size_t length = std::min<size_t>(candidates.size(), std::max(0, config.lockContainerCount));
  std::vector<std::vector<int>> lines;
  std::vector<int> line;
  ExtendLines(candidates, length, line, lines);
  return lines;
}

LevelAnalysis LevelAnalysis::Run(const LevelConfig& config, const MeasureSettings& settings) {
  const LevelSolver::Limits& limits = settings.limits;
  // The short best-first route is held to a small budget: it only improves the length and the time.
  LevelSolver::Limits routeLimits = limits;
  routeLimits.proofPositions = std::min<int64_t>(limits.proofPositions, kShorteningPositions);
  routeLimits.refinePositions = std::min<int64_t>(limits.refinePositions, kRouteRefinePositions);
  PlayerClock clock(config, settings.orthographicSize);
  LevelAnalysis analysis;
  analysis.solvable = true;
  const std::vector<std::vector<int>> lines = LockLines(config);
  // Each lock line is proved, then timed on the faster of its proof and a short best-first route.
  // The reported length is that of the line that took the most searching.
  int64_t hardestPositions = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const PlayBoard board(config, lines[i]);
    analysis.goodsKinds = board.GoodsKinds();
    analysis.items = board.ItemCount();
    const LevelSolver solver(board, limits);
    SolveStats stats = solver.Prove();
    ++analysis.lockPicks;
    analysis.positions += stats.positions;
    analysis.deadEnds += stats.deadEnds;
    if (!stats.finished) {  // the quick proof wandered off; the steadier search decides
      analysis.quickProofs = false;
      stats = solver.Solve();
      analysis.positions += stats.positions;
      analysis.deadEnds += stats.deadEnds;
    }
    if (!stats.solved || (settings.mostPositions > 0 && analysis.positions > settings.mostPositions)) {
      analysis.solvable = false;
      analysis.finished = stats.finished;
      analysis.failingLockLine = lines[i];
      return analysis;
    }
    // Detours are cut out of every route: a player plans ahead rather than wandering as the
    // depth-first proof may.
    std::vector<std::vector<BoardMove>> routes{solver.Shortcut(std::move(stats.solution))};
    const LevelSolver router(board, routeLimits);
    if (SolveStats route = router.Solve(); route.solved) routes.push_back(router.Shortcut(std::move(route.solution)));
    double seconds = -1;
    size_t length = routes.front().size();
    for (const std::vector<BoardMove>& route : routes) {
      length = std::min(length, route.size());
      const double timed = clock.Seconds(route, settings.pace);
      if (timed >= 0 && (seconds < 0 || timed < seconds)) seconds = timed;
    }
    analysis.neededSeconds = seconds < 0 || analysis.neededSeconds < 0 ? -1 : std::max(analysis.neededSeconds, seconds);
    if (stats.positions > hardestPositions) {
      hardestPositions = stats.positions;
      analysis.shortest = static_cast<int>(length);
    }
  }

  analysis.locks = static_cast<int>(lines.front().size());
  if (settings.play) analysis.Play(config, settings);
  analysis.SetTime(config.time);
  return analysis;
}

double LevelAnalysis::FrontFill(const LevelConfig& config) {
  const PlayBoard board(config, {});
  int goods = 0, slots = 0;
  for (int c = 0; c < board.ContainerCount(); ++c) {
    goods += static_cast<int>(board.Front(board.Start(), c).size());
    slots += SlotCount(KindOf(config.containers[c].containerType));
  }
  return slots > 0 ? static_cast<double>(goods) / slots : 0;
}

void LevelAnalysis::Play(const LevelConfig& config, const MeasureSettings& settings) {
  frontFill = FrontFill(config);
  const double seconds = settings.playSeconds > 0 ? settings.playSeconds : config.time > 0 ? config.time : kLongestPlay;
  const SimulatedPlayers players(config, settings.orthographicSize);
  casual = players.Casual(settings.seed, seconds);
  // The planner is followed to its end, so a clock too short for it shows by how much.
  planner = players.Planner(settings.seed, kLongestPlay);
}

double LevelAnalysis::PlannerWait() const {
  return planner.won ? std::max(0.0, planner.seconds - planner.moves * SimulatedPlayers::kPlannerPace) : 0.0;
}

void LevelAnalysis::SetTime(int seconds) {
  movesPerSecond = seconds > 0 ? static_cast<double>(shortest) / seconds : 0.0;
  casualShares = casual.At(seconds);
  plannerClockUse = seconds > 0 && planner.won ? planner.seconds / seconds : 0.0;
}

}  // namespace game
