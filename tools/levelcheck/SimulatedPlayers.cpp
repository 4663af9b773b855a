#include "tools/levelcheck/SimulatedPlayers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

#include "board/ContainerKinds.h"
#include "engine/Random.h"
#include "solver/PlayBoard.h"
#include "tools/levelcheck/LevelAnalysis.h"
#include "solver/PlayerClock.h"

namespace game {
namespace {

constexpr double kFrame = BoardGeometry::kFrameSeconds;
const int kDragFrames = static_cast<int>(std::ceil(PlayerClock::kDragSeconds / kFrame));

// A player's own clock: each move takes the pace, and waits until both its shelves are on screen.
class MoveTimer {
 public:
  MoveTimer(PlayerClock& clock, double pace, int startFrame)
      : _clock(clock),
        _thinkFrames(static_cast<int>(std::ceil(std::max(0.0, pace - PlayerClock::kDragSeconds) / kFrame))),
        _frame(startFrame) {}
  // Seconds since the first touch once the move is made; negative when its shelves never show together.
  double Make(const BoardMove& move) {
    const int ready = _started ? _frame + kDragFrames + _thinkFrames : _frame;
    _frame = _clock.NextChance(ready, move.from, move.to);
    if (_frame < 0) return -1;
    if (!_started) _start = _frame, _started = true;
    return (_frame + kDragFrames - _start) * kFrame;
  }

 private:
  PlayerClock& _clock;
  int _thinkFrames;
  int _frame;
  int _start = 0;
  bool _started = false;
};

// The level's shelves as a player can reach them: the movers' clock, and which pairs of shelves
// are ever on screen together (a move between two that never are cannot be made).
class Reach {
 public:
  Reach(const LevelConfig& config, float orthographicSize)
      : config(config), clock(config, orthographicSize), _count(static_cast<int>(config.containers.size())) {
    _together.assign(static_cast<size_t>(_count * _count), 1);
    if (clock.CycleFrames() == 0) return;
    for (int a = 0; a < _count; ++a) {
      for (int b = a + 1; b < _count; ++b) {
        const char seen = clock.NextChance(0, a, b) >= 0 ? 1 : 0;
        _together[a * _count + b] = _together[b * _count + a] = seen;
      }
    }
  }
  bool Together(int a, int b) const { return _together[a * _count + b] != 0; }

  const LevelConfig& config;
  PlayerClock clock;

 private:
  int _count;
  std::vector<char> _together;
};

std::vector<int> RandomLockLine(const LevelConfig& config, engine::Random& random) {
  std::vector<int> normals;
  for (size_t i = 0; i < config.containers.size(); ++i) {
    if (KindOf(config.containers[i].containerType) == ContainerType::Normal) normals.push_back(static_cast<int>(i));
  }
  random.Shuffle(normals);
  normals.resize(std::min<size_t>(normals.size(), std::max(0, config.lockContainerCount)));
  return normals;
}

// Shelves that goods can be taken from: unlocked, with goods in front.
std::vector<int> Givers(const PlayBoard& board, const PlayBoard::State& state) {
  std::vector<int> givers;
  for (int c = 0; c < board.ContainerCount(); ++c) {
    if (!board.IsLocked(state, c) && !board.Front(state, c).empty()) givers.push_back(c);
  }
  return givers;
}

// The casual player's choice: a visible merge, else often a move that makes a pair, else anything.
BoardMove CasualMove(const PlayBoard& board, const Reach& reach, const PlayBoard::State& state,
                     engine::Random& random, bool& none) {
  const LevelConfig& config = reach.config;
  const std::vector<int> takers = board.Takers(state);
  const std::vector<int> givers = Givers(board, state);
  std::vector<std::vector<int>> fronts(board.ContainerCount());
  for (int c : givers) fronts[c] = board.Front(state, c);
  for (int t : takers) fronts[t] = board.Front(state, t);
  auto mergesOn = [&](int t) { return CanMerge(KindOf(config.containers[t].containerType)); };

  std::vector<BoardMove> merges, pairs, any;
  for (int t : takers) {
    const std::vector<int>& front = fronts[t];
    const bool pairThere = mergesOn(t) && front.size() == 2 && front[0] == front[1];
    for (int c : givers) {
      if (c == t || !reach.Together(c, t)) continue;
      const std::vector<int>& from = fronts[c];
      for (size_t i = 0; i < from.size(); ++i) {
        if (i > 0 && from[i] == from[i - 1]) continue;
        const BoardMove move{c, t, from[i]};
        any.push_back(move);
        if (pairThere && front[0] == from[i]) {
          merges.push_back(move);
        } else if (mergesOn(t) && front.size() == 1 && front[0] == from[i]) {
          pairs.push_back(move);
        }
      }
    }
  }
  none = any.empty();
  if (none) return {};
  auto pick = [&](const std::vector<BoardMove>& pool) { return pool[random.Range(0, static_cast<int>(pool.size()))]; };
  if (!merges.empty() && random.Value() < SimulatedPlayers::kMergeChance) return pick(merges);
  if (!pairs.empty() && random.Value() < SimulatedPlayers::kPairChance) return pick(pairs);
  return pick(any);
}

PlayResult CasualPlay(Reach& reach, engine::Random& random, double maxSeconds) {
  const PlayBoard board(reach.config, RandomLockLine(reach.config, random));
  MoveTimer timer(reach.clock, SimulatedPlayers::kCasualPace, random.Range(0, std::max(1, reach.clock.CycleFrames())));
  PlayBoard::State state = board.Start();
  PlayResult result;
  while (true) {
    bool none = false;
    const BoardMove move = CasualMove(board, reach, state, random, none);
    if (none) {  // every shelf that could take goods is full or holds them all: nowhere to put anything
      result.end = PlayEnd::OutOfSpace;
      return result;
    }
    const double seconds = timer.Make(move);
    if (seconds < 0 || seconds > maxSeconds) {
      result.end = PlayEnd::OutOfTime;
      result.seconds = maxSeconds;
      return result;
    }
    ++result.moves;
    result.seconds = seconds;
    const PlayBoard::Result next = board.Apply(state, move);
    if (next.outcome == PlayBoard::Outcome::Won) {
      result.end = PlayEnd::Won;
      result.seconds += PlayerClock::kSettleSeconds;
      return result;
    }
    if (next.outcome == PlayBoard::Outcome::Lost) {
      result.end = PlayEnd::OutOfSpace;
      return result;
    }
    state = next.state;
  }
}

// What the planner sees of one shelf: its front goods, and whether more stands behind them.
struct Glance {
  std::array<uint8_t, 3> front{};  // goods ids, the first `count` used
  uint8_t count = 0;
  uint8_t slots = 3;
  bool merges = true;
  bool takes = false;  // room may be used (live, unlocked, not a one-slot shelf)
  bool gives = false;
  bool behind = false;
  bool drop = false;
  bool unknown = false;  // the front ran empty in the look-ahead and something unseen moved up

  bool Holds(uint8_t goods) const { return std::find(front.begin(), front.begin() + count, goods) != front.begin() + count; }
  int Free() const { return slots - count; }
};

constexpr int kMostShelves = 40;
constexpr int kEmptyTargets = 2;
constexpr int kMostGoods = 256;

struct View {
  const Reach* reach = nullptr;
  int size = 0;
  std::array<Glance, kMostShelves> shelves;
  int merges = 0;   // made in the look-ahead
  int reveals = 0;  // fronts that ran empty in the look-ahead and uncovered goods behind
};

View Look(const PlayBoard& board, const Reach& reach, const PlayBoard::State& state) {
  const LevelConfig& config = reach.config;
  View view;
  view.reach = &reach;
  view.size = std::min(board.ContainerCount(), kMostShelves);
  for (int c = 0; c < view.size; ++c) {
    Glance& g = view.shelves[c];
    const ContainerType kind = KindOf(config.containers[c].containerType);
    const std::vector<int> front = board.Front(state, c);
    g.count = static_cast<uint8_t>(std::min<size_t>(front.size(), 3));
    for (int i = 0; i < g.count; ++i) g.front[i] = static_cast<uint8_t>(front[i]);
    g.slots = static_cast<uint8_t>(SlotCount(kind));
    g.merges = CanMerge(kind) && g.slots == 3;
    g.gives = !board.IsLocked(state, c) && g.count > 0;
    g.behind = board.HasGoodsBehind(state, c);
    g.drop = config.containers[c].moveType == static_cast<int>(ContainerMoveType::Drop);
  }
  for (int t : board.Takers(state)) {
    if (t < view.size) view.shelves[t].takes = true;
  }
  return view;
}

void EmptyFront(View& view, Glance& shelf) {
  if (shelf.behind) {
    ++view.reveals;
    shelf.unknown = true;
    shelf.takes = shelf.gives = false;
  } else if (shelf.drop) {
    shelf.takes = false;
  }
}

View After(View view, const BoardMove& move) {
  Glance& from = view.shelves[move.from];
  Glance& to = view.shelves[move.to];
  const auto goods = static_cast<uint8_t>(move.goods);
  auto* found = std::find(from.front.begin(), from.front.begin() + from.count, goods);
  std::copy(found + 1, from.front.begin() + from.count, found);
  from.gives = --from.count > 0;
  to.front[to.count++] = goods;
  to.gives = true;
  if (to.count == to.slots) to.takes = false;
  if (to.merges && to.count == 3 && to.front[0] == goods && to.front[1] == goods) {
    to.count = 0;
    to.gives = false;
    to.takes = true;
    ++view.merges;
    EmptyFront(view, to);
  }
  if (from.count == 0 && !from.unknown) EmptyFront(view, from);
  return view;
}

// The moves worth a thought: goods onto their own kind, onto an empty front, or onto the roomiest shelf.
std::vector<BoardMove> Candidates(const View& view) {
  std::array<int, kMostShelves> takers;
  int takerCount = 0, empties = 0;
  int roomiest = -1, mostRoom = 0;  // shelves that merge first, then any with room
  for (int c = 0; c < view.size; ++c) {
    const Glance& g = view.shelves[c];
    if (!g.takes || g.unknown) continue;
    // Empty shelves are much alike: a couple of them are enough to think about.
    if (g.count == 0 && ++empties > kEmptyTargets) continue;
    takers[takerCount++] = c;
    const int room = g.Free() + (g.merges ? 10 : 0);
    if (room > mostRoom) roomiest = c, mostRoom = room;
  }
  std::vector<BoardMove> moves;
  moves.reserve(32);
  for (int c = 0; c < view.size; ++c) {
    const Glance& from = view.shelves[c];
    if (!from.gives || from.unknown) continue;
    for (int i = 0; i < from.count; ++i) {
      const uint8_t goods = from.front[i];
      if (std::find(from.front.begin(), from.front.begin() + i, goods) != from.front.begin() + i) continue;
      for (int k = 0; k < takerCount; ++k) {
        const int t = takers[k];
        if (t == c || !view.reach->Together(c, t)) continue;
        const Glance& to = view.shelves[t];
        if (t == roomiest || to.count == 0 || to.Holds(goods)) moves.push_back({c, t, goods});
      }
    }
  }
  return moves;
}

// How promising a seen position is: merges made and fronts opened count most, then room, pairs
// ready to merge and mixed fronts that block room.
double Score(const View& view) {
  std::array<uint8_t, kMostGoods> shown{};
  for (int c = 0; c < view.size; ++c) {
    const Glance& g = view.shelves[c];
    if (!g.gives || g.unknown) continue;
    for (int i = 0; i < g.count; ++i) ++shown[g.front[i]];
  }
  double score = 100.0 * view.merges + 60.0 * view.reveals;
  int room = 0;
  for (int c = 0; c < view.size; ++c) {
    const Glance& g = view.shelves[c];
    if (g.unknown || (!g.takes && !g.gives)) continue;
    const int free = g.takes ? g.Free() : 0;
    room += free;
    score += 2.0 * free;
    // A front with goods behind it is worth clearing: the fewer items left, the nearer what is behind.
    if (g.behind && g.gives) score += 30.0 / (g.count + 1);
    if (!g.merges) continue;
    if (g.count == 2 && g.front[0] == g.front[1]) {
      score += shown[g.front[0]] > 2 && g.takes ? 20 : 4;  // the third is in sight: a merge is one move away
    } else if (g.count == 3) {
      score -= 3;
    } else if (g.count == 2) {
      score -= 1;
    }
  }
  if (room == 0) score -= 1000;
  else if (room < 3) score -= 30;
  return score;
}

constexpr int kLookAheadPositions = 2000;  // seen positions weighed per move, over all depths
constexpr int kDeepestLook = 5;
constexpr double kMoveCost = 1.0;         // a longer way to the same gain scores a little less

// The best score reachable within `depth` more moves, stopping anywhere on the way.
double Value(const View& view, int depth, int& budget) {
  double best = Score(view);
  if (depth == 0) return best;
  for (const BoardMove& move : Candidates(view)) {
    if (--budget < 0) return best;
    best = std::max(best, Value(After(view, move), depth - 1, budget) - kMoveCost);
  }
  return best;
}

// Deeper looks as long as the budget lasts: a tight board has few moves and is seen further ahead.
BoardMove PlannerMove(const View& view, const std::vector<BoardMove>& avoid, bool& none) {
  const std::vector<BoardMove> candidates = Candidates(view);
  none = candidates.empty();
  if (none) return {};
  BoardMove chosen = candidates.front();
  int budget = kLookAheadPositions;
  for (int depth = 1; depth <= kDeepestLook && budget > 0; ++depth) {
    double best = -1e18;
    BoardMove pick = chosen;
    bool complete = true;
    for (const BoardMove& move : candidates) {
      double score = Value(After(view, move), depth - 1, budget);
      if (budget < 0) {
        complete = false;
        break;
      }
      if (std::find(avoid.begin(), avoid.end(), move) != avoid.end()) score -= 500;
      if (score > best) best = score, pick = move;
    }
    if (!complete && depth > 1) break;  // a look cut short is not trusted over the shallower one
    chosen = pick;
  }
  return chosen;
}

PlayResult PlannerPlay(Reach& reach, const std::vector<int>& lockLine, double maxSeconds) {
  const PlayBoard board(reach.config, lockLine);
  PlayBoard::State state = board.Start();
  std::unordered_set<PlayBoard::State> seen{state};
  std::vector<BoardMove> moves;
  const int moveCap = static_cast<int>(maxSeconds / SimulatedPlayers::kPlannerPace) + 1;
  PlayResult result;
  while (static_cast<int>(moves.size()) < moveCap) {
    const View view = Look(board, reach, state);
    // Moves back to a position already met are a wander: tried only when nothing else is left.
    std::vector<BoardMove> avoid;
    BoardMove move;
    PlayBoard::Result next;
    for (int tries = 0; tries < 4; ++tries) {
      bool none = false;
      move = PlannerMove(view, avoid, none);
      if (none) {
        result.end = PlayEnd::OutOfSpace;
        return result;
      }
      next = board.Apply(state, move);
      if (!seen.contains(next.state)) break;
      avoid.push_back(move);
    }
    moves.push_back(move);
    if (next.outcome != PlayBoard::Outcome::Open) {
      result.moves = static_cast<int>(moves.size());
      result.end = next.outcome == PlayBoard::Outcome::Won ? PlayEnd::Won : PlayEnd::OutOfSpace;
      if (result.end == PlayEnd::Won) {
        result.seconds = reach.clock.Seconds(moves, SimulatedPlayers::kPlannerPace);
        if (result.seconds < 0 || result.seconds > maxSeconds) result.end = PlayEnd::OutOfTime;
      }
      return result;
    }
    state = next.state;
    seen.insert(state);
  }
  result.moves = static_cast<int>(moves.size());
  return result;
}

}  // namespace

PlayShares CasualRecord::At(int seconds) const {
  PlayShares shares;
  shares.plays = static_cast<int>(plays.size());
  if (plays.empty()) return shares;
  int wins = 0, timeLosses = 0, spaceLosses = 0;
  for (const PlayResult& play : plays) {
    if (play.end == PlayEnd::OutOfTime || (seconds > 0 && play.seconds > seconds)) {
      ++timeLosses;
    } else if (play.end == PlayEnd::OutOfSpace) {
      ++spaceLosses;
    } else {
      ++wins;
    }
  }
  const double n = shares.plays;
  shares.wins = wins / n, shares.timeLosses = timeLosses / n, shares.spaceLosses = spaceLosses / n;
  return shares;
}

CasualRecord SimulatedPlayers::Casual(uint64_t seed, double maxSeconds) const {
  Reach reach(_config, _orthographicSize);
  CasualRecord record;
  for (int i = 0; i < kCasualPlays; ++i) {
    // Each play has its own seed, so a play cut short by the clock leaves the others as they were.
    engine::Random random(seed * kCasualPlays + static_cast<uint64_t>(i) + 1);
    record.plays.push_back(CasualPlay(reach, random, maxSeconds));
  }
  return record;
}

PlannerResult SimulatedPlayers::Planner(uint64_t seed, double maxSeconds) const {
  Reach reach(_config, _orthographicSize);
  std::vector<std::vector<int>> lines = LevelAnalysis::LockLines(_config);
  if (lines.size() > static_cast<size_t>(kPlannerLockPlacements)) {
    engine::Random random(seed);
    std::vector<std::vector<int>> picked{lines.front()};
    while (static_cast<int>(picked.size()) < kPlannerLockPlacements) {
      picked.push_back(lines[random.Range(1, static_cast<int>(lines.size()))]);
    }
    lines = std::move(picked);
  }
  PlannerResult planner;
  planner.won = true;
  for (const std::vector<int>& line : lines) {
    ++planner.lockPlacements;
    const PlayResult play = PlannerPlay(reach, line, maxSeconds);
    if (play.end != PlayEnd::Won) {
      planner.won = false;
      planner.end = play.end;
      return planner;
    }
    if (play.seconds > planner.seconds) planner.seconds = play.seconds, planner.moves = play.moves;
  }
  return planner;
}

}  // namespace game
