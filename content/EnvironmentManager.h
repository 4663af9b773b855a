/*
 * Binds the generic StyleManager to environments. EnvironmentStyleTraits hands it the row, info,
 * record and event types along with the storage keys and default id, and EnvironmentManager adds
 * methods with environment names that forward to the inherited ones. The selection key and the
 * records key are separate, so the chosen id is stored apart from the unlock records.
 */
#pragma once
// The environments (background themes of both scenes), kept across scenes: see StyleManager for
// the rules. The selection is "current_environment_id".
#include "content/EnvironmentDataHelper.h"
#include "content/EnvironmentDesign.h"
#include "content/EnvironmentEvents.h"
#include "content/EnvironmentRecordDataInfo.h"
#include "content/StyleManager.h"

namespace game {

struct EnvironmentInfo : BaseUnlockInfo {};

struct EnvironmentConstants {
  static constexpr int DEFAULT_ENVIRONMENT_ID = 1;
  // Names the stored selection, so changing this text would leave an already saved choice unread.
  static constexpr const char* CURRENT_ENVIRONMENT_ID_KEY = "current_environment_id";
};

struct EnvironmentStyleTraits {
  using Info = EnvironmentInfo;
  using Design = EnvironmentDesign;
  using Record = EnvironmentRecordDataInfo;
  using Events = EnvironmentEvents;
  // Taken from the helper so that the manager and EnvironmentDataHelper address the same saved
  // records.
  static constexpr const char* DATA_KEY = EnvironmentDataHelper::kKey;
  static constexpr const char* SELECTION_KEY = EnvironmentConstants::CURRENT_ENVIRONMENT_ID_KEY;
  static constexpr int DEFAULT_ID = EnvironmentConstants::DEFAULT_ENVIRONMENT_ID;
  static constexpr const char* LOG_NAME = "environmentDesigns";
  // EnvironmentInfo has no fields of its own, so the braces initialise its BaseUnlockInfo base
  // from the value built out of the row.
  static Info MakeInfo(const Design& row) { return {BaseUnlockInfo::FromDesign(row)}; }
};

// The class passes itself as the first template argument, and it holds no data of its own; a rule
// changed in StyleManager therefore changes here too.
class EnvironmentManager : public StyleManager<EnvironmentManager, EnvironmentStyleTraits> {
 public:
  const std::vector<EnvironmentInfo>& EnvironmentInfoList() const { return InfoList(); }
  const RecordsByKey<EnvironmentRecordDataInfo>& EnvironmentRecordDataInfoById() const { return RecordsById(); }
  const EnvironmentInfo* GetEnvironmentInfo(int id) const { return GetInfo(id); }
  bool IsEnvironmentOpen(int id) const { return IsOpen(id); }
  bool IsEnvironmentUnlocked(int id) const { return IsUnlocked(id); }
  int GetUnlockEnvironmentProgress(int id) const { return GetUnlockProgress(id); }
  void UnlockEnvironment(int id) { Unlock(id); }
  void UnlockAllEnvironments() { UnlockAll(); }
  void IncreaseUnlockEnvironmentProgress(int id) { IncreaseUnlockProgress(id); }
  bool IsCurrentEnvironment(int id) const { return IsCurrent(id); }
  void ChangeEnvironment(int id, bool isNotify) { Change(id, isNotify); }
  const std::vector<int>& GetEnvironmentListByUnlock(bool isUnlock) const { return GetListByUnlock(isUnlock); }
  // Handed back by value, so the caller may reorder or keep the list, unlike the const reference
  // from GetEnvironmentListByUnlock.
  std::vector<int> GetRandomEnvironmentListByNotUnlockPriority(int count) const {
    return GetRandomListByNotUnlockPriority(count);
  }
  void SaveEnvironmentData() const { Save(); }
};

}  // namespace game
