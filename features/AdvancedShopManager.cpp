/*
 * Loads the shop's settings at Awake and answers from them; when the record is missing or cannot
 * be read as settings, the tab list is empty and the check for something to buy finds nothing.
 */
#include "features/AdvancedShopManager.h"

#include "content/ManagementModuleHelper.h"
#include "economy/CoinManager.h"
#include "engine/Log.h"
#include "features/AdvancedShopType.h"

namespace game {

void AdvancedShopManager::Awake() {
  const auto json = GetEngine().resources.LoadJson(SETTINGS_PATH);
  if (!json) return;
  try {
    _settings = json->get<AdvancedShopSettings>();
  } catch (const nlohmann::ordered_json::exception& e) {
    engine::LogWarn("AdvancedShopManager: '{}' is not a settings record ({})", SETTINGS_PATH, e.what());
  }
}

const std::vector<AdvancedShopTabInfo>& AdvancedShopManager::ShopInfos() const {
  // Static, so the reference returned without settings stays valid after the call.
  static const std::vector<AdvancedShopTabInfo> none;
  return _settings ? _settings->advancedShopInfos : none;
}

bool AdvancedShopManager::IsExistCanBuyItem() const {
  const int coins = CoinManager::Instance()->GetCoin();
  for (const AdvancedShopTabInfo& tab : ShopInfos())
    if (ManagementModuleHelper::IsExistCanBuyItem(
            AdvancedShopHelper::GetManagementModuleType(static_cast<AdvancedShopType>(tab.advancedShopType)), coins))
      return true;
  return false;
}

}  // namespace game
