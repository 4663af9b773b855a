#pragma once
// Balances and stocks add in the 32-bit range and stop at its ends instead of wrapping, so a huge
// authored amount cannot turn a balance negative.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

inline int SaturatingAdd(int a, int b) {
  const int64_t sum = int64_t{a} + b;
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int SaturatingMultiply(int a, int b) {
  const int64_t product = int64_t{a} * b;
  return static_cast<int>(
      std::clamp<int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
