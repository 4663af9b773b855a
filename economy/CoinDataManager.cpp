/*
 * Maps the coin balance and its two totals to separate preference keys. An unsaved balance reads
 * as INIT_COIN, an unsaved total as 0. The setters store the value as given, with no range check
 * or event; CurrencyAccount holds those rules.
 */
#include "economy/CoinDataManager.h"

#include "common/SavedValues.h"
#include "economy/CoinConstants.h"
#include "engine/Engine.h"

namespace game {

int CoinDataManager::GetCoin() { return Prefs().GetInt(CoinConstants::COIN_KEY, CoinConstants::INIT_COIN); }
void CoinDataManager::SetCoin(int coin) { Prefs().SetInt(CoinConstants::COIN_KEY, coin); }
int CoinDataManager::GetFreeCoin() { return Prefs().GetInt(CoinConstants::FREE_COIN_KEY, 0); }
void CoinDataManager::SetFreeCoin(int coin) { Prefs().SetInt(CoinConstants::FREE_COIN_KEY, coin); }
int CoinDataManager::GetBuyCoin() { return Prefs().GetInt(CoinConstants::BUY_COIN_KEY, 0); }
void CoinDataManager::SetBuyCoin(int coin) { Prefs().SetInt(CoinConstants::BUY_COIN_KEY, coin); }

}  // namespace game
