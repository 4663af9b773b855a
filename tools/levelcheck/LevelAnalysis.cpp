#include "tools/levelcheck/LevelAnalysis.h"

#include <algorithm>

#include "engine/Random.h"
#include "solver/PlayerClock.h"

namespace game {
namespace {

constexpr int kCasualPlays = 64;
constexpr double kMergePreference = 0.85;  // how often a casual player sees a merge that is there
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

// One play-through by a player who takes a visible merge most of the time and otherwise moves at random.
bool CasualPlayWins(const LevelConfig& config, engine::Random& random) {
  std::vector<int> candidates = LockCandidates(config);
  random.Shuffle(candidates);
  candidates.resize(std::min<size_t>(candidates.size(), std::max(0, config.lockContainerCount)));
  const PlayBoard board(config, candidates);
  PlayBoard::State state = board.Start();
  const int moveCap = 4 * board.ItemCount() + 30;
  for (int step = 0; step < moveCap; ++step) {
    const std::vector<BoardMove> moves = board.Moves(state);
    if (moves.empty()) return false;
    std::vector<BoardMove> merges;
    for (const BoardMove& move : moves) {
      if (board.CompletesMerge(state, move)) merges.push_back(move);
    }
    const bool takeMerge = !merges.empty() && random.Value() < kMergePreference;
    const std::vector<BoardMove>& pool = takeMerge ? merges : moves;
    const PlayBoard::Result result = board.Apply(state, pool[random.Range(0, static_cast<int>(pool.size()))]);
    if (result.outcome != PlayBoard::Outcome::Open) return result.outcome == PlayBoard::Outcome::Won;
    state = result.state;
  }
  return false;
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

double LevelAnalysis::CasualFailRate(const LevelConfig& config, uint64_t seed) {
  engine::Random random(seed);
  int failures = 0;
  for (int i = 0; i < kCasualPlays; ++i) failures += CasualPlayWins(config, random) ? 0 : 1;
  return static_cast<double>(failures) / kCasualPlays;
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
    if (!stats.solved) {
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

  analysis.casualFailRate = CasualFailRate(config, settings.seed);
  analysis.locks = static_cast<int>(lines.front().size());
  analysis.SetTime(config.time);
  return analysis;
}

void LevelAnalysis::SetTime(int seconds) {
  movesPerSecond = seconds > 0 ? static_cast<double>(shortest) / seconds : 0.0;
  // Merges to make, weighted by how easily a casual player gets stuck and by how hard the clock
  // pushes; each lock holds back a shelf until four merges are made elsewhere.
  const double merges = items / 3.0;
  difficulty = (merges + 2.0 * locks) * (1.0 + 2.0 * casualFailRate) * (1.0 + movesPerSecond);
}

}  // namespace game
