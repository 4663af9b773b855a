#pragma once
// A whole text read as one number, the same way on every platform and as std::from_chars reads
// it: no spaces, no '+', nothing after the number ("inf" and "nan" are numbers), and the value
// must fit its type. Floating-point numbers go through the
// classic locale, since libc++ 13 (the browser build's) has no floating-point from_chars.
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

std::optional<double> ParseDouble(std::string_view text);

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
  if constexpr (std::is_floating_point_v<T>) {
    const std::optional<double> value = ParseDouble(text);
    if (!value || (std::isfinite(*value) && std::abs(*value) > std::numeric_limits<T>::max())) return std::nullopt;
    return static_cast<T>(*value);
  } else {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
  }
}

}  // namespace engine
