#pragma once
// The rules of a board reduced to what decides a win: which goods stand in which layer of which
// shelf, the queues behind them, the lock line and the live shelves. Positions inside a layer do
// not matter to the rules, so each layer is kept as a sorted multiset.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/LevelConfig.h"
#include "engine/Check.h"

namespace game {

struct BoardMove {
  int from = 0;  // container index
  int to = 0;
  int goods = 0;  // dense goods id (1 ...)
  bool operator==(const BoardMove&) const = default;
};

class PlayBoard {
 public:
  // A packed board position: per shelf a live flag, the next queue entry and its layers, then the lock line's progress.
  using State = std::string;

  enum class Outcome { Open, Won, Lost };
  struct Result {
    State state;
    Outcome outcome = Outcome::Open;
    int merges = 0;
  };

  // Goods ids of the layout are renumbered densely (first met, first numbered). lockLine lists the
  // locked containers in the order their locks open.
  PlayBoard(const LevelConfig& config, std::vector<int> lockLine);

  State Start() const { return _start; }
  int ContainerCount() const { return static_cast<int>(_shelves.size()); }
  int GoodsKinds() const { return _goodsKinds; }
  int ItemCount() const { return _itemCount; }

  std::vector<BoardMove> Moves(const State& state) const;
  // The same moves into `moves`, whose room a search reuses from position to position. With
  // oneOfTwins, goods go onto only the first of several empty shelves that are alike and will stay
  // empty (same kind, still, never locked, nothing behind): the positions they lead to differ only
  // by which twin holds the goods.
  void Moves(const State& state, std::vector<BoardMove>& moves, bool oneOfTwins = false) const;
  // Whether Moves(state) has any move, without listing them.
  bool HasMoves(const State& state) const;
  Result Apply(const State& state, const BoardMove& move) const;
  // Apply on the state itself; merges counts the merges the move set off.
  Outcome Play(State& state, const BoardMove& move, int& merges) const;
  bool IsWon(const State& state) const;
  // No shelf that is live and unlocked has room: the game ends the level for lack of space.
  bool IsOutOfSpace(const State& state) const;
  // True when the move lands in a front layer that already holds two of its goods and merges.
  bool CompletesMerge(const State& state, const BoardMove& move) const;
  bool EmptiesFront(const State& state, const BoardMove& move) const;
  bool IsLocked(const State& state, int container) const;
  // Goods still on the board or waiting in queues.
  int RemainingItems(const State& state) const;
  // The goods in the front layer of a container (dense ids, sorted).
  std::vector<int> Front(const State& state, int container) const;
  int FrontCount(const State& state, int container) const { return Count(state, container, 0); }
  bool FrontHolds(const State& state, int container, int goods) const;
  // Goods stand in a layer behind the front or wait in the queue: the screen shows that much.
  bool HasGoodsBehind(const State& state, int container) const;
  // Live, unlocked shelves with room in front that goods may be moved onto.
  std::vector<int> Takers(const State& state) const;
  bool IsTaker(const State& state, int container) const;

 private:
  struct Shelf {
    ContainerType kind = ContainerType::Normal;
    bool drop = false;
    int slots = 3;
    int layers = 2;
    int offset = 0;  // first byte of this shelf in a State
    std::vector<std::vector<uint8_t>> queue;
    int linePosition = -1;  // position in the lock line, -1 when never locked
    bool still = true;      // never moves on the screen
  };
  // An empty shelf with nothing behind that a twin may stand for: a still, never locked one.
  bool IsBareTwin(const State& state, int container) const;

  uint8_t* Layer(State& state, int container, int layer) const;
  const uint8_t* Layer(const State& state, int container, int layer) const;
  int Count(const State& state, int container, int layer) const;
  void SetLayer(State& state, int container, int layer, const std::vector<uint8_t>& goods) const;
  void Add(State& state, int container, int layer, uint8_t goods) const;
  void Remove(State& state, int container, int layer, uint8_t goods) const;
  bool Live(const State& state, int container) const;
  bool Empty(const State& state, int container) const;
  bool CanMergeLayer(const State& state, int container, int layer) const;
  bool IsOutOfSpace(const State& state, int lockPosition) const;
  // Layers (container, layer) that goods arrived in, waiting for the merge check. Each check adds at
  // most one (the layer behind moving forward), so no more than two ever wait.
  class Arrivals {
   public:
    void Push(int container, int layer) {
      ENGINE_CHECK(_end - _begin < _items.size(), "more layers wait for the merge check than can");
      _items[_end++ % _items.size()] = {container, layer};
    }
    bool Empty() const { return _begin == _end; }
    std::pair<int, int> Pop() { return _items[_begin++ % _items.size()]; }

   private:
    std::array<std::pair<int, int>, 4> _items{};
    size_t _begin = 0, _end = 0;
  };
  // The refill after a front layer ran empty; layers that moved forward are queued for the merge check.
  void Fill(State& state, int container, Arrivals& arrivals) const;
  void HitLock(State& state) const;

  std::vector<Shelf> _shelves;
  int _lockCount = 0;
  int _lockBytes = 0;  // offset of the lock position and hit count
  int _goodsKinds = 0;
  int _itemCount = 0;
  State _start;
};

}  // namespace game
