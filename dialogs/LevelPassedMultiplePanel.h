#pragma once
// The level-passed screen. The pass has already saved the level's coins, its stars (never
// multiplied) and the piggy bank's share; the screen shows them arriving and pays only the extra
// of the moving multiplier, after a rewarded video; then it reports next level or home.
// Buttons: SingleCollectBtn, MultipleCollectBtn, HomeBtn. The collect buttons become pressable
// when the reveal ends: 1.81 s after Show with the multiplier, 0.61 s without; home is pressable
// at once.
#include <optional>
#include <string>

#include "dialogs/CurrencyType.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "services/AdPlacements.h"
#include "ui/BasePanel.h"

namespace engine {
class Button;
class Engine;
class Node;
class Text;
}  // namespace engine

namespace game {

class CoinBar;
class LevelPassedPiggyBankBar;
class MultipleBar;

class LevelPassedMultiplePanel : public BasePanel {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/LevelPassedMultiplePanel";
  static constexpr const char* PLACEMENT = "LevelPassedMultipleReward";
  static constexpr double REVEAL_DELAY = 0.01;
  // The layout in canvas units: the window and Home stay clear of the counters above and the
  // banner below; the rows under the piggy-bank row rise by its height when it is not shown.
  static constexpr float WINDOW_Y = -5;
  static constexpr float WINDOW_HEIGHT = 800;
  static constexpr float PIGGY_BANK_ROW = 110;
  static constexpr float MULTIPLE_BAR_Y = -110;
  static constexpr float PRAISE_Y = -70;
  static constexpr float MULTIPLE_BUTTON_Y = -230;
  static constexpr float SINGLE_BUTTON_Y = -340;
  static constexpr float HOME_BUTTON_Y = -482;
  static constexpr double REVEAL_GROW = 0.5;
  static constexpr double REVEAL_SETTLE = 0.1;
  static constexpr float REVEAL_PEAK = 1.1f;
  static constexpr double VIDEO_DELAY = 0.5;
  static constexpr double CLOSE_DELAY = 1.5;
  static constexpr int COIN_BURST_COUNT = 12;
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  // `rewardCount` coins and `rewardStarCount` stars were saved with the pass; `piggyBankCoin` is
  // what the piggy bank took then, none when the level does not fill it.
  void Show(int passLevel, CurrencyType currencyType, int rewardCount, int rewardCollectItemCount,
            std::optional<int> piggyBankCoin, int rewardStarCount, bool isShowMultiple = true);
  void Hide() override;
  void SetNextLevelCallback(Callback callback) { _nextLevelCallback = std::move(callback); }
  void SetHomeCallback(Callback callback) { _homeCallback = std::move(callback); }

  MultipleBar* Bar() const { return _bar; }
  bool IsCollecting() const { return _isCollecting; }
  int PassLevel() const { return _passLevel; }

 private:
  void FitRows(bool withPiggyBank);
  void Prepare();
  void StartReveal();
  void UpdateMultipleButton(int multiple);
  void ClickSingleCollect();
  void ClickMultipleCollect();
  void ClickHome();
  void Collect(int multiple, bool toHome);
  engine::Routine PlayVideoAfterDelay();
  engine::Routine CloseAfterCollect(bool toHome);
  LevelPassedPiggyBankBar* PiggyBankBar() const;

  engine::Button* _singleButton = nullptr;
  engine::Button* _multipleButton = nullptr;
  engine::Button* _homeButton = nullptr;
  MultipleBar* _bar = nullptr;
  CoinBar* _coinBar = nullptr;
  engine::NodeHandle _piggyBankBar;
  engine::TweenPtr _reveal;
  engine::RoutineHandle _videoDelay;

  int _passLevel = 0;
  CurrencyType _currencyType = CurrencyType::Coin;
  int _rewardCount = 0;
  int _rewardCollectItemCount = 0;
  std::optional<int> _piggyBankCoin;
  int _rewardStarCount = 0;
  bool _isShowMultiple = true;
  bool _isCollecting = false;
  Callback _nextLevelCallback;
  Callback _homeCallback;
};

}  // namespace game
