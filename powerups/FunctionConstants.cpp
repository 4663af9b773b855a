/*
 * Looks up the preference key and initial count of a function kind by a linear search through a
 * fixed table.
 */
#include "powerups/FunctionConstants.h"

#include <array>

namespace game {

std::optional<FunctionConstants::StockKey> FunctionConstants::GetStockKey(FunctionType type) {
  // The size is written out, so a new kind needs both a row and a higher number: too many rows do
  // not compile, and too few leave blank entries with an empty key. Hint, Recall and Random start
  // with 3, the others with 1. These keys are separate from the booster keys, so RemoveItemsAmount
  // and Booster_RemoveItemsAmount are different stocks.
  static constexpr std::array<StockKey, 18> kKeys = {{
      {FunctionType::Hint, "HintAmount", 3},
      {FunctionType::Recall, "RecallAmount", 3},
      {FunctionType::Random, "RandomAmount", 3},
      {FunctionType::TimeFreeze, "TimeFreezeAmount", 1},
      {FunctionType::RemoveItems, "RemoveItemsAmount", 1},
      {FunctionType::AddContainer, "AddContainerAmount", 1},
      {FunctionType::Smash, "SmashAmount", 1},
      {FunctionType::Swap, "SwapAmount", 1},
      {FunctionType::Bomb, "BombAmount", 1},
      {FunctionType::Magnet, "MagnetAmount", 1},
      {FunctionType::ViewZoom, "ViewZoomAmount", 1},
      {FunctionType::ExtraSpeed, "ExtraSpeedAmount", 1},
      {FunctionType::ScoreMultiplier, "ScoreMultiplierAmount", 1},
      {FunctionType::Refresh, "RefreshAmount", 1},
      {FunctionType::Movement, "MovementAmount", 1},
      {FunctionType::ExtraHole, "ExtraHoleAmount", 1},
      {FunctionType::DoubleContainer, "DoubleContainerAmount", 1},
      {FunctionType::MagicStick, "MagicStickAmount", 1},
  }};
  for (const StockKey& k : kKeys)
    if (k.type == type) return k;
  return std::nullopt;
}

}  // namespace game
