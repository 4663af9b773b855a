/*
 * Counts per booster type how often it was not enough, by loading the saved JSON text, letting
 * kList edit or read it, and storing the result.
 */
#include "powerups/BoosterHelper.h"

#include "powerups/BoosterDataManager.h"
#include "powerups/UseCountList.h"

namespace game {
namespace {
const UseCountList<BoosterUseInfo, BoosterType> kList("boosterType", &BoosterUseInfo::boosterType);
}  // namespace

void BoosterHelper::IncreaseBoosterNotEnoughUseInfo(BoosterType type) {
  BoosterDataManager::SetBoosterNotEnoughUseData(
      kList.Increase(BoosterDataManager::GetBoosterNotEnoughUseData(), type));
}

void BoosterHelper::ResetBoosterNotEnoughUseInfo(BoosterType type) {
  // The old text is kept for comparison, so the store is written only when the reset really
  // altered the list.
  const std::string text = BoosterDataManager::GetBoosterNotEnoughUseData();
  const std::string reset = kList.Reset(text, type);
  if (reset != text) BoosterDataManager::SetBoosterNotEnoughUseData(reset);
}

int BoosterHelper::GetBoosterNotEnoughUseCount(BoosterType type) {
  return kList.Count(BoosterDataManager::GetBoosterNotEnoughUseData(), type);
}

}  // namespace game
