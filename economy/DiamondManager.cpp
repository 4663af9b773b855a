/*
 * Applies the shared currency rules to diamonds: each call builds a temporary CurrencyAccount over
 * the saved values and forwards to it. No balance is held here, so separate calls see the latest
 * stored number.
 */
#include "economy/DiamondManager.h"

#include "economy/DiamondDataManager.h"
#include "economy/DiamondEvents.h"

namespace game {

CurrencyAccount DiamondManager::Account() {
  // Pairs go in as balance, free total, bought total. All have the same type, so the compiler
  // would not catch a swap.
  return CurrencyAccount({&DiamondDataManager::GetDiamond, &DiamondDataManager::SetDiamond},
                         {&DiamondDataManager::GetFreeDiamond, &DiamondDataManager::SetFreeDiamond},
                         {&DiamondDataManager::GetBuyDiamond, &DiamondDataManager::SetBuyDiamond},
                         DiamondEvents::Instance().DiamondChanged);
}

void DiamondManager::AddDiamond(int amount, bool isBuy, bool isNoticeChange) const {
  // With isNoticeChange false the balance is saved silently, and NotifyUpdateDiamond can announce
  // it later.
  Account().Add(amount, isBuy, isNoticeChange);
}
bool DiamondManager::CanAfford(int cost) const { return Account().CanAfford(cost); }
void DiamondManager::SpendDiamond(int cost) const { Account().Spend(cost); }
int DiamondManager::GetDiamond() const { return Account().Balance(); }
int DiamondManager::GetGivingDiamond() const { return Account().FreeTotal(); }
int DiamondManager::GetBuyDiamond() const { return Account().BuyTotal(); }
void DiamondManager::NotifyUpdateDiamond() const { Account().NotifyUpdate(); }

}  // namespace game
