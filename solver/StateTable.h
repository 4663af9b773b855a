#pragma once
// The positions a search has reached, each kept once: the packed states of one board all have the
// same length, so they lie end to end in one buffer, numbered in the order they were added, and an
// open-addressing index finds a state by its bytes. A search adds hundreds of thousands of them;
// this keeps a position to its bytes and about 24 more, with no allocation of its own.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class StateTable {
 public:
  explicit StateTable(size_t length) : _length(length), _slots(1024, kEmpty) {}

  // Room for this many states, so that a search of a known budget never moves them.
  void Reserve(size_t states) {
    _bytes.reserve(states * _length);
    _hashes.reserve(states);
  }

  size_t size() const { return _hashes.size(); }
  std::string_view At(int number) const { return {_bytes.data() + static_cast<size_t>(number) * _length, _length}; }

  // The state's number, and whether it was added now.
  std::pair<int, bool> Insert(std::string_view state) {
    const uint64_t hash = Hash(state);
    size_t slot = hash & (_slots.size() - 1);
    for (; _slots[slot] != kEmpty; slot = (slot + 1) & (_slots.size() - 1)) {
      if (Tag(_slots[slot]) != Tag(hash)) continue;
      const int number = Number(_slots[slot]);
      if (At(number) == state) return {number, false};
    }
    const int number = static_cast<int>(_hashes.size());
    _hashes.push_back(hash);
    _bytes.insert(_bytes.end(), state.begin(), state.end());
    _slots[slot] = Slot(hash, number);
    if (2 * _hashes.size() > _slots.size()) Grow();
    return {number, true};
  }

 private:
  // A slot holds the high half of its state's hash beside the state's number, so that most
  // states that differ are told apart without reading them.
  static constexpr uint64_t kEmpty = ~0ull;
  static uint64_t Tag(uint64_t hashOrSlot) { return hashOrSlot >> 32; }
  static int Number(uint64_t slot) { return static_cast<int>(slot & 0xFFFFFFFFull); }
  static uint64_t Slot(uint64_t hash, int number) { return (hash & ~0xFFFFFFFFull) | static_cast<uint32_t>(number); }

  // Eight bytes at a time over four lanes, whose multiplies do not wait for each other, then mixed.
  static uint64_t Hash(std::string_view state) {
    uint64_t lanes[4] = {0x9E3779B97F4A7C15ull ^ state.size(), 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                         0x27D4EB2F165667C5ull};
    size_t i = 0;
    for (; i + 8 <= state.size(); i += 8) {
      uint64_t word = 0;
      std::memcpy(&word, state.data() + i, 8);
      uint64_t& lane = lanes[(i / 8) % 4];
      lane = (lane ^ word) * 0xBF58476D1CE4E5B9ull;
    }
    uint64_t tail = 0;
    std::memcpy(&tail, state.data() + i, state.size() - i);
    uint64_t hash = (lanes[0] ^ tail) * 0x94D049BB133111EBull;
    for (int lane = 1; lane < 4; ++lane) hash = (hash ^ lanes[lane] ^ (lanes[lane] >> 29)) * 0xBF58476D1CE4E5B9ull;
    return hash ^ (hash >> 31);
  }

  void Grow() {
    std::vector<uint64_t> slots(2 * _slots.size(), kEmpty);
    for (size_t number = 0; number < _hashes.size(); ++number) {
      size_t slot = _hashes[number] & (slots.size() - 1);
      while (slots[slot] != kEmpty) slot = (slot + 1) & (slots.size() - 1);
      slots[slot] = Slot(_hashes[number], static_cast<int>(number));
    }
    _slots = std::move(slots);
  }

  size_t _length;
  std::vector<char> _bytes;
  std::vector<uint64_t> _hashes;
  std::vector<uint64_t> _slots;
};

}  // namespace game
