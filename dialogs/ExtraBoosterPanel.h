#pragma once
// The booster top-up dialog (see ExtraStockPanel): units of one booster for coins or a video,
// opened from the level-start selector for a booster without stock.
#include <functional>

#include "content/BoosterType.h"
#include "dialogs/ExtraStockPanel.h"
#include "services/AdPlacements.h"

namespace game {

class ExtraBoosterPanel : public ExtraStockPanel {
 public:
  using TypeCallback = std::function<void(BoosterType)>;
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/ExtraBoosterPanel";
  static constexpr std::string_view PLACEMENT = PlacementName(ExtraBoosterAdsPlacement::AddExtraBooster);
  static constexpr int EXTRA_BOOSTER_COST_CURRENCY = 200;
  static constexpr int EXTRA_ADD_BOOSTER_COUNT = 1;
  static void RegisterPrefab(engine::Engine& engine);

  void Show(BoosterType boosterType, int getNeedCurrencyCount, int getBoosterCount);
  void SetGetByCurrencyCallback(TypeCallback callback) { _getByCurrencyCallback = std::move(callback); }
  void SetGetByVideoCallback(TypeCallback callback) { _getByVideoCallback = std::move(callback); }
  // The screens' wiring, the same in both scenes: every purchase adds its units to the stock.
  void SellToStock(std::function<void(bool)> showCallback);

  BoosterType Type() const { return _boosterType; }

 protected:
  const char* VideoPlacement() const override { return PLACEMENT.data(); }
  void OnGetByCurrency() override;
  void OnGetByVideo() override;

 private:
  BoosterType _boosterType = BoosterType::None;
  TypeCallback _getByCurrencyCallback;
  TypeCallback _getByVideoCallback;
};

}  // namespace game
