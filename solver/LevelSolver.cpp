#include "solver/LevelSolver.h"

#include <algorithm>

#include "solver/PortableHeap.h"
#include "solver/StateTable.h"

namespace game {

std::vector<BoardMove> LevelSolver::OrderedMoves(const PlayBoard::State& state) const {
  std::vector<BoardMove> moves;
  _board.Moves(state, moves, _limits.oneOfTwins);
  // Merges first, then moves that uncover a layer, then moves onto goods of the same kind.
  auto rank = [&](const BoardMove& move) {
    if (_board.CompletesMerge(state, move)) return 0;
    const bool sameKind = _board.FrontHolds(state, move.to, move.goods);
    if (_board.EmptiesFront(state, move)) return sameKind ? 1 : 2;
    if (sameKind) return 3;
    return _board.FrontCount(state, move.to) == 0 ? 5 : 4;
  };
  // Each move is ranked once, then the moves are taken rank by rank, keeping their order within one.
  constexpr int kRanks = 6;
  std::vector<int> ranks;
  ranks.reserve(moves.size());
  for (const BoardMove& move : moves) ranks.push_back(rank(move));
  std::vector<BoardMove> ordered;
  ordered.reserve(moves.size());
  for (int r = 0; r < kRanks; ++r) {
    for (size_t i = 0; i < moves.size(); ++i) {
      if (ranks[i] == r) ordered.push_back(moves[i]);
    }
  }
  return ordered;
}

SolveStats LevelSolver::Prove() const {
  struct Frame {
    PlayBoard::State state;
    std::vector<BoardMove> moves;
    size_t next = 0;
  };
  SolveStats stats;
  StateTable seen(_start.size());
  seen.Insert(_start);
  stats.positions = 1;
  if (_board.IsWon(_start)) {
    stats.solved = stats.exhaustive = true;
    return stats;
  }
  // A path far longer than the goods need is a wander, not a proof: it is cut, and the level is
  // then left to the complete search.
  const size_t maxDepth = 2 * static_cast<size_t>(_board.ItemCount()) + 20;
  bool cut = false;
  std::vector<Frame> stack;
  stack.push_back({_start, OrderedMoves(_start)});
  PlayBoard::State next;
  int merges = 0;
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.moves.size()) {
      stack.pop_back();
      continue;
    }
    const BoardMove move = frame.moves[frame.next++];
    next = frame.state;
    const PlayBoard::Outcome outcome = _board.Play(next, move, merges);
    if (stack.size() >= maxDepth) {
      cut = true;
      continue;
    }
    if (!seen.Insert(next).second) continue;
    ++stats.positions;
    if (outcome == PlayBoard::Outcome::Won) {
      stats.solved = true;
      for (size_t i = 0; i < stack.size(); ++i) stats.solution.push_back(stack[i].moves[stack[i].next - 1]);
      stats.shortest = static_cast<int>(stats.solution.size());
      return stats;
    }
    std::vector<BoardMove> moves = outcome == PlayBoard::Outcome::Lost ? std::vector<BoardMove>{} : OrderedMoves(next);
    if (moves.empty()) {
      ++stats.deadEnds;
      continue;
    }
    if (stats.positions > _limits.quickPositions || Stopped()) {
      stats.finished = false;
      return stats;
    }
    stack.push_back({next, std::move(moves)});
  }
  stats.finished = stats.exhaustive = !cut;
  return stats;
}

SolveStats LevelSolver::Solve() const {
  // A position's state is in `states` under the node's number.
  struct Node {
    int parent;
    BoardMove move;
    int depth;
  };
  struct Entry {
    int priority;  // moves made plus goods left: a merge gains, a plain move costs
    int depth;
    int node;
    // Ties are taken in the heap's own order, the same on every platform (PortableHeap).
    bool operator<(const Entry& other) const {
      return priority != other.priority ? priority > other.priority : depth < other.depth;
    }
  };

  SolveStats stats;
  std::vector<Node> nodes;
  StateTable states(_start.size());
  // Room for the budget, which the positions of one more expansion may pass; a larger one grows.
  constexpr int64_t kReserved = 1'000'000;
  const auto reserved = static_cast<size_t>(std::min(_limits.proofPositions, kReserved) + _limits.refinePositions);
  states.Reserve(reserved);
  nodes.reserve(reserved);
  PortableHeap<Entry> open;
  nodes.push_back({-1, {}, 0});
  states.Insert(_start);
  stats.positions = 1;
  if (_board.IsWon(_start)) {
    stats.solved = stats.exhaustive = true;
    return stats;
  }
  open.push({_board.RemainingItems(_start), 0, 0});
  int64_t budget = _limits.proofPositions;
  int bestNode = -1;
  int furthestNode = 0;
  stats.fewestLeft = _board.RemainingItems(_start);
  bool outOfBudget = false;

  // A position's children are played and hashed first, their index slots fetched together, and
  // then taken in order: the waits for memory overlap instead of following one another.
  struct Child {
    PlayBoard::State state;
    PlayBoard::Outcome outcome = PlayBoard::Outcome::Open;
    int merges = 0;
    uint64_t hash = 0;
  };
  std::vector<Child> children;
  PlayBoard::State state;
  std::vector<BoardMove> moves;
  while (!open.empty()) {
    const Entry entry = open.top();
    open.pop();
    if (entry.depth != nodes[entry.node].depth) continue;  // reached again by a shorter path since
    if (stats.solved && entry.depth + 1 >= stats.shortest) continue;
    state = states.At(entry.node);
    // Only merges take goods off the board, so the goods left follow from the entry's own count.
    const int stateLeft = entry.priority - entry.depth;
    _board.Moves(state, moves, _limits.oneOfTwins);
    if (children.size() < moves.size()) children.resize(moves.size());
    for (size_t i = 0; i < moves.size(); ++i) {
      Child& child = children[i];
      child.state = state;
      child.outcome = _board.Play(child.state, moves[i], child.merges);
      child.hash = StateTable::Hash(child.state);
      states.Prefetch(child.hash);
    }
    for (size_t i = 0; i < moves.size(); ++i) {
      const BoardMove& move = moves[i];
      const auto& [next, outcome, merges, hash] = children[i];
      const int depth = entry.depth + 1;
      const auto [node, added] = states.Insert(next, hash);
      if (added) {
        nodes.push_back({entry.node, move, depth});
        ++stats.positions;
      } else if (nodes[node].depth > depth) {
        nodes[node].parent = entry.node;
        nodes[node].move = move;
        nodes[node].depth = depth;
      } else {
        continue;
      }
      if (outcome == PlayBoard::Outcome::Won) {
        if (!stats.solved || depth < stats.shortest) {
          if (!stats.solved) budget = std::min(budget, stats.positions + _limits.refinePositions);
          stats.solved = true;
          stats.shortest = depth;
          bestNode = node;
        }
      } else if (outcome == PlayBoard::Outcome::Lost || !_board.HasMoves(next)) {
        if (added) ++stats.deadEnds;
      } else {
        const int left = stateLeft - 3 * merges;
        if (left < stats.fewestLeft) stats.fewestLeft = left, furthestNode = node;
        open.push({depth + left, depth, node});
      }
    }
    if (stats.positions > budget || Stopped()) {
      outOfBudget = true;
      break;
    }
  }
  auto pathTo = [&nodes](int node) {
    std::vector<BoardMove> path;
    for (int n = node; n > 0; n = nodes[n].parent) path.push_back(nodes[n].move);
    std::reverse(path.begin(), path.end());
    return path;
  };
  stats.solution = pathTo(bestNode);
  stats.furthest = pathTo(furthestNode);
  stats.finished = stats.solved || !outOfBudget;
  stats.exhaustive = !outOfBudget;
  return stats;
}

std::vector<BoardMove> LevelSolver::Shortcut(std::vector<BoardMove> solution) const {
  // A stopped search keeps the line as cut so far: it still wins.
  for (bool cut = true; cut && !Stopped();) {
    cut = false;
    std::vector<PlayBoard::State> states{_start};
    for (const BoardMove& move : solution) states.push_back(_board.Apply(states.back(), move).state);
    // Where each position of the line stands last, by its number in the table.
    StateTable line(_start.size());
    std::vector<size_t> last;
    for (size_t i = 0; i < states.size(); ++i) {
      const auto [number, added] = line.Insert(states[i]);
      if (added) {
        last.push_back(i);
      } else {
        last[number] = i;
      }
    }
    std::vector<BoardMove> shorter, moves;
    PlayBoard::State next;
    int merges = 0;
    for (size_t i = 0; i < solution.size();) {
      size_t reach = i + 1;
      BoardMove chosen = solution[i];
      _board.Moves(states[i], moves);
      for (const BoardMove& move : moves) {
        next = states[i];
        const PlayBoard::Outcome outcome = _board.Play(next, move, merges);
        if (outcome == PlayBoard::Outcome::Won) {
          reach = solution.size(), chosen = move;
          break;
        }
        if (outcome == PlayBoard::Outcome::Lost) continue;
        const int found = line.Find(next);
        if (found >= 0 && last[found] > reach) reach = last[found], chosen = move;
      }
      cut = cut || reach > i + 1;
      shorter.push_back(chosen);
      i = reach;
    }
    solution = std::move(shorter);
  }
  return solution;
}

}  // namespace game
