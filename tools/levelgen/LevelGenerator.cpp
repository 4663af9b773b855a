#include "tools/levelgen/LevelGenerator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "board/ContainerKinds.h"
#include "engine/Random.h"
#include "solver/BoardGeometry.h"
#include "solver/PlayBoard.h"
#include "tools/levelcheck/ContentChecker.h"
#include "tools/levelcheck/HintFollow.h"

namespace game {
namespace {

constexpr double kFairClockUse = ContentChecker::kPlannerClockUse;
constexpr double kLongestClock = 1200;  // seconds the planner is given to win at all
constexpr int kBuildsPerAttempt = 100;        // boards built in search of the planned free front slots
constexpr double kPartialLayerWeight = 0.05;  // how much less a merge is undone over a part-filled front

// One shelf while the level is played backwards. The stack never has a gap: an empty front layer
// means nothing stands behind it and the queue is empty, as in every position of real play.
struct BackShelf {
  ContainerType kind = ContainerType::Normal;
  bool drop = false;
  int slots = 3;
  std::vector<std::vector<int>> stack;  // front first, sorted goods
  std::deque<std::vector<int>> queue;
  bool live = true;  // a drop shelf is gone (not live) once forward play has emptied it

  bool Empty() const { return stack.front().empty(); }
  bool FrontFull() const { return static_cast<int>(stack.front().size()) == slots; }
  int Depth() const {
    int n = static_cast<int>(queue.size());
    for (const auto& layer : stack) n += layer.empty() ? 0 : 1;
    return n;
  }
  bool FrontWouldMerge() const {
    const auto& front = stack.front();
    return CanMerge(kind) && front.size() == 3 && front[0] == front[2];
  }
  // Puts a new front layer on, pushing the others back: undoes the refill after a front ran empty.
  void PushFront(std::vector<int> layer) {
    if (!stack.back().empty()) queue.push_front(stack.back());
    for (size_t l = stack.size() - 1; l > 0; --l) stack[l] = stack[l - 1];
    stack.front() = std::move(layer);
  }
};

struct Backwards {
  std::vector<BackShelf> shelves;
  std::vector<BoardMove> forwardMoves;  // in backwards order

  // Front slots a player can put goods into (one-slot shelves take none).
  int FreeSlots() const {
    int free = 0;
    for (const BackShelf& s : shelves) {
      if (s.live && s.kind != ContainerType::OneSlot) free += s.slots - static_cast<int>(s.stack.front().size());
    }
    return free;
  }

  bool OutOfSpace() const {
    bool anyGoods = false;
    for (const BackShelf& s : shelves) {
      if (!s.live) continue;
      if (static_cast<int>(s.stack.front().size()) < s.slots) return false;
      anyGoods = true;
    }
    return anyGoods;
  }
};

class Builder {
 public:
  Builder(const GeneratorParams& params, engine::Random& random) : _params(params), _random(random) {}

  std::optional<Backwards> Build() {
    Backwards board;
    for (const ShelfSpec& spec : _params.shelves) {
      BackShelf shelf;
      shelf.kind = spec.kind;
      shelf.drop = spec.move == ContainerMoveType::Drop;
      shelf.slots = SlotCount(spec.kind);
      shelf.stack.assign(TemplateLayerCount(spec.kind), {});
      shelf.live = !shelf.drop;
      board.shelves.push_back(std::move(shelf));
    }
    std::vector<int> kinds;
    for (int k = 1; k <= _params.triples; ++k) {
      kinds.push_back(k <= _params.goodsKinds ? k : _random.Range(1, _params.goodsKinds + 1));
    }
    _random.Shuffle(kinds);
    int shuffles = _params.shuffles;
    while (!kinds.empty() || shuffles > 0) {
      const int remaining = static_cast<int>(kinds.size()) + shuffles;
      const bool shuffle = shuffles > 0 && (kinds.empty() || _random.Range(0, remaining) < shuffles);
      bool done = false;
      for (int tries = 0; tries < 20 && !done; ++tries) {
        Backwards next = board;
        done = shuffle ? UndoMove(next) : UndoMerge(next, kinds.back());
        if (done && next.OutOfSpace()) done = false;
        if (done) board = std::move(next);
      }
      if (!done) return std::nullopt;
      if (shuffle) {
        --shuffles;
      } else {
        kinds.pop_back();
      }
    }
    for (const BackShelf& shelf : board.shelves) {
      if (!shelf.live) return std::nullopt;  // every drop shelf must take part
    }
    return board;
  }

 private:
  // The shelf goods were taken from, forwards; backwards they go back onto it.
  bool CanTakeBack(const BackShelf& shelf, bool hide) const {
    if (!shelf.live) return shelf.drop && hide;  // an emptied drop shelf comes back with that one item
    if (shelf.drop && shelf.Empty()) return false;
    if (hide) return !shelf.FrontWouldMerge() && shelf.Depth() < _params.maxLayers;
    return !shelf.Empty() && static_cast<int>(shelf.stack.front().size()) < shelf.slots;
  }

  void TakeBack(BackShelf& shelf, int goods, bool hide) {
    shelf.live = true;
    if (hide) {
      shelf.PushFront({goods});
    } else {
      auto& front = shelf.stack.front();
      front.insert(std::upper_bound(front.begin(), front.end(), goods), goods);
    }
  }

  // Moves goods off shelf `to` back onto another shelf, recording the forward move.
  bool ReturnGoods(Backwards& board, int to, int goods) {
    std::vector<std::pair<int, bool>> choices;
    for (int from = 0; from < static_cast<int>(board.shelves.size()); ++from) {
      if (from == to) continue;
      for (bool hide : {false, true}) {
        if (!CanTakeBack(board.shelves[from], hide)) continue;
        if (!hide) {
          // Never rebuild a front of three of a kind: it would have merged when its last item arrived.
          auto front = board.shelves[from].stack.front();
          front.push_back(goods);
          if (CanMerge(board.shelves[from].kind) && front.size() == 3 && front[0] == goods && front[1] == goods)
            continue;
        }
        choices.emplace_back(from, hide);
      }
    }
    if (choices.empty()) return false;
    const bool preferHide = _random.Value() < _params.hideChance;
    std::vector<std::pair<int, bool>> preferred;
    for (const auto& choice : choices) {
      if (choice.second == preferHide) preferred.push_back(choice);
    }
    if (_params.fullLayers) {
      // Burying a part-filled front leaves a layer behind that refills only part of a merge's room.
      std::vector<std::pair<int, bool>> full;
      for (const auto& choice : preferred.empty() ? choices : preferred) {
        const BackShelf& shelf = board.shelves[choice.first];
        if (!choice.second || shelf.Empty() || shelf.FrontFull()) full.push_back(choice);
      }
      if (!full.empty()) preferred = std::move(full);
    }
    const auto& pool = preferred.empty() ? choices : preferred;
    const auto [from, hide] = pool[_random.Range(0, static_cast<int>(pool.size()))];
    auto& front = board.shelves[to].stack.front();
    front.erase(std::find(front.begin(), front.end(), goods));
    TakeBack(board.shelves[from], goods, hide);
    board.forwardMoves.push_back({from, to, goods});
    return true;
  }

  // Undoes a merge of `goods` on some shelf, then the move that brought its last item there.
  bool UndoMerge(Backwards& board, int goods) {
    std::vector<int> candidates;
    std::vector<double> weights;
    for (int c = 0; c < static_cast<int>(board.shelves.size()); ++c) {
      const BackShelf& shelf = board.shelves[c];
      if (!CanMerge(shelf.kind) || shelf.Depth() >= _params.maxLayers || shelf.FrontWouldMerge()) continue;
      if (!shelf.live && !shelf.Empty()) continue;
      if (shelf.live && shelf.drop && shelf.Empty()) continue;
      candidates.push_back(c);
      const bool partialBehind = _params.fullLayers && !shelf.Empty() && !shelf.FrontFull();
      weights.push_back((partialBehind ? kPartialLayerWeight : 1.0) / (1 + shelf.Depth()));
    }
    if (candidates.empty()) return false;
    double total = 0;
    for (double w : weights) total += w;
    double pick = _random.Value() * total;
    size_t chosen = 0;
    while (chosen + 1 < candidates.size() && pick >= weights[chosen]) pick -= weights[chosen++];
    BackShelf& shelf = board.shelves[candidates[chosen]];
    shelf.live = true;
    shelf.PushFront({goods, goods, goods});
    return ReturnGoods(board, candidates[chosen], goods);
  }

  // Undoes a plain move: goods that arrived on a shelf go back where they came from.
  bool UndoMove(Backwards& board) {
    std::vector<std::pair<int, int>> candidates;
    for (int c = 0; c < static_cast<int>(board.shelves.size()); ++c) {
      const BackShelf& shelf = board.shelves[c];
      if (!shelf.live || shelf.kind == ContainerType::OneSlot || shelf.Empty() || shelf.FrontWouldMerge()) continue;
      const bool leavesGap = shelf.stack.front().size() == 1 && (shelf.Depth() > 1 || shelf.drop);
      if (leavesGap) continue;
      for (int goods : shelf.stack.front()) candidates.emplace_back(c, goods);
    }
    if (candidates.empty()) return false;
    const auto [to, goods] = candidates[_random.Range(0, static_cast<int>(candidates.size()))];
    return ReturnGoods(board, to, goods);
  }

  const GeneratorParams& _params;
  engine::Random& _random;
};

// How far a start position's free front slots are from the plan's. Three free slots over full
// layers is the tight spot: a player who empties a front carelessly fills the last of them.
int FreeSlotsMiss(const GeneratorParams& params, const Backwards& board) {
  if (params.freeSlots <= 0) return 0;
  return std::abs(board.FreeSlots() - params.freeSlots);
}

// A board built backwards, of a few tries the one whose free front slots come nearest the plan.
std::optional<Backwards> Build(const GeneratorParams& params, engine::Random& random) {
  std::optional<Backwards> best;
  int bestMiss = 0;
  for (int t = 0; t < (params.freeSlots > 0 ? kBuildsPerAttempt : 1); ++t) {
    std::optional<Backwards> board = Builder(params, random).Build();
    if (!board) continue;
    const int miss = FreeSlotsMiss(params, *board);
    if (!best || miss < bestMiss) best = std::move(board), bestMiss = miss;
    if (bestMiss == 0) break;
  }
  return best;
}

// The layout of a backwards-built board, goods renumbered in the order the board meets them (as
// the rules model numbers them, so recorded moves keep their goods) and given the pool's ids.
LevelConfig ToLayout(const GeneratorParams& params, const Backwards& board, std::map<int, int>& renumber) {
  LevelConfig config;
  config.lockContainerCount = params.locks;
  for (size_t c = 0; c < board.shelves.size(); ++c) {
    const BackShelf& shelf = board.shelves[c];
    const ShelfSpec& spec = params.shelves[c];
    ContainerInfo info;
    info.posX = spec.posX;
    info.posY = spec.posY;
    info.containerType = static_cast<int>(spec.kind);
    info.moveType = static_cast<int>(spec.move);
    info.speed = spec.speed;
    std::vector<std::vector<int>> layers;
    for (const auto& layer : shelf.stack) {
      if (!layer.empty()) layers.push_back(layer);
    }
    layers.insert(layers.end(), shelf.queue.begin(), shelf.queue.end());
    for (auto& layer : layers) {
      for (int& goods : layer) {
        const int dense = renumber.try_emplace(goods, static_cast<int>(renumber.size()) + 1).first->second;
        goods = dense <= static_cast<int>(params.goodsIds.size()) ? params.goodsIds[dense - 1] : dense;
      }
      std::sort(layer.begin(), layer.end());
      layer.resize(shelf.slots, 0);
      info.itemsInLayer.push_back({layer});
    }
    info.numberLayer = static_cast<int>(info.itemsInLayer.size());
    config.containers.push_back(std::move(info));
  }
  return config;
}

// Plays the recorded moves forwards under the real rules: they must win without a loss on the way.
bool ReplayWins(const LevelConfig& config, const std::vector<BoardMove>& forward) {
  const PlayBoard board(config, {});
  PlayBoard::State state = board.Start();
  for (size_t i = 0; i < forward.size(); ++i) {
    const std::vector<BoardMove> legal = board.Moves(state);
    if (std::find(legal.begin(), legal.end(), forward[i]) == legal.end()) return false;
    const PlayBoard::Result result = board.Apply(state, forward[i]);
    const bool last = i + 1 == forward.size();
    if (result.outcome != (last ? PlayBoard::Outcome::Won : PlayBoard::Outcome::Open)) return false;
    state = result.state;
  }
  return !forward.empty();
}

constexpr double kCloseEnough = 0.05;  // how far from the target loss share an attempt may end
constexpr int kMeasuredAtMost = 10;    // attempts inside the band measured in search of the target

int RoundUpTo5(double seconds) { return static_cast<int>(std::ceil(seconds / 5 - 1e-9)) * 5; }

int TimeFor(const GeneratorParams& params, double seconds) {
  return std::max(params.minTime, RoundUpTo5(seconds + LevelGenerator::kTimeMargin));
}

// How far the casual plays under a clock miss the plan: outside the band or short of space
// losses first, then off the target.
struct Miss {
  double band = 0;   // distance outside the loss band
  double space = 0;  // shortfall of the space losses below their planned share of the losses
  double off = 0;    // distance from the target loss share
  double Plan() const { return band + space; }
  bool operator<(const Miss& other) const {
    return Plan() != other.Plan() ? Plan() < other.Plan() : off < other.off;
  }
};

Miss MissAt(const GeneratorParams& params, const CasualRecord& casual, int seconds) {
  const PlayShares shares = casual.At(seconds);
  const double lost = shares.Losses();
  const double target = params.targetLoss >= 0 ? params.targetLoss : (params.minLoss + params.maxLoss) / 2;
  Miss miss;
  miss.band = lost < params.minLoss ? params.minLoss - lost : std::max(0.0, lost - params.maxLoss);
  miss.space = std::max(0.0, params.minSpaceShare * lost - shares.spaceLosses);
  miss.off = std::abs(lost - target);
  return miss;
}

// The clocks fair to the planner (within its share) and to `least`, and the most generous one.
std::pair<int, int> TimeRange(const GeneratorParams& params, const LevelAnalysis& played, int least) {
  const int fair = RoundUpTo5(played.planner.seconds / kFairClockUse);
  const int first = std::max({least, fair, params.minTime});
  return {first, std::max(first, RoundUpTo5(played.planner.seconds / params.minClockUse))};
}

// The least clock on which a player who follows the hint at every move wins, for every lock line.
int HintLeast(const LevelConfig& config, float orthographicSize) {
  double slowest = 0;
  for (const std::vector<int>& lockLine : LevelAnalysis::LockLines(config))
    slowest = std::max(slowest, HintFollow::Play(config, lockLine, orthographicSize, PlayerPace::kHint).seconds);
  return RoundUpTo5(slowest);
}

// The clock, in 5 s steps over the range above, that brings the casual plays nearest the plan.
int ChooseTime(const GeneratorParams& params, const LevelAnalysis& played, int least, Miss& miss) {
  const auto [first, last] = TimeRange(params, played, least);
  int best = first;
  miss = MissAt(params, played.casual, first);
  for (int seconds = first + 5; seconds <= last; seconds += 5) {
    const Miss at = MissAt(params, played.casual, seconds);
    if (at < miss) best = seconds, miss = at;
  }
  return best;
}

// An empty board of the planned shelves, to check the shape before any goods are dealt.
LevelConfig ShapeOnly(const GeneratorParams& params) {
  LevelConfig config;
  for (const ShelfSpec& spec : params.shelves) {
    ContainerInfo info;
    info.posX = spec.posX;
    info.posY = spec.posY;
    info.containerType = static_cast<int>(spec.kind);
    info.moveType = static_cast<int>(spec.move);
    info.speed = spec.speed;
    config.containers.push_back(info);
  }
  return config;
}

}  // namespace

void LevelGenerator::SetTime(GeneratedLevel& level, int seconds) {
  level.config.time = std::clamp(seconds, level.leastTime, level.mostTime);
  level.analysis.SetTime(level.config.time);
}

std::optional<GeneratedLevel> LevelGenerator::Generate(const GeneratorParams& params, std::string& error) {
  if (params.shelves.empty() || params.goodsKinds < 1 || params.triples < params.goodsKinds) {
    error = "needs shelves, at least one kind of goods and at least one merge per kind";
    return std::nullopt;
  }
  if (!params.goodsIds.empty() && params.goodsKinds > static_cast<int>(params.goodsIds.size())) {
    error = "needs " + std::to_string(params.goodsKinds) + " kinds of goods, the goods pool holds " +
            std::to_string(params.goodsIds.size());
    return std::nullopt;
  }
  // The camera: the smallest size, in halves, with a little room, at which the shape fits the screen.
  const LevelConfig shape = ShapeOnly(params);
  const float needed = BoardGeometry::RequiredOrthographicSize(shape);
  const float orthographicSize = std::ceil((needed + 0.25f) * 2) / 2;
  if (const std::vector<std::string> faults = BoardGeometry::Faults(shape, orthographicSize); !faults.empty()) {
    error = "the shelves do not fit the screen: " + faults.front();
    return std::nullopt;
  }
  MeasureSettings settings;
  settings.seed = params.name;
  settings.orthographicSize = orthographicSize;
  settings.pace = std::max(params.secondsPerMove, params.trackPace);

  engine::Random random(params.seed);
  std::optional<GeneratedLevel> best;
  Miss bestMiss;
  int built = 0, measured = 0, sparse = 0, plannerLost = 0;
  for (int attempt = 0; attempt < params.attempts; ++attempt) {
    std::optional<Backwards> board = Build(params, random);
    if (!board) continue;
    std::map<int, int> renumber;
    LevelConfig config = ToLayout(params, *board, renumber);
    std::vector<BoardMove> forward(board->forwardMoves.rbegin(), board->forwardMoves.rend());
    for (BoardMove& move : forward) move.goods = renumber.at(move.goods);
    if (!ReplayWins(config, forward)) continue;
    ++built;
    // The players are cheaper than the proofs, which run only for a layout that would be kept.
    LevelAnalysis played;
    played.frontFill = LevelAnalysis::FrontFill(config);
    if (played.frontFill < params.minFrontFill) {
      ++sparse;
      continue;
    }
    const SimulatedPlayers players(config, orthographicSize);
    played.planner = players.Planner(params.name, kLongestClock);
    if (!played.planner.won) {
      ++plannerLost;
      continue;
    }
    played.casual = players.Casual(params.name, played.planner.seconds / params.minClockUse + 5);
    Miss miss;
    ChooseTime(params, played, 0, miss);
    if (best && !(miss < bestMiss)) continue;
    // A proof held to the budget weeds out layouts that some lock placement makes hard or
    // unwinnable; a layout that passes gets the checker's own measurement: the same seed, camera
    // and search limits.
    MeasureSettings screening = settings;
    screening.play = false;
    screening.limits.quickPositions = std::min(screening.limits.quickPositions, params.maxProofPositions);
    screening.limits.proofPositions = params.maxProofPositions;
    screening.mostPositions = params.maxProofPositions;
    LevelAnalysis screened = LevelAnalysis::Run(config, screening);
    if (!screened.solvable || screened.neededSeconds < 0) continue;
    // Proofs that the quick search made alone come out the same under either budget.
    MeasureSettings checked = settings;
    checked.play = false;
    LevelAnalysis analysis = screened.quickProofs ? std::move(screened) : LevelAnalysis::Run(config, checked);
    if (!analysis.solvable || analysis.neededSeconds < 0) continue;
    config.time = ChooseTime(params, played, TimeFor(params, analysis.neededSeconds), miss);
    if (best && !(miss < bestMiss)) continue;
    analysis.frontFill = played.frontFill;
    analysis.casual = std::move(played.casual);
    analysis.planner = played.planner;
    analysis.SetTime(config.time);
    ++measured;
    const auto [leastTime, mostTime] = TimeRange(params, played, TimeFor(params, analysis.neededSeconds));
    best = GeneratedLevel{config, std::move(analysis), orthographicSize, attempt, leastTime, mostTime, miss.band > 0};
    bestMiss = miss;
    if (bestMiss.Plan() == 0 && (bestMiss.off <= kCloseEnough || measured >= kMeasuredAtMost)) break;
  }
  if (best) {
    best->leastTime = std::max(best->leastTime, HintLeast(best->config, orthographicSize));
    best->mostTime = std::max(best->mostTime, best->leastTime);
    SetTime(*best, best->config.time);
  } else {
    error = built == 0 ? "no attempt could place all goods; give the shelves more room or fewer merges"
                       : fmt::format("of {} attempts built, {} had fronts too empty, the planning player lost {}, and "
                                     "none of the rest was solvable for every lock placement within the proof budget; "
                                     "use fewer locks, more room or more attempts",
                                     built, sparse, plannerLost);
  }
  return best;
}

std::optional<GeneratedLevel> LevelGenerator::Measure(const GeneratorParams& params, const LevelConfig& config,
                                                     float orthographicSize, std::string& error) {
  MeasureSettings settings;
  settings.seed = params.name;
  settings.orthographicSize = orthographicSize;
  settings.pace = std::max(params.secondsPerMove, params.trackPace);
  settings.play = false;
  LevelAnalysis analysis = LevelAnalysis::Run(config, settings);
  if (!analysis.solvable || analysis.neededSeconds < 0) {
    error = "not solvable for every lock placement, or a move of its solution can never be made";
    return std::nullopt;
  }
  const SimulatedPlayers players(config, orthographicSize);
  analysis.frontFill = LevelAnalysis::FrontFill(config);
  analysis.planner = players.Planner(params.name, kLongestClock);
  if (!analysis.planner.won) {
    error = "the planning player loses it";
    return std::nullopt;
  }
  auto [leastTime, mostTime] = TimeRange(params, analysis, TimeFor(params, analysis.neededSeconds));
  leastTime = std::max(leastTime, HintLeast(config, orthographicSize));
  // The shipped clock passed the checker, so it stays within reach whatever the plan says now.
  leastTime = std::min(leastTime, config.time);
  mostTime = std::max({mostTime, leastTime, config.time});
  analysis.casual = players.Casual(params.name, mostTime + 5);
  GeneratedLevel level{config, std::move(analysis), orthographicSize, 0, leastTime, mostTime, false};
  SetTime(level, config.time);
  return level;
}

}  // namespace game
