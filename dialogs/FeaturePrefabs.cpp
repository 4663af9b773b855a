/*
 * Passes one engine to the RegisterPrefab of the piggy-bank bar and of seven dialogs, the coin
 * shop among them. The coin shop's call only hands over a builder under its path, so registering
 * it opens no dialog.
 */
#include "dialogs/FeaturePrefabs.h"

#include "dialogs/AdvancedShopPanel.h"
#include "dialogs/ChallengeLevelPanel.h"
#include "dialogs/DailySignInPanel.h"
#include "dialogs/IAPShopPanel.h"
#include "dialogs/LuckyWheelPanel.h"
#include "dialogs/PiggyBankBar.h"
#include "dialogs/PiggyBankPanel.h"
#include "dialogs/UnlockChestRewardPanel.h"

namespace game {

void FeaturePrefabs::Register(engine::Engine& engine) {
  PiggyBankBar::RegisterPrefab(engine);
  IAPShopPanel::RegisterPrefab(engine);
  AdvancedShopPanel::RegisterPrefab(engine);
  ChallengeLevelPanel::RegisterPrefab(engine);
  DailySignInPanel::RegisterPrefab(engine);
  LuckyWheelPanel::RegisterPrefab(engine);
  UnlockChestRewardPanel::RegisterPrefab(engine);
  PiggyBankPanel::RegisterPrefab(engine);
}

}  // namespace game
