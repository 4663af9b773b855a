/*
 * Maps each booster type to its preference keys and to its name; both lookups answer with an empty
 * optional for a type they do not know.
 */
#include "powerups/BoosterConstants.h"

#include <array>

namespace game {
namespace {
// The key texts identify values already saved on players' devices. Changing one would make the old
// stock unreachable, and the booster would read as its initial count of 1 again.
constexpr std::array<BoosterConstants::StockKeys, 3> kKeys = {{
    {BoosterType::RemoveItems, "Booster_RemoveItemsAmount", 1, "Booster_FreeRemoveItemsAmount", 1},
    {BoosterType::AddTime, "Booster_AddTimeAmount", 1, "Booster_FreeAddTimeAmount", 1},
    {BoosterType::DoubleStar, "Booster_DoubleStarAmount", 1, "Booster_FreeDoubleStarAmount", 1},
}};
}  // namespace

std::optional<BoosterConstants::StockKeys> BoosterConstants::GetStockKeys(BoosterType type) {
  for (const StockKeys& k : kKeys)
    if (k.type == type) return k;
  return std::nullopt;
}

std::optional<std::string_view> BoosterConstants::TypeName(BoosterType type) {
  switch (type) {
    case BoosterType::RemoveItems: return "RemoveItems";
    case BoosterType::AddTime: return "AddTime";
    case BoosterType::DoubleStar: return "DoubleStar";
    case BoosterType::None: break;
  }
  return std::nullopt;
}

}  // namespace game
