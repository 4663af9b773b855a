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

  // Room for this many states, so that a search of a known budget never moves them nor grows its index.
  void Reserve(size_t states) {
    _bytes.reserve(states * _length);
    _hashes.reserve(states);
    size_t slots = _slots.size();
    while (slots < 2 * states) slots *= 2;
    if (slots > _slots.size()) Rehash(slots);
  }

  size_t size() const { return _hashes.size(); }
  std::string_view At(int number) const { return {_bytes.data() + static_cast<size_t>(number) * _length, _length}; }

  // The state's number, and whether it was added now.
  std::pair<int, bool> Insert(std::string_view state) { return Insert(state, Hash(state)); }
  // The same with the state's Hash() already known.
  std::pair<int, bool> Insert(std::string_view state, uint64_t hash) {
    const size_t slot = SlotOf(state, hash);
    if (_slots[slot] != kEmpty) return {Number(_slots[slot]), false};
    const int number = static_cast<int>(_hashes.size());
    _hashes.push_back(hash);
    _bytes.insert(_bytes.end(), state.begin(), state.end());
    _slots[slot] = Slot(hash, number);
    if (2 * _hashes.size() > _slots.size()) Rehash(2 * _slots.size());
    return {number, true};
  }
  // The state's number, or -1 when it was never added.
  int Find(std::string_view state) const {
    const size_t slot = SlotOf(state, Hash(state));
    return _slots[slot] == kEmpty ? -1 : Number(_slots[slot]);
  }

  // Asks the processor to fetch the index slot where a state of this hash is looked for first: a
  // search hashes a position's children, fetches their slots together, then inserts them in order.
  void Prefetch(uint64_t hash) const { __builtin_prefetch(&_slots[hash & (_slots.size() - 1)]); }

  // Eight bytes at a time over four lanes, whose multiplies do not wait for each other, then mixed.
  // The lanes are named, not indexed, so that they stay in registers.
  static uint64_t Hash(std::string_view state) {
    constexpr uint64_t kMix = 0xBF58476D1CE4E5B9ull;
    uint64_t a = 0x9E3779B97F4A7C15ull ^ state.size(), b = 0xC2B2AE3D27D4EB4Full, c = 0x165667B19E3779F9ull,
             d = 0x27D4EB2F165667C5ull;
    const char* bytes = state.data();
    size_t i = 0;
    for (; i + 32 <= state.size(); i += 32) {
      a = (a ^ Word(bytes + i)) * kMix;
      b = (b ^ Word(bytes + i + 8)) * kMix;
      c = (c ^ Word(bytes + i + 16)) * kMix;
      d = (d ^ Word(bytes + i + 24)) * kMix;
    }
    for (; i + 8 <= state.size(); i += 8) a = (a ^ Word(bytes + i)) * kMix;
    // The last bytes one by one: a copy of a varying length would be a call and a stall.
    uint64_t tail = 0;
    for (int shift = 0; i < state.size(); ++i, shift += 8) tail |= uint64_t{static_cast<uint8_t>(bytes[i])} << shift;
    uint64_t hash = (a ^ tail) * 0x94D049BB133111EBull;
    hash = (hash ^ b ^ (b >> 29)) * kMix;
    hash = (hash ^ c ^ (c >> 29)) * kMix;
    hash = (hash ^ d ^ (d >> 29)) * kMix;
    return hash ^ (hash >> 31);
  }

 private:
  static uint64_t Word(const char* at) {
    uint64_t word = 0;
    std::memcpy(&word, at, 8);
    return word;
  }

  // A slot holds the high half of its state's hash beside the state's number, so that most
  // states that differ are told apart without reading them.
  static constexpr uint64_t kEmpty = ~0ull;
  static uint64_t Tag(uint64_t hashOrSlot) { return hashOrSlot >> 32; }
  static int Number(uint64_t slot) { return static_cast<int>(slot & 0xFFFFFFFFull); }
  static uint64_t Slot(uint64_t hash, int number) { return (hash & ~0xFFFFFFFFull) | static_cast<uint32_t>(number); }

  // The slot that holds the state, or the empty one where it would go.
  size_t SlotOf(std::string_view state, uint64_t hash) const {
    size_t slot = hash & (_slots.size() - 1);
    for (; _slots[slot] != kEmpty; slot = (slot + 1) & (_slots.size() - 1)) {
      if (Tag(_slots[slot]) == Tag(hash) && At(Number(_slots[slot])) == state) break;
    }
    return slot;
  }

  void Rehash(size_t size) {
    std::vector<uint64_t> slots(size, kEmpty);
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
