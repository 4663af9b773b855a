#pragma once
// The style shop's settings, kept across scenes, and whether anything in it can be bought now.
// Without the record the shop has no tabs.
#include <optional>
#include <vector>

#include "engine/Singleton.h"
#include "features/AdvancedShopSettings.h"

namespace game {

class AdvancedShopManager : public engine::SceneSingleton<AdvancedShopManager> {
 public:
  static constexpr const char* SETTINGS_PATH = "ModuleSettings/AdvancedShopSettings";

  void Awake() override;
  const std::optional<AdvancedShopSettings>& ShopSettings() const { return _settings; }
  const std::vector<AdvancedShopTabInfo>& ShopInfos() const;
  int FreeVideoCurrency() const { return _settings ? _settings->freeCurrency : 0; }
  // Some tab holds an open, locked, coin-priced item the coin balance pays for.
  bool IsExistCanBuyItem() const;

 private:
  std::optional<AdvancedShopSettings> _settings;
};

}  // namespace game
