/*
 * Loads the amounts when the manager wakes; a record that is missing or fails to convert leaves
 * the optional empty, so the getters answer 0.
 */
#include "features/IAPShopManager.h"

#include "engine/Log.h"
#include "features/IAPShopConstants.h"

namespace game {

void IAPShopManager::Load() {
  const auto json = GetEngine().resources.LoadJson(IAPShopConstants::SETTINGS_PATH);
  if (!json) return;
  try {
    _settings = json->get<IAPShopSettings>();
  } catch (const nlohmann::ordered_json::exception& e) {
    engine::LogWarn("IAPShopManager: '{}' is not a settings record ({})", IAPShopConstants::SETTINGS_PATH, e.what());
  }
}

}  // namespace game
