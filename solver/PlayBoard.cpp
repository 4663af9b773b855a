/*
 * Plays moves on a packed board position and tells whether the level is still open, won or lost.
 * The constructor splits the layout into shelf descriptions that stay fixed and a start state
 * holding only what play changes: live flags, queue indexes, layers and lock progress. Moves lists
 * what can be played in a state. Play carries one move out: it shifts the goods, refills the
 * source if its front ran empty, then works through the layers goods arrived in until no merge is
 * left. It does not test whether a move is legal, so moves must come from Moves on the same state.
 */
#include "solver/PlayBoard.h"

#include <algorithm>
#include <map>

#include "board/ContainerKinds.h"

namespace game {
namespace {
constexpr int kLockStrength = 4;  // merges needed to open one lock
}

PlayBoard::PlayBoard(const LevelConfig& config, std::vector<int> lockLine)
    : _lockCount(static_cast<int>(lockLine.size())) {
  std::map<int, uint8_t> dense;
  int offset = 0;
  for (const ContainerInfo& info : config.containers) {
    Shelf shelf;
    shelf.kind = KindOf(info.containerType);
    shelf.drop = info.moveType == static_cast<int>(ContainerMoveType::Drop);
    shelf.still = info.moveType == static_cast<int>(ContainerMoveType::None);
    shelf.slots = SlotCount(shelf.kind);
    shelf.layers = TemplateLayerCount(shelf.kind);
    shelf.offset = offset;
    // Two bytes for the live flag and the queue index, then the slots: a shelf with 3 slots and 2
    // layers takes 8 bytes.
    offset += 2 + shelf.slots * shelf.layers;
    for (const ItemsInLayer& layer : info.itemsInLayer) {
      std::vector<uint8_t> goods;
      for (int id : layer.items) {
        if (id <= 0) continue;
        // The size is read before the insertion, so ids 7, 3, 7 become 1, 2, 1. Numbering from 1
        // leaves 0 free to mark an empty slot.
        auto [it, added] = dense.emplace(id, static_cast<uint8_t>(dense.size() + 1));
        goods.push_back(it->second);
        ++_itemCount;
      }
      // Sorted layers with the same goods have the same bytes, so the search's table sees one
      // position instead of several. Moves also relies on equal goods being neighbours.
      std::sort(goods.begin(), goods.end());
      shelf.queue.push_back(std::move(goods));
    }
    _shelves.push_back(std::move(shelf));
  }
  _goodsKinds = static_cast<int>(dense.size());
  for (size_t i = 0; i < lockLine.size(); ++i) _shelves[lockLine[i]].linePosition = static_cast<int>(i);
  _lockBytes = offset;

  _start.assign(offset + 2, '\0');
  for (int c = 0; c < ContainerCount(); ++c) {
    Shelf& shelf = _shelves[c];
    _start[shelf.offset] = 1;
    int next = 0;
    // The first queue entries go into the layers, front layer first. The queue itself is not
    // shortened: a state only stores the index of its next entry, so all states share the same
    // queues.
    for (int l = 0; l < shelf.layers && next < static_cast<int>(shelf.queue.size()); ++l) {
      SetLayer(_start, c, l, shelf.queue[next++]);
    }
    _start[shelf.offset + 1] = static_cast<char>(next);
  }
}

uint8_t* PlayBoard::Layer(State& state, int container, int layer) const {
  const Shelf& shelf = _shelves[container];
  return reinterpret_cast<uint8_t*>(state.data()) + shelf.offset + 2 + layer * shelf.slots;
}

const uint8_t* PlayBoard::Layer(const State& state, int container, int layer) const {
  const Shelf& shelf = _shelves[container];
  return reinterpret_cast<const uint8_t*>(state.data()) + shelf.offset + 2 + layer * shelf.slots;
}

int PlayBoard::Count(const State& state, int container, int layer) const {
  const uint8_t* goods = Layer(state, container, layer);
  // Goods are packed to the left of a layer, so the first 0 ends the count. Add, Remove and
  // SetLayer keep it that way.
  int n = 0;
  while (n < _shelves[container].slots && goods[n] != 0) ++n;
  return n;
}

void PlayBoard::SetLayer(State& state, int container, int layer, const std::vector<uint8_t>& goods) const {
  uint8_t* slots = Layer(state, container, layer);
  const int capacity = _shelves[container].slots;
  for (int i = 0; i < capacity; ++i) slots[i] = i < static_cast<int>(goods.size()) ? goods[i] : 0;
}

// The layer must have a free slot, or the shift would run into the bytes after it; IsTaker has
// checked that for listed moves. Adding 2 to {1, 3, 0} shifts the 3 and gives {1, 2, 3}.
void PlayBoard::Add(State& state, int container, int layer, uint8_t goods) const {
  uint8_t* slots = Layer(state, container, layer);
  // Into its place in the sorted layer.
  int at = Count(state, container, layer);
  for (; at > 0 && slots[at - 1] > goods; --at) slots[at] = slots[at - 1];
  slots[at] = goods;
}

// The goods must stand in the layer. One piece is taken out and the rest close the gap: removing 1
// from {1, 1, 2} leaves {1, 2, 0}.
void PlayBoard::Remove(State& state, int container, int layer, uint8_t goods) const {
  uint8_t* slots = Layer(state, container, layer);
  const int n = Count(state, container, layer);
  int at = 0;
  while (at < n && slots[at] != goods) ++at;
  for (; at + 1 < n; ++at) slots[at] = slots[at + 1];
  slots[n - 1] = 0;
}

bool PlayBoard::Live(const State& state, int container) const { return state[_shelves[container].offset] != 0; }

// The state counts the locks opened so far, and they open in line order. With one open, position 0
// is free while positions 1 and up are still locked.
bool PlayBoard::IsLocked(const State& state, int container) const {
  const int position = _shelves[container].linePosition;
  return position >= 0 && position >= static_cast<uint8_t>(state[_lockBytes]);
}

bool PlayBoard::Empty(const State& state, int container) const {
  const Shelf& shelf = _shelves[container];
  for (int l = 0; l < shelf.layers; ++l) {
    if (Count(state, container, l) > 0) return false;
  }
  return static_cast<uint8_t>(state[shelf.offset + 1]) >= shelf.queue.size();
}

int PlayBoard::RemainingItems(const State& state) const {
  int n = 0;
  for (int c = 0; c < ContainerCount(); ++c) {
    const Shelf& shelf = _shelves[c];
    for (int l = 0; l < shelf.layers; ++l) n += Count(state, c, l);
    // Entries before the index have already been put into layers, so counting them here would
    // count goods twice.
    for (size_t q = static_cast<uint8_t>(state[shelf.offset + 1]); q < shelf.queue.size(); ++q) {
      n += static_cast<int>(shelf.queue[q].size());
    }
  }
  return n;
}

std::vector<int> PlayBoard::Front(const State& state, int container) const {
  const uint8_t* goods = Layer(state, container, 0);
  return std::vector<int>(goods, goods + Count(state, container, 0));
}

bool PlayBoard::FrontHolds(const State& state, int container, int goods) const {
  const uint8_t* front = Layer(state, container, 0);
  const int n = Count(state, container, 0);
  return std::find(front, front + n, static_cast<uint8_t>(goods)) != front + n;
}

bool PlayBoard::HasGoodsBehind(const State& state, int container) const {
  const Shelf& shelf = _shelves[container];
  for (int l = 1; l < shelf.layers; ++l) {
    if (Count(state, container, l) > 0) return true;
  }
  return static_cast<uint8_t>(state[shelf.offset + 1]) < shelf.queue.size();
}

bool PlayBoard::CanMergeLayer(const State& state, int container, int layer) const {
  const Shelf& shelf = _shelves[container];
  if (!CanMerge(shelf.kind) || shelf.slots != 3) return false;
  const uint8_t* goods = Layer(state, container, layer);
  return goods[0] != 0 && goods[0] == goods[1] && goods[1] == goods[2];
}

// Does nothing while the front still holds goods, so goods behind wait until the last one in front
// is gone. Then each layer moves one step forward and the last one takes the next queue entry.
void PlayBoard::Fill(State& state, int container, Arrivals& arrivals) const {
  const Shelf& shelf = _shelves[container];
  if (Count(state, container, 0) > 0) return;
  // Front to back matters: moving a layer forward empties the one behind, which the next round
  // then fills in turn.
  for (int l = 0; l < shelf.layers; ++l) {
    if (Count(state, container, l) > 0) continue;
    if (l == shelf.layers - 1) {
      auto& next = reinterpret_cast<uint8_t&>(state[shelf.offset + 1]);
      // Goods from the queue are not reported as arrivals, so three alike do not merge here; a
      // layer is checked once it moves forward.
      if (next < shelf.queue.size()) SetLayer(state, container, l, shelf.queue[next++]);
    } else if (Count(state, container, l + 1) > 0) {
      std::copy_n(Layer(state, container, l + 1), shelf.slots, Layer(state, container, l));
      std::fill_n(Layer(state, container, l + 1), shelf.slots, 0);
      arrivals.Push(container, l);
    }
  }
  // A drop shelf leaves the board once its layers and queue are used up. Nothing sets the flag
  // again, so it takes no more goods.
  if (shelf.drop && Empty(state, container)) state[shelf.offset] = 0;
}

// Every merge counts towards the first lock still closed, wherever it happened. The first three
// only raise the hit count; the fourth opens the lock and starts the count again at 0.
void PlayBoard::HitLock(State& state) const {
  auto& position = reinterpret_cast<uint8_t&>(state[_lockBytes]);
  auto& hits = reinterpret_cast<uint8_t&>(state[_lockBytes + 1]);
  if (position >= _lockCount) return;
  if (++hits == kLockStrength) {
    ++position;
    hits = 0;
  }
}

// A OneSlot shelf only gives goods away and is never a target, even when it stands empty.
bool PlayBoard::IsTaker(const State& state, int container) const {
  const Shelf& shelf = _shelves[container];
  return Live(state, container) && !IsLocked(state, container) && shelf.kind != ContainerType::OneSlot &&
         Count(state, container, 0) < shelf.slots;
}

std::vector<int> PlayBoard::Takers(const State& state) const {
  std::vector<int> open;
  open.reserve(_shelves.size());
  for (int to = 0; to < ContainerCount(); ++to) {
    if (IsTaker(state, to)) open.push_back(to);
  }
  return open;
}

bool PlayBoard::HasMoves(const State& state) const {
  // Any goods may move when two shelves take goods, or one does and the goods stand elsewhere.
  int takers = 0, onlyTaker = -1;
  for (int to = 0; to < ContainerCount() && takers < 2; ++to) {
    if (IsTaker(state, to)) ++takers, onlyTaker = to;
  }
  if (takers == 0) return false;
  for (int from = 0; from < ContainerCount(); ++from) {
    if (!Live(state, from) || IsLocked(state, from) || Count(state, from, 0) == 0) continue;
    // With a single taker, goods standing on that same shelf have nowhere to go.
    if (takers > 1 || onlyTaker != from) return true;
  }
  return false;
}

std::vector<BoardMove> PlayBoard::Moves(const State& state) const {
  std::vector<BoardMove> moves;
  Moves(state, moves);
  return moves;
}

bool PlayBoard::IsBareTwin(const State& state, int container) const {
  const Shelf& shelf = _shelves[container];
  return shelf.still && shelf.linePosition < 0 && Count(state, container, 0) == 0 && !HasGoodsBehind(state, container);
}

void PlayBoard::Moves(const State& state, std::vector<BoardMove>& moves, bool oneOfTwins) const {
  // The shelves that can take goods are found once: the search asks this of every position.
  std::vector<int> open = Takers(state);
  if (oneOfTwins) {
    std::vector<int> kept;
    for (int to : open) {
      const bool twin = IsBareTwin(state, to) && std::any_of(kept.begin(), kept.end(), [&](int earlier) {
                          return IsBareTwin(state, earlier) && _shelves[earlier].kind == _shelves[to].kind &&
                                 _shelves[earlier].drop == _shelves[to].drop;
                        });
      // A bare shelf has no goods to give, so the one kept is never the source of a move and can
      // stand in for its twins whatever the source is.
      if (!twin) kept.push_back(to);
    }
    open = std::move(kept);
  }
  moves.clear();
  for (int from = 0; from < ContainerCount(); ++from) {
    if (!Live(state, from) || IsLocked(state, from)) continue;
    const uint8_t* goods = Layer(state, from, 0);
    const int n = Count(state, from, 0);
    for (int i = 0; i < n; ++i) {
      // Moving either of two equal goods leads to the same position, so {1, 1, 2} gives moves for
      // 1 and 2 only.
      if (i > 0 && goods[i] == goods[i - 1]) continue;
      for (int to : open) {
        if (to != from) moves.push_back({from, to, goods[i]});
      }
    }
  }
}

// Room on a OneSlot shelf counts here although IsTaker refuses it. A position may therefore be
// Open and still have no move, which is why the solver asks HasMoves as well.
bool PlayBoard::IsOutOfSpace(const State& state, int lockPosition) const {
  for (int c = 0; c < ContainerCount(); ++c) {
    if (!Live(state, c)) continue;
    const int position = _shelves[c].linePosition;
    if (position >= 0 && position >= lockPosition) continue;
    if (Count(state, c, 0) < _shelves[c].slots) return false;
  }
  return true;
}

bool PlayBoard::IsOutOfSpace(const State& state) const {
  return IsOutOfSpace(state, static_cast<uint8_t>(state[_lockBytes]));
}

bool PlayBoard::IsWon(const State& state) const {
  for (int c = 0; c < ContainerCount(); ++c) {
    if (Live(state, c) && !Empty(state, c)) return false;
  }
  return true;
}

// Asks before the move is played, so it looks for two matching goods already in front. It expects
// from and to to differ, as they do in listed moves.
bool PlayBoard::CompletesMerge(const State& state, const BoardMove& move) const {
  const Shelf& shelf = _shelves[move.to];
  if (!CanMerge(shelf.kind) || shelf.slots != 3 || Count(state, move.to, 0) != 2) return false;
  const uint8_t* goods = Layer(state, move.to, 0);
  return goods[0] == move.goods && goods[1] == move.goods;
}

bool PlayBoard::EmptiesFront(const State& state, const BoardMove& move) const {
  return Count(state, move.from, 0) == 1;
}

PlayBoard::Result PlayBoard::Apply(const State& state, const BoardMove& move) const {
  Result result{state, Outcome::Open, 0};
  result.outcome = Play(result.state, move, result.merges);
  return result;
}

PlayBoard::Outcome PlayBoard::Play(State& next, const BoardMove& move, int& merges) const {
  merges = 0;
  // The board tests for the end of the level only when nothing is in flight: after every merge
  // and refill the move set off, with a lock its merges broke counting as open.
  Arrivals arrivals;
  arrivals.Push(move.to, 0);
  Remove(next, move.from, 0, static_cast<uint8_t>(move.goods));
  Add(next, move.to, 0, static_cast<uint8_t>(move.goods));
  // Has to follow Remove, since Fill acts only on an empty front.
  Fill(next, move.from, arrivals);
  while (!arrivals.Empty()) {
    const auto [container, layer] = arrivals.Pop();
    if (!Live(next, container) || !CanMergeLayer(next, container, layer)) continue;
    std::fill_n(Layer(next, container, layer), _shelves[container].slots, 0);
    ++merges;
    HitLock(next);
    // The layer moved forward here is queued too, so one move can set off a chain: if it holds
    // three alike, it merges in a later round and hits the lock again.
    Fill(next, container, arrivals);
  }
  // Only a merge takes goods off the board, so only a move that merged can win.
  if (merges > 0 && IsWon(next)) return Outcome::Won;
  // Tested after the win: with every shelf dropped, no shelf has room either, and a won board
  // would be reported as lost.
  if (IsOutOfSpace(next)) return Outcome::Lost;
  return Outcome::Open;
}

}  // namespace game
