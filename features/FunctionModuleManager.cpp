/*
 * Reads the feature list once on waking and touches the manager singleton of a listed feature.
 */
#include "features/FunctionModuleManager.h"

#include "features/AdvancedShopManager.h"

namespace game {

void FunctionModuleManager::Awake() {
  if (const auto json = GetEngine().resources.LoadJson(SETTINGS_PATH)) {
    const auto list = json->find("useModules");
    if (list != json->end() && list->is_array())
      for (const auto& entry : *list)
        if (entry.is_number_integer() && entry.get<int>() == static_cast<int>(FunctionModuleType::AdvancedShop))
          AdvancedShopManager::Instance();
  }
  // Set even when the record is missing, so IsLoaded means finished, not found.
  _isLoaded = true;
}

}  // namespace game
