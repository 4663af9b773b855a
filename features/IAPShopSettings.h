#pragma once
// The settings record "FunctionManagementSettings/IAPShopSettings": coins of the timed gift and
// coins for a video; missing members take their defaults.
#include "common/JsonRecord.h"

namespace game {

struct IAPShopSettings {
  int freeCoin = 0;
  int rewardVideoCoin = 0;
};
GAME_JSON_RECORD_WITH_DEFAULT(IAPShopSettings, freeCoin, rewardVideoCoin)

}  // namespace game
