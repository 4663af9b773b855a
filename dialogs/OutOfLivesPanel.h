#pragma once
// No lives left: the current count, the time until the next life (redrawn every frame), refill
// all lives for coins (BuyHealthBtn), one life for a rewarded video (AddLifeByVideoBtn), or
// CloseBtn.
#include "services/AdPlacements.h"
#include "ui/BasePanel.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace game {

class OutOfLivesPanel : public BasePanel {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/OutOfLivesPanel";
  static constexpr const char* PLACEMENT = "AddLifeByVideo";
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  void Hide() override;
  void Update(float dt) override;
  void Show(int refillCurrencyCount);
  void SetAddLifeByCurrencyCallback(Callback callback) { _addLifeByCurrencyCallback = std::move(callback); }
  void SetAddLifeByVideoCallback(Callback callback) { _addLifeByVideoCallback = std::move(callback); }
  void SetCloseCallback(Callback callback) { _closeCallback = std::move(callback); }

 private:
  void RefreshLives();
  void ClickBuyHealth();
  void ClickAddLifeByVideo();

  engine::Button* _coinButton = nullptr;
  int _refillCurrencyCount = 0;
  Callback _addLifeByCurrencyCallback;
  Callback _addLifeByVideoCallback;
  Callback _closeCallback;
};

}  // namespace game
