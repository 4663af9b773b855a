/*
 * Passes the coin count and the showing time straight to the store under the keys of
 * PiggyBankConstants. Nothing here checks the range or sends an event; PiggyBankHelper does both,
 * and an unsaved count reads as INIT_COIN, 0.
 */
#include "features/PiggyBankDataManager.h"

#include "common/SavedValues.h"
#include "engine/Engine.h"
#include "features/PiggyBankConstants.h"

namespace game {

int PiggyBankDataManager::GetPiggyBankCoin() {
  return engine::Engine::Current().prefs.GetInt(PiggyBankConstants::PIGGY_BANK_COIN_KEY, PiggyBankConstants::INIT_COIN);
}

void PiggyBankDataManager::SetPiggyBankCoin(int coin) {
  engine::Engine::Current().prefs.SetInt(PiggyBankConstants::PIGGY_BANK_COIN_KEY, coin);
}

int64_t PiggyBankDataManager::GetLastPiggyBankShowTime() {
  return SavedValues::GetTime(PiggyBankConstants::LAST_PIGGY_BANK_SHOW_TIME_KEY);
}

void PiggyBankDataManager::SetLastPiggyBankShowTime(int64_t seconds) {
  SavedValues::SetTime(PiggyBankConstants::LAST_PIGGY_BANK_SHOW_TIME_KEY, seconds);
}

}  // namespace game
