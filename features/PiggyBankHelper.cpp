/*
 * Applies the capacity to the raw saved count on reading as well as on adding, so an amount saved
 * under a larger capacity still reads as the present one.
 */
#include "features/PiggyBankHelper.h"

#include <algorithm>
#include <cstdint>

#include "features/PiggyBankConstants.h"
#include "features/PiggyBankDataManager.h"
#include "features/PiggyBankEvents.h"
#include "features/PiggyBankManager.h"

namespace game {

// The sum is made in 64 bits so that it can't overflow before the cap: 598 plus 5 is stored as
// 600. No event is sent.
void PiggyBankHelper::AddPiggyBankCoin(int coin) {
  const int64_t sum = static_cast<int64_t>(PiggyBankDataManager::GetPiggyBankCoin()) + coin;
  PiggyBankDataManager::SetPiggyBankCoin(
      static_cast<int>(std::min<int64_t>(sum, PiggyBankManager::Instance()->GetMaxCoin())));
}

int PiggyBankHelper::GetPiggyBankCoin() {
  return std::min(PiggyBankDataManager::GetPiggyBankCoin(), PiggyBankManager::Instance()->GetMaxCoin());
}

bool PiggyBankHelper::IsPiggyBankFull() {
  return PiggyBankDataManager::GetPiggyBankCoin() >= PiggyBankManager::Instance()->GetMaxCoin();
}

bool PiggyBankHelper::IsPiggyBankCanOpen() {
  return static_cast<float>(PiggyBankDataManager::GetPiggyBankCoin()) >=
         static_cast<float>(PiggyBankManager::Instance()->GetMaxCoin()) * 0.5f;
}

void PiggyBankHelper::ResetPiggyBank() {
  PiggyBankDataManager::SetPiggyBankCoin(PiggyBankConstants::INIT_COIN);
  // Sent after the write, so subscribers that read the bank get the emptied amount.
  PiggyBankEvents::Instance().PiggyBankCoinChanged.Send(GetPiggyBankCoin());
}

}  // namespace game
