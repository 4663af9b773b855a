/*
 * Converts between board elements and their authored names by searching one table in both
 * directions.
 */
#include "guides/GameElementType.h"

#include <array>
#include <utility>

namespace game {
namespace {
// A new element needs a row here and a larger size. A size above the number of rows would leave
// null texts for the name comparison to read.
constexpr std::array<std::pair<GameElementType, const char*>, 6> kNames{{
    {GameElementType::BackLayer, "BackLayer"},
    {GameElementType::LockedShelf, "LockedShelf"},
    {GameElementType::SingleShelf, "SingleShelf"},
    {GameElementType::OneSlotShelf, "OneSlotShelf"},
    {GameElementType::MovingShelf, "MovingShelf"},
    {GameElementType::DropShelf, "DropShelf"},
}};
}  // namespace

// The match is exact, including case.
std::optional<GameElementType> GameElementTypeFromName(std::string_view name) {
  for (const auto& [type, text] : kNames)
    if (name == text) return type;
  return std::nullopt;
}

const char* GameElementTypeName(GameElementType type) {
  for (const auto& [each, text] : kNames)
    if (each == type) return text;
  return "";
}

}  // namespace game
