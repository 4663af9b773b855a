#include "solver/HintPlanner.h"

#include <algorithm>
#include <tuple>

namespace game {

bool HintPlanner::Wins(PlayBoard::State state, const std::vector<BoardMove>& line) const {
  for (const BoardMove& move : line) {
    const std::vector<BoardMove> legal = _board.Moves(state);
    if (std::find(legal.begin(), legal.end(), move) == legal.end()) return false;
    PlayBoard::Result next = _board.Apply(state, move);
    if (next.outcome != PlayBoard::Outcome::Open) return next.outcome == PlayBoard::Outcome::Won;
    state = std::move(next.state);
  }
  return false;
}

bool HintPlanner::Better(const HintPlan& a, const HintPlan& b) const {
  if (Fits(a) != Fits(b)) return Fits(a);
  // A line whose moves can never all be made counts as the slowest.
  const double slow = std::numeric_limits<double>::max();
  const double aSeconds = a.seconds < 0 ? slow : a.seconds, bSeconds = b.seconds < 0 ? slow : b.seconds;
  // Of lines that fit, the shortest; of lines that do not, the one that comes closest.
  if (Fits(a) && a.line.size() != b.line.size()) return a.line.size() < b.line.size();
  return aSeconds < bSeconds;
}

HintPlan HintPlanner::RoomiestMove(const PlayBoard::State& state) const {
  HintPlan plan{HintKind::Suggestion, {}, -1};
  std::tuple<int, bool, int> best{-1, false, 0};
  for (const BoardMove& move : _board.Moves(state)) {
    const PlayBoard::Result next = _board.Apply(state, move);
    if (next.outcome == PlayBoard::Outcome::Lost) continue;
    const std::vector<int> front = _board.Front(state, move.to);
    const bool pair = std::count(front.begin(), front.end(), move.goods) == 1;
    const std::tuple<int, bool, int> score{next.merges, pair, -_board.RemainingItems(next.state)};
    if (plan.line.empty() || score > best) best = score, plan.line = {move};
  }
  return plan;
}

HintPlan HintPlanner::Plan(const PlayBoard::State& state, const std::vector<BoardMove>& previous,
                           const Progress& progress) const {
  if (_board.IsWon(state)) return {HintKind::Win, {}, 0};
  std::optional<HintPlan> won;
  auto offer = [&](std::vector<BoardMove> line) {
    HintPlan plan{HintKind::Win, std::move(line), -1};
    plan.seconds = Seconds(plan.line);
    if (won && !Better(plan, *won)) return;
    won = std::move(plan);
    if (progress) progress(*won);
  };
  if (!previous.empty()) {
    const std::vector<BoardMove> rest(previous.begin() + 1, previous.end());
    if (Wins(state, rest)) {
      offer(rest);
    } else if (Wins(state, previous)) {
      offer(previous);
    }
    if (won && Fits(*won)) return *won;
  }

  const HintPlan roomiest = RoomiestMove(state);
  if (!won && progress && !roomiest.line.empty()) progress(roomiest);

  LevelSolver::Limits limits;
  limits.quickPositions = _limits.quickPositions;
  limits.proofPositions = _limits.searchPositions;
  limits.refinePositions = _limits.refinePositions;
  limits.stop = _limits.stop;
  limits.oneOfTwins = _limits.oneOfTwins;
  const LevelSolver solver(_board, limits, state);
  // The quick proof finds a line, often a wandering one, or proves there is none; the best-first
  // search then looks for a short line. Both lines lose their detours before they are compared.
  const SolveStats quick = solver.Prove();
  if (quick.solved && !quick.solution.empty()) offer(solver.Shortcut(quick.solution));
  if (!won && quick.finished && quick.exhaustive) return {};
  // A stopped planner's answer is not waited for: it ends with what it has.
  if (Stopped()) return won ? *won : roomiest;
  const SolveStats search = solver.Solve();
  if (search.solved && !search.solution.empty()) offer(solver.Shortcut(search.solution));
  if (won) return *won;
  if (search.exhaustive) return {};
  HintPlan suggestion = search.furthest.empty() ? roomiest : HintPlan{HintKind::Suggestion, {search.furthest.front()}};
  suggestion.goodsLeft = search.fewestLeft;
  return suggestion;
}

}  // namespace game
