/*
 * Maps the diamond balance and its free and bought totals to separate preference keys, with
 * INIT_DIAMOND or 0 while nothing is saved. The setters neither clamp nor notify, and a change to
 * the balance leaves the totals alone; CurrencyAccount pairs them in one transaction.
 */
#include "economy/DiamondDataManager.h"

#include "common/SavedValues.h"
#include "economy/DiamondConstants.h"
#include "engine/Engine.h"

namespace game {

int DiamondDataManager::GetDiamond() {
  return Prefs().GetInt(DiamondConstants::DIAMOND_KEY, DiamondConstants::INIT_DIAMOND);
}
void DiamondDataManager::SetDiamond(int diamond) { Prefs().SetInt(DiamondConstants::DIAMOND_KEY, diamond); }
int DiamondDataManager::GetFreeDiamond() { return Prefs().GetInt(DiamondConstants::FREE_DIAMOND_KEY, 0); }
void DiamondDataManager::SetFreeDiamond(int diamond) { Prefs().SetInt(DiamondConstants::FREE_DIAMOND_KEY, diamond); }
int DiamondDataManager::GetBuyDiamond() { return Prefs().GetInt(DiamondConstants::BUY_DIAMOND_KEY, 0); }
void DiamondDataManager::SetBuyDiamond(int diamond) { Prefs().SetInt(DiamondConstants::BUY_DIAMOND_KEY, diamond); }

}  // namespace game
