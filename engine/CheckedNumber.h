#pragma once
// The one conversion for numbers read from outside the program (files, the store, replays): a
// number becomes a T only when T holds it, so no conversion can overflow.
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

// Integers convert within T's range; a floating value converts to a floating T within its range
// (NaN never). A floating value never becomes an integer: callers refuse 2.5 for a count.
template <class T, class From>
std::optional<T> CheckedNumber(From n) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && std::is_arithmetic_v<From>);
  if constexpr (std::is_integral_v<From> && std::is_integral_v<T>) {
    return std::in_range<T>(n) ? std::optional<T>(static_cast<T>(n)) : std::nullopt;
  } else if constexpr (std::is_integral_v<From>) {
    return static_cast<T>(n);  // every 64-bit integer lies within a float's range
  } else if constexpr (std::is_integral_v<T>) {
    return std::nullopt;
  } else {
    if (!(n >= -std::numeric_limits<T>::max() && n <= std::numeric_limits<T>::max())) return std::nullopt;
    return static_cast<T>(n);
  }
}

}  // namespace engine
