#pragma once
// The settings record "ModuleSettings/AdvancedShopSettings": coins per free-coin video and the
// tabs in order; missing members take their defaults.
#include <string>
#include <vector>

#include "common/JsonRecord.h"

namespace game {

struct AdvancedShopTabInfo {
  std::string tabTitle;
  int advancedShopType = 0;
};
GAME_JSON_RECORD_WITH_DEFAULT(AdvancedShopTabInfo, tabTitle, advancedShopType)

struct AdvancedShopSettings {
  int freeCurrency = 100;
  std::vector<AdvancedShopTabInfo> advancedShopInfos;
};
GAME_JSON_RECORD_WITH_DEFAULT(AdvancedShopSettings, freeCurrency, advancedShopInfos)

}  // namespace game
