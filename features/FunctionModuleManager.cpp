/*
 * On waking, reads the list of modules and creates the style shop's manager if its number is
 * there.
 */
#include "features/FunctionModuleManager.h"

#include "engine/JsonRead.h"
#include "features/AdvancedShopManager.h"

namespace game {

void FunctionModuleManager::Awake() {
  if (const auto json = GetEngine().resources.LoadJson(SETTINGS_PATH)) {
    const auto list = json->find("useModules");
    if (list != json->end() && list->is_array())
      for (const auto& entry : *list)
        if (engine::JsonNumber<int>(entry) == static_cast<int>(FunctionModuleType::AdvancedShop))
          AdvancedShopManager::Instance();
  }
  // Set even without a record or list: it means the reading is over.
  _isLoaded = true;
}

}  // namespace game
