#pragma once
// The settings record "FunctionManagementSettings/PiggyBankSettings"; missing members take
// their defaults.
#include "common/JsonRecord.h"

namespace game {

struct PiggyBankSettings {
  int openLevel = 5;
  int addCoinEachLevel = 50;
  int maxCoin = 600;
};
GAME_JSON_RECORD_WITH_DEFAULT(PiggyBankSettings, openLevel, addCoinEachLevel, maxCoin)

}  // namespace game
