/*
 * Keeps the saved "not enough" counters per function kind and decides from which level a kind is
 * offered. A counter call parses the whole saved list, finds the entry by kind and, if it changes
 * a count, writes the whole list back, so no copy is held between calls. The unlock rules use only
 * constants and their arguments and touch no saved data.
 */
#include "powerups/FunctionHelper.h"

#include <algorithm>

#include "powerups/FunctionConstants.h"
#include "powerups/FunctionDataManager.h"
#include "powerups/FunctionUseInfo.h"

namespace game {
namespace {

std::vector<FunctionUseInfo> LoadList() {
  return FunctionUseInfo::ListFromJsonText(FunctionDataManager::GetFunctionNotEnoughUseData());
}

std::vector<FunctionUseInfo>::iterator Find(std::vector<FunctionUseInfo>& list, FunctionType type) {
  return std::find_if(list.begin(), list.end(), [type](const FunctionUseInfo& i) { return i.functionType == type; });
}

}  // namespace

void FunctionHelper::IncreaseFunctionNotEnoughUseInfo(FunctionType type) {
  auto list = LoadList();
  auto it = Find(list, type);
  // A new kind enters at 0 and the next step makes it 1. The iterator is taken from insert,
  // because growing the vector can invalidate older ones.
  if (it == list.end()) it = list.insert(list.end(), {type, 0});
  ++it->useCount;
  FunctionDataManager::SetFunctionNotEnoughUseData(FunctionUseInfo::ListToJsonText(list));
}

void FunctionHelper::ResetFunctionNotEnoughUseInfo(FunctionType type) {
  auto list = LoadList();
  auto it = Find(list, type);
  // A kind without an entry already reads as 0, so nothing needs saving.
  if (it == list.end()) return;
  it->useCount = 0;
  FunctionDataManager::SetFunctionNotEnoughUseData(FunctionUseInfo::ListToJsonText(list));
}

int FunctionHelper::GetFunctionNotEnoughUseCount(FunctionType type) {
  auto list = LoadList();
  const auto it = Find(list, type);
  return it == list.end() ? 0 : it->useCount;
}

int FunctionHelper::GetUnlockLevel(FunctionType type) {
  switch (type) {
    case FunctionType::Smash: return FunctionConstants::SMASH_FUNCTION_UNCLOCKED_LEVEL;
    case FunctionType::MagicStick: return FunctionConstants::MAGIC_STICK_FUNCTION_UNCLOCKED_LEVEL;
    case FunctionType::TimeFreeze: return FunctionConstants::TIME_FREEZE_FUNCTION_UNCLOCKED_LEVEL;
    case FunctionType::Refresh: return FunctionConstants::REFRESH_FUNCTION_UNCLOCKED_LEVEL;
    case FunctionType::Recall: return FunctionConstants::RECALL_FUNCTION_UNCLOCKED_LEVEL;
    case FunctionType::Hint: return FunctionConstants::HINT_FUNCTION_UNCLOCKED_LEVEL;
    // With 0 here, IsFunctionUnlocked passes for every level from 0 up.
    default: return 0;
  }
}

bool FunctionHelper::IsFunctionUnlocked(FunctionType type, int currentLevel, bool isChallengeTrack) {
  return isChallengeTrack || currentLevel >= GetUnlockLevel(type);
}

}  // namespace game
