#pragma once
// The screen of the game scene: the level label, the board's bars, the top bar with lives and
// coins, and all dialogs of the scene. It turns the play flow's steps into screen states,
// connects every dialog's callbacks to the right action, decides which dialog counts as open for
// input, and issues the scene's interstitial requests.
//
// Pieces that later work brings plug in through the hooks below: the coin shop and the rating
// prompt. Until a hook is set its piece is simply absent.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardScreen.h"
#include "board/BoardTypes.h"
#include "board/PlayFlow.h"
#include "content/BoosterType.h"
#include "content/LevelFailedKeepPlayingInfo.h"
#include "dialogs/FailLoseItemType.h"
#include "engine/Singleton.h"
#include "guides/GameElementGuideManager.h"
#include "play/InGameLayout.h"

namespace game {

class BossLevelStartPanel;
class ExtraBoosterPanel;
class ExtraFunctionPanel;
class GameManager;
class GiveUpConfirmPanel;
class KeepPlayingPanel;
class LevelFailedPanel;
class LevelPassedMultiplePanel;
class LevelStartBoosterSelectorPanel;
class OutOfLivesPanel;
class PausePanel;
class SettingsPanel;

class UIManager : public engine::SceneSingleton<UIManager, false>, public BoardScreen {
 public:
  static constexpr int PASS_COIN_REWARD = 10;
  static constexpr int REVIVE_CURRENCY_COUNT = 200;
  static constexpr int REFILL_LIFE_CURRENCY = 250;
  static constexpr int MULTIPLE_FROM_LEVEL = 4;
  static constexpr int INTERSTITIAL_FROM_LEVEL = 6;
  static constexpr const char* HOME_SCENE = "Home";
  static constexpr const char* INTERSTITIAL_PLACEMENT = "None";
  static constexpr int EXTRA_FUNCTION_COST_CURRENCY = 200;
  static constexpr int EXTRA_ADD_FUNCTION_COUNT = 3;
  static constexpr const char* SKIP_LEVEL_PLACEMENT = "SkipLevel";

  // The hooks: each runs its piece when set.
  struct Hooks {
    std::function<void()> openCoinShop;
    std::function<void(int level)> openRateUs;
    // Extra dialogs of those pieces that count as open for the board's input.
    std::function<bool()> isOpenAnyExtraPanel;
  };

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;
  void SetHooks(Hooks hooks);

  // Called by the play flow.
  void ResetAll();
  void OnLevelCreated();
  void StartGame();
  void LevelPassed();
  void LevelFailed(const LevelFailedKeepPlayingInfo& info);
  void ResetByRevive();
  void ShowOutOfLivesPanel();
  void SelectBoosterBeforeStartGame();
  void GoToSkipBossLevel();

  // Moving on.
  void GoToNextLevel();
  void GoHome(bool isShowInterstitial = true);
  void ShowInterstitial();

  void ShowIntroduction();
  // The element introductions not shown yet whose elements this board has, earliest first.
  std::vector<GameElementGuideConfigSetting> DueElementIntroductions(int level) const;
  void RunFirstLaunchTutorial();
  void ShowBossLevel(bool isBossLevel);
  void ShowBossLevelStartPanel();
  void ResetTopBarUI();
  void PinnedTopBarUI(bool isShowCoin, bool isShowHealth);
  bool IsOpenAnyPanel() const;
  std::vector<FailLoseItemInfo> GetFailLoseItemInfos() const;
  std::string GetLevelShowText() const;
  LevelFailReason LastFailReason() const;
  void HideAllPanels();

  // BoardScreen
  bool IsAnyDialogOpen() const override { return IsOpenAnyPanel(); }
  void UpdateTimeUI(int remainTime, int totalTime, bool isInit) override;
  void UpdateCombo(int comboCount, float progress) override;
  void UpdateGamePlayStar(int star, bool showAnimation) override;
  void UpdateTimeFreeze(bool isTimeFreeze) override;
  void ShowTimeFreezeStatus(bool isTimeFreeze) override;
  void ShowDoubleStar(bool isDoubleStar) override;
  engine::Vec3 GetCollectFlyTargetPosition() const override;
  engine::Vec2 GetTimeDisplayScreenPosition() const override;
  engine::Vec2 GetStarCounterScreenPosition() const override;

  const InGameLayout& Layout() const { return _layout; }
  bool IsTopBarHealthShown() const;
  bool IsTopBarCoinShown() const;
  ExtraFunctionPanel* GetExtraFunctionPanel() const { return _extraFunction; }

 private:
  template <class T>
  T* MakeDialog(const char* prefab);
  void ConnectScreenButtons();
  void ClickBack();
  void ClickRestart();
  void ClickSkipLevel();
  // The give-up confirmation over the pause dialog; giving up runs `then`.
  void ConfirmGiveUp(std::function<void()> then);
  bool CanRestart() const;
  void ConnectTopBar();
  void ConnectDialogs();
  void ConnectFunctionBar();
  void ConnectBoosterSelector();
  // The selector's play actions: the chosen boosters go to the next board, which is built anew.
  void PlayWithBoosters(std::vector<BoosterType> boosters, bool isByVideo);
  GameManager* Flow() const;
  // Where a place the first-launch tutorial names lies on its layer.
  std::optional<engine::Vec2> TutorialTarget(const std::string& target) const;
  // The track and level in play; the campaign's first level while no play flow exists.
  LevelType PlayedTrack() const;
  int PlayedLevel() const;
  void SetTopBar(bool showCoin, bool showHealth);
  void ShowPlayControls(bool show);

  InGameLayout _layout;
  Hooks _hooks;
  LevelPassedMultiplePanel* _levelPassed = nullptr;
  KeepPlayingPanel* _keepPlaying = nullptr;
  LevelFailedPanel* _levelFailed = nullptr;
  GiveUpConfirmPanel* _giveUpConfirm = nullptr;
  OutOfLivesPanel* _outOfLives = nullptr;
  BossLevelStartPanel* _bossLevelStart = nullptr;
  ExtraFunctionPanel* _extraFunction = nullptr;
  ExtraBoosterPanel* _extraBooster = nullptr;
  LevelStartBoosterSelectorPanel* _boosterSelector = nullptr;
  PausePanel* _pause = nullptr;
  SettingsPanel* _settings = nullptr;
};

}  // namespace game
