#pragma once
// The player's booster stocks (a paid and a free stock per type) and the description of every
// type. Kept across scenes. Stocks live only in the preference store; the settings record is
// loaded once, when the manager is created.
#include <map>
#include <optional>
#include <string>

#include "content/BoosterType.h"
#include "engine/Singleton.h"
#include "powerups/BoosterConfig.h"

namespace game {

class BoosterManager : public engine::SceneSingleton<BoosterManager> {
 public:
  void Awake() override { LoadSettings(); }

  // Nullptr when the record is missing.
  const BoosterSettings* GetSettings() const;
  // Nullptr when the type has no config or the record is missing.
  const BoosterConfig* GetBoosterConfigByType(BoosterType type) const;
  // The config's unlock level; 1 without one.
  int GetBoosterUnlockLevelByType(BoosterType type) const;

  int GetBoosterAmount(BoosterType type) const;
  int GetFreeBoosterAmount(BoosterType type) const;
  // Write a stock without notification.
  void SaveBoosterAmount(BoosterType type, int amount) const;
  void SaveFreeBoosterAmount(BoosterType type, int amount) const;
  // The paid stock covers the cost (the free stock does not count).
  bool CanAfford(BoosterType type, int cost) const;
  // isBuy is kept for the callers' bookkeeping; it does not change the stock.
  void AddBoosterAmount(BoosterType type, int amount, bool isBuy, bool isNoticeChange = true) const;
  // Each notifies with the paid stock; a negative cost is refused (logged).
  void SpendBoosterAmount(BoosterType type, int cost) const;
  void SpendFreeBoosterAmount(BoosterType type, int cost) const;
  // One use: from the free stock when it covers the cost, else from the paid stock when that
  // does, else nothing (and no notification).
  void UseBooster(BoosterType type, int costCount) const;
  // Either stock above 0: the selector lets the booster be chosen.
  bool IsOwned(BoosterType type) const { return GetFreeBoosterAmount(type) > 0 || GetBoosterAmount(type) > 0; }

  // Button picture name ("RemoveItemsBtn"; empty for types without a name) and its path.
  static std::string GetImageNameByType(BoosterType type);
  static std::string GetImageBtnPath(BoosterType type);

 private:
  void LoadSettings();
  bool RefuseNegative(BoosterType type, int cost) const;

  std::optional<BoosterSettings> _boosterSettings;
  std::map<BoosterType, const BoosterConfig*> _boosterConfigsDict;
};

}  // namespace game
