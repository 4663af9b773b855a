#pragma once
// The function top-up dialog: the function's picture, name and description, "x" and the units of
// one purchase, a coin button with the price (BuyByCoinBtn), a video button (BuyByVideoBtn) and
// CloseBtn. It stays open after a purchase, so the player may buy again.
#include <functional>

#include "economy/FunctionType.h"
#include "flow/BasePanel.h"
#include "services/AdPlacements.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace game {

class ExtraFunctionPanel : public BasePanel {
 public:
  using TypeCallback = std::function<void(FunctionType)>;
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/ExtraFunctionPanel";
  static constexpr int DESC_LINES = 2;  // the description's lines ('\n' apart), a text each
  static constexpr std::string_view PLACEMENT = PlacementName(ExtraFunctionAdsPlacement::AddExtraFunction);
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  void Hide() override;
  void Show(FunctionType functionType, int getNeedCurrencyCount, int getFunctionCount);
  void SetShowCallback(std::function<void(bool)> callback) { showCallback = std::move(callback); }
  void SetGetByCurrencyCallback(TypeCallback callback) { getByCurrencyCallback = std::move(callback); }
  void SetGetByVideoCallback(TypeCallback callback) { getByVideoCallback = std::move(callback); }

  FunctionType Type() const { return _functionType; }

 private:
  void ClickBuyByCoin();
  void ClickBuyByVideo();

  FunctionType _functionType = FunctionType::None;
  int _getNeedCurrencyCount = 100;
  int _getFunctionCount = 1;
  std::function<void(bool)> showCallback;
  TypeCallback getByCurrencyCallback;
  TypeCallback getByVideoCallback;
  engine::Button* _coinButton = nullptr;
};

}  // namespace game
