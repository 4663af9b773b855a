/*
 * Passes the engine to each feature panel and bar so that it registers its own template.
 * HomeUIManager::Awake instantiates several of these by name, so Register must run before the home
 * scene wakes; a dialog without a template stays null.
 */
#include "features/FeaturePrefabs.h"

#include "features/AdvancedShopPanel.h"
#include "features/ChallengeLevelPanel.h"
#include "features/DailySignInPanel.h"
#include "features/IAPShopPanel.h"
#include "features/LuckyWheelPanel.h"
#include "features/PiggyBankBar.h"
#include "features/PiggyBankPanel.h"
#include "features/UnlockChestRewardPanel.h"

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
