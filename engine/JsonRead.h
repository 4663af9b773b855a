#pragma once
// Reading JSON that comes from outside the program (assets, saved values, replays): every parse
// is bounded in depth, and every number is range-checked before it is converted.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/CheckedNumber.h"

namespace engine {

// Lists and objects nested deeper than this make the text unreadable (the shipped records nest
// six deep at most); the readers that walk a value recursively rely on it.
inline constexpr int kMaxJsonDepth = 64;

// The value of the text; a discarded value (is_discarded()) for text that is not JSON, holds a
// number beyond a double, or nests deeper than kMaxJsonDepth, with what is wrong in `error` when
// given. Never throws.
nlohmann::ordered_json ParseJson(std::string_view text, std::string* error = nullptr);

// The number as T when T holds it (CheckedNumber): an integer type takes integers within its
// range, a floating type any number within its range. None for anything else (2.5 or true for an
// int, 1e72 for an int or a float).
template <class T>
std::optional<T> JsonNumber(const nlohmann::ordered_json& value) {
  if (value.is_number_unsigned()) return CheckedNumber<T>(value.get<uint64_t>());
  if (value.is_number_integer()) return CheckedNumber<T>(value.get<int64_t>());
  if (value.is_number_float()) return CheckedNumber<T>(value.get<double>());
  return std::nullopt;
}

namespace json_read_detail {
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsTextMap : std::false_type {};
template <class T, class C, class A>
struct IsTextMap<std::map<std::string, T, C, A>> : std::true_type {};
}  // namespace json_read_detail

// Reads a value as the record readers do: numbers and enumerations through JsonNumber, lists and
// maps element by element, anything else by the JSON library (records by their from_json). A
// value that does not fit throws the library's type_error or out_of_range, which the readers of
// records already catch.
template <class T>
void JsonInto(const nlohmann::ordered_json& value, T& out) {
  using Json = nlohmann::ordered_json;
  if constexpr (std::is_enum_v<T>) {
    using Underlying = std::underlying_type_t<T>;
    Underlying n{};
    JsonInto(value, n);
    out = static_cast<T>(n);
  } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    const std::optional<T> n = JsonNumber<T>(value);
    if (!n) throw Json::out_of_range::create(406, "a number out of range for its field: " + value.dump(), &value);
    out = *n;
  } else if constexpr (json_read_detail::IsList<T>::value) {
    if (!value.is_array()) throw Json::type_error::create(302, "a list expected", &value);
    T list;
    list.reserve(value.size());
    for (const Json& element : value) JsonInto(element, list.emplace_back());
    out = std::move(list);
  } else if constexpr (json_read_detail::IsTextMap<T>::value) {
    if (!value.is_object()) throw Json::type_error::create(302, "an object expected", &value);
    T map;
    for (const auto& [key, element] : value.items()) JsonInto(element, map[key]);
    out = std::move(map);
  } else {
    value.get_to(out);
  }
}

template <class T>
T JsonTo(const nlohmann::ordered_json& value) {
  T out{};
  JsonInto(value, out);
  return out;
}

// The member of an object read by JsonInto, or the fallback when the object has none (the JSON
// library's value(), with checked numbers). Throws type_error when the value is no object.
template <class T>
T JsonMemberOr(const nlohmann::ordered_json& object, const char* name, T fallback) {
  if (!object.is_object()) throw nlohmann::ordered_json::type_error::create(306, "an object expected", &object);
  const auto it = object.find(name);
  if (it == object.end()) return fallback;
  return JsonTo<T>(*it);
}

}  // namespace engine
