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
  static constexpr const char* CURRENT_ENVIRONMENT_ID_KEY = "current_environment_id";
};

struct EnvironmentStyleTraits {
  using Info = EnvironmentInfo;
  using Design = EnvironmentDesign;
  using Record = EnvironmentRecordDataInfo;
  using Events = EnvironmentEvents;
  static constexpr const char* DATA_KEY = EnvironmentDataHelper::kKey;
  static constexpr const char* SELECTION_KEY = EnvironmentConstants::CURRENT_ENVIRONMENT_ID_KEY;
  static constexpr int DEFAULT_ID = EnvironmentConstants::DEFAULT_ENVIRONMENT_ID;
  static constexpr const char* LOG_NAME = "environmentDesigns";
  static Info MakeInfo(const Design& row) { return {BaseUnlockInfo::FromDesign(row)}; }
};

class EnvironmentManager : public StyleManager<EnvironmentManager, EnvironmentStyleTraits> {};

}  // namespace game
