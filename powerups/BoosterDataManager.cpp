/*
 * Translates a booster type into its paid or free preference key and passes integers straight
 * through, while the counters travel as uninterpreted JSON text. No stock is cached here, so
 * successive reads see whatever was saved last.
 */
#include "powerups/BoosterDataManager.h"

#include "common/SavedValues.h"
#include "engine/Engine.h"
#include "powerups/BoosterConstants.h"

namespace game {

int BoosterDataManager::GetBoosterAmount(BoosterType type) {
  const auto keys = BoosterConstants::GetStockKeys(type);
  return keys ? Prefs().GetInt(keys->paidKey, keys->paidInitial) : 0;
}

// Stores the amount as given, with no lower bound and no BoosterAmountChanged event; a caller that
// needs listeners to refresh must send it. A saved 0 stays 0 and does not bring back paidInitial.
void BoosterDataManager::SetBoosterAmount(BoosterType type, int amount) {
  if (const auto keys = BoosterConstants::GetStockKeys(type)) Prefs().SetInt(keys->paidKey, amount);
}

int BoosterDataManager::GetFreeBoosterAmount(BoosterType type) {
  const auto keys = BoosterConstants::GetStockKeys(type);
  return keys ? Prefs().GetInt(keys->freeKey, keys->freeInitial) : 0;
}

void BoosterDataManager::SetFreeBoosterAmount(BoosterType type, int amount) {
  if (const auto keys = BoosterConstants::GetStockKeys(type)) Prefs().SetInt(keys->freeKey, amount);
}

std::string BoosterDataManager::GetBoosterNotEnoughUseData() {
  return Prefs().GetString(BoosterConstants::BOOSTER_NOT_ENOUGH_USE_DATA_KEY);
}

void BoosterDataManager::SetBoosterNotEnoughUseData(const std::string& json) {
  Prefs().SetString(BoosterConstants::BOOSTER_NOT_ENOUGH_USE_DATA_KEY, json);
}

}  // namespace game
