#pragma once
// The one seedable random source; every shuffle and draw of the game goes through it.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  // Every bit of the seed counts. A seed that fits in 32 bits seeds the generator directly, as it
  // always did, so recorded games keep their draws.
  void Seed(uint64_t seed) {
    _seed = seed;
    const auto low = static_cast<uint32_t>(seed), high = static_cast<uint32_t>(seed >> 32);
    if (high == 0) {
      _rng.seed(low);
    } else {
      std::seed_seq sequence{low, high};
      _rng.seed(sequence);
    }
  }
  uint64_t GetSeed() const { return _seed; }

  uint32_t Next() { return static_cast<uint32_t>(_rng()); }
  // [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
  }
  // [0, 1)
  float Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
  // [min, max]
  float Range(float min, float max) { return min + (max - min) * Value(); }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) {
      const size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  uint64_t _seed = 1;
  std::mt19937 _rng;
};

}  // namespace engine
