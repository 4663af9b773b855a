#pragma once
// The positions a search has reached, each kept once: the packed states of one board all have the
// same length, so they lie end to end in one buffer, numbered in the order they were added, and an
// open-addressing index finds a state by its bytes. A search adds hundreds of thousands of them;
// this keeps a position to its bytes and four more, with no allocation of its own.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class StateTable {
 public:
  explicit StateTable(size_t length) : _length(length), _slots(1024, kEmpty) {}

  size_t size() const { return _hashes.size(); }
  std::string_view At(int number) const { return {_bytes.data() + static_cast<size_t>(number) * _length, _length}; }

  // The state's number, and whether it was added now.
  std::pair<int, bool> Insert(std::string_view state) {
    const uint64_t hash = Hash(state);
    size_t slot = hash & (_slots.size() - 1);
    for (; _slots[slot] != kEmpty; slot = (slot + 1) & (_slots.size() - 1)) {
      const int number = _slots[slot];
      if (_hashes[static_cast<size_t>(number)] == hash && At(number) == state) return {number, false};
    }
    const int number = static_cast<int>(_hashes.size());
    _hashes.push_back(hash);
    _bytes.insert(_bytes.end(), state.begin(), state.end());
    _slots[slot] = number;
    if (2 * _hashes.size() > _slots.size()) Grow();
    return {number, true};
  }

 private:
  static constexpr int kEmpty = -1;

  // Eight bytes at a time, each word mixed in by a multiply and a shift.
  static uint64_t Hash(std::string_view state) {
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ state.size();
    size_t i = 0;
    auto mix = [&hash](uint64_t word) {
      hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
      hash ^= hash >> 31;
    };
    for (; i + 8 <= state.size(); i += 8) {
      uint64_t word = 0;
      std::memcpy(&word, state.data() + i, 8);
      mix(word);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, state.data() + i, state.size() - i);
    mix(tail);
    return hash ^ (hash >> 29);
  }

  void Grow() {
    std::vector<int> slots(2 * _slots.size(), kEmpty);
    for (size_t number = 0; number < _hashes.size(); ++number) {
      size_t slot = _hashes[number] & (slots.size() - 1);
      while (slots[slot] != kEmpty) slot = (slot + 1) & (slots.size() - 1);
      slots[slot] = static_cast<int>(number);
    }
    _slots = std::move(slots);
  }

  size_t _length;
  std::vector<char> _bytes;
  std::vector<uint64_t> _hashes;
  std::vector<int> _slots;
};

}  // namespace game
