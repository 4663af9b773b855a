/*
 * Stores one lambda per reward feature; a manager is first asked for when its lambda runs, so
 * Register itself creates none and must come before the module loader needs the makers.
 */
#include "features/FeatureModules.h"

#include "content/ManagementModuleMakers.h"
#include "economy/RewardManager.h"
#include "features/LuckyWheelManager.h"
#include "features/StageChestManager.h"

namespace game {

void FeatureModules::Register() {
  ManagementModuleMakers& makers = ManagementModuleMakers::Instance();
  makers.Add(ManagementModuleType::Reward, [] { RewardManager::Instance(); });
  makers.Add(ManagementModuleType::LuckyWheel, [] { LuckyWheelManager::Instance(); });
  makers.Add(ManagementModuleType::StageChest, [] { StageChestManager::Instance(); });
}

}  // namespace game
