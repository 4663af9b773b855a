#pragma once
// The coin shop's amounts, kept across scenes. Without the settings record both amounts are 0,
// so neither offer shows.
#include <optional>

#include "engine/Singleton.h"
#include "features/IAPShopSettings.h"

namespace game {

class IAPShopManager : public engine::SceneSingleton<IAPShopManager> {
 public:
  void Awake() override { Load(); }
  int GetFreeCoin() const { return _settings ? _settings->freeCoin : 0; }
  int GetRewardVideoCoin() const { return _settings ? _settings->rewardVideoCoin : 0; }

 private:
  void Load();
  std::optional<IAPShopSettings> _settings;
};

}  // namespace game
