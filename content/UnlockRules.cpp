/*
 * Turns table rows into unlock records and judges their open and cost rules.
 */
#include "content/UnlockRules.h"

namespace game {

BaseUnlockInfo BaseUnlockInfo::FromDesign(const StyleDesign& row) {
  // Values are matched by position, so this order must follow the fields of BaseUnlockInfo; the
  // casts let unknown numbers through.
  return {row.ID,
          row.SortId,
          row.Name,
          row.Description,
          static_cast<UnlockType>(row.UnlockType),
          row.UnlockCondition,
          static_cast<OpenType>(row.OpenType),
          row.OpenCondition};
}

bool UnlockRules::IsOpen(OpenType openType, int openCondition, int campaignLevel, int completedHardLevels) {
  switch (openType) {
    case OpenType::Default: return true;
    case OpenType::Level: return campaignLevel >= openCondition;
    // With the default count of -1, a condition of -5 would pass the second test alone; the first
    // prevents that.
    case OpenType::HardLevel: return completedHardLevels >= 0 && completedHardLevels >= openCondition;
  }
  return false;
}

bool UnlockRules::HasValidCost(UnlockType unlockType, int unlockCondition) {
  return unlockType == UnlockType::Default || unlockCondition >= 0;
}

}  // namespace game
