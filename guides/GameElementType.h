#pragma once
// The board elements a player is introduced to, each on the first campaign level that has it.
#include <optional>
#include <string_view>

namespace game {

enum class GameElementType : int {
  BackLayer = 0,     // goods waiting in a layer behind the front one
  LockedShelf = 1,   // a shelf in chains that merges beside it open
  SingleShelf = 2,   // a shelf of one slot and deep layers
  OneSlotShelf = 3,  // a one-slot shelf that gives its goods but takes none
  MovingShelf = 4,   // a shelf that travels along its row or column
  DropShelf = 5,     // a shelf that is collected when empty, the ones above falling down
};

std::optional<GameElementType> GameElementTypeFromName(std::string_view name);
const char* GameElementTypeName(GameElementType type);

}  // namespace game
