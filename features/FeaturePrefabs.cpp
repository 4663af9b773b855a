#include "features/FeaturePrefabs.h"

#include "features/AdvancedShopPanel.h"
#include "features/DailySignInPanel.h"
#include "features/IAPShopPanel.h"
#include "features/PiggyBankBar.h"

namespace game {

void FeaturePrefabs::Register(engine::Engine& engine) {
  PiggyBankBar::RegisterPrefab(engine);
  IAPShopPanel::RegisterPrefab(engine);
  AdvancedShopPanel::RegisterPrefab(engine);
  DailySignInPanel::RegisterPrefab(engine);
}

}  // namespace game
