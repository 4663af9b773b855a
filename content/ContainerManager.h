/*
 * Binds the generic StyleManager to container styles. ContainerStyleTraits supplies the types, the
 * save keys and the conversion from table row to info, and ContainerManager passes it to the base
 * along with itself. The methods with container names only forward to the base, so behaviour is
 * changed there and ContainerManager adds no state of its own.
 */
#pragma once
// The container (shelf) styles, kept across scenes: see StyleManager for the rules. The
// selection is "current_container_id"; the board draws every shelf in it.
#include "content/ContainerDataHelper.h"
#include "content/ContainerDesign.h"
#include "content/ContainerEvents.h"
#include "content/ContainerRecordDataInfo.h"
#include "content/StyleManager.h"

namespace game {

// Named apart from the layout's ContainerInfo of the board.
struct ContainerStyleInfo : BaseUnlockInfo {
  int count = 0;
};

struct ContainerConstants {
  static constexpr int DEFAULT_CONTAINER_ID = 1;
  static constexpr const char* CURRENT_CONTAINER_ID_KEY = "current_container_id";
};

struct ContainerStyleTraits {
  using Info = ContainerStyleInfo;
  using Design = ContainerDesign;
  using Record = ContainerRecordDataInfo;
  using Events = ContainerEvents;
  // Reuses the helper's key so that the manager and ContainerDataHelper address the same saved
  // value. Changing the text would leave existing saves unread.
  static constexpr const char* DATA_KEY = ContainerDataHelper::kKey;
  static constexpr const char* SELECTION_KEY = ContainerConstants::CURRENT_CONTAINER_ID_KEY;
  static constexpr int DEFAULT_ID = ContainerConstants::DEFAULT_CONTAINER_ID;
  static constexpr const char* LOG_NAME = "containerDesigns";
  // Aggregate initialisation goes by position, the base part first and then count, so a field
  // placed before count in ContainerStyleInfo would take row.Count instead.
  static Info MakeInfo(const Design& row) { return {BaseUnlockInfo::FromDesign(row), row.Count}; }
};

class ContainerManager : public StyleManager<ContainerManager, ContainerStyleTraits> {
 public:
  const std::vector<ContainerStyleInfo>& ContainerInfoList() const { return InfoList(); }
  const RecordsByKey<ContainerRecordDataInfo>& ContainerRecordDataInfoById() const { return RecordsById(); }
  const ContainerStyleInfo* GetContainerInfo(int id) const { return GetInfo(id); }
  bool IsContainerOpen(int id) const { return IsOpen(id); }
  bool IsContainerUnlocked(int id) const { return IsUnlocked(id); }
  int GetUnlockContainerProgress(int id) const { return GetUnlockProgress(id); }
  void UnlockContainer(int id) { Unlock(id); }
  void UnlockAllContainers() { UnlockAll(); }
  void IncreaseUnlockContainerProgress(int id) { IncreaseUnlockProgress(id); }
  bool IsCurrentContainer(int id) const { return IsCurrent(id); }
  void ChangeContainer(int id, bool isNotify) { Change(id, isNotify); }
  const std::vector<int>& GetContainerListByUnlock(bool isUnlock) const { return GetListByUnlock(isUnlock); }
  // Returns a list by value, unlike GetContainerListByUnlock, so the caller may keep or change it
  // freely.
  std::vector<int> GetRandomContainerListByNotUnlockPriority(int count) const {
    return GetRandomListByNotUnlockPriority(count);
  }
  void SaveContainerData() const { Save(); }
};

}  // namespace game
