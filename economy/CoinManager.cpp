/*
 * Applies the shared currency rules to coins by building a short-lived CurrencyAccount per call.
 * The account holds just function pointers and a reference to the event hub, so the balance itself
 * stays in the preference store.
 */
#include "economy/CoinManager.h"

#include "economy/CoinDataManager.h"
#include "economy/CoinEvents.h"

namespace game {

CurrencyAccount CoinManager::Account() {
  // The order is balance, free total, bought total; swapping pairs would still compile but mix up
  // the saved values.
  return CurrencyAccount({&CoinDataManager::GetCoin, &CoinDataManager::SetCoin},
                         {&CoinDataManager::GetFreeCoin, &CoinDataManager::SetFreeCoin},
                         {&CoinDataManager::GetBuyCoin, &CoinDataManager::SetBuyCoin},
                         CoinEvents::Instance().CoinChanged);
}

void CoinManager::AddCoin(int amount, bool isBuy, bool isNoticeChange) const {
  Account().Add(amount, isBuy, isNoticeChange);
}
bool CoinManager::CanAfford(int cost) const { return Account().CanAfford(cost); }
void CoinManager::SpendCoin(int cost) const { Account().Spend(cost); }
int CoinManager::GetCoin() const { return Account().Balance(); }
int CoinManager::GetGivingCoin() const { return Account().FreeTotal(); }
int CoinManager::GetBuyCoin() const { return Account().BuyTotal(); }
void CoinManager::NotifyUpdate() const { Account().NotifyUpdate(); }

}  // namespace game
