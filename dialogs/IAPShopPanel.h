#pragma once
// The coin shop: a coin gift every 6 hours (FreeCoinBtn: "FREE", or the time left) and coins for
// a rewarded video (VideoCoinBtn), each offer shown only when its amount is above 0, and CloseBtn.
// Taken coins go to the take callback, then five coin pictures fly from the dialog's centre to the
// coin counter, each refreshing it on arrival.
#include <functional>

#include "engine/Ref.h"
#include "ui/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

class CoinBar;

class IAPShopPanel : public BasePanel {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/IAPShopPanel";
  static constexpr const char* FREE_TERM = "Shop/Coins/Free";
  static constexpr int FLY_COIN_COUNT = 5;
  static constexpr double FLY_COIN_INTERVAL = 0.02;
  static constexpr int FLY_SPREAD = 150;
  static constexpr double FLY_SPREAD_SECONDS = 0.3;
  static constexpr double FLY_TO_BAR_SECONDS = 1.0;
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  void Update(float dt) override;
  void Show();
  void Hide() override;
  void SetFlyTarget(CoinBar* coinBar);
  void SetTakeCoinCallback(std::function<void(int)> callback) { _takeCoinCallback = std::move(callback); }
  void SetShowCallback(Callback callback) { _showCallback = std::move(callback); }
  void SetHideCallback(Callback callback) { _hideCallback = std::move(callback); }

 private:
  void RefreshFreeCoin();
  void ClickFreeCoin();
  void ClickVideoCoin();
  void TakeCoins(int coins);
  void FlyCoins();

  engine::Button* _freeButton = nullptr;
  engine::Button* _videoButton = nullptr;
  float _refreshTimer = 0;
  engine::Ref<CoinBar> _coinBar;
  std::function<void(int)> _takeCoinCallback;
  Callback _showCallback;
  Callback _hideCallback;
};

}  // namespace game
