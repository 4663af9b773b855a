/*
 * Reads and writes the tutorial flag directly in the saved values, under one key and without a
 * cached copy.
 */
#include "guides/GuideDataManager.h"

#include "common/SavedValues.h"

namespace game {

bool GuideDataManager::GetIsThroughGuide() { return SavedValues::GetBool(GuideDataConstants::IS_THROUGH_GUIDE); }

void GuideDataManager::SetIsThroughGuide(bool isThroughGuide) {
  SavedValues::SetBool(GuideDataConstants::IS_THROUGH_GUIDE, isThroughGuide);
}

}  // namespace game
