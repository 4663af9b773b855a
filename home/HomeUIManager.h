#pragma once
// The home screen: the saved campaign level, the top bar (lives, coins, stars), the play button,
// the side buttons and the home dialogs. It owns the road into a level: the lives check, the
// level-start choice, the hand-over through GlobalData and the loading of the game scene.
#include <vector>

#include "board/BoardTypes.h"
#include "content/BoosterType.h"
#include "content/ChallengeLevelType.h"
#include "engine/EventHub.h"
#include "engine/Singleton.h"
#include "home/HomeLayout.h"

namespace game {

class AdvancedShopPanel;
class ChallengeLevelPanel;
struct DailySignInRewardInfo;
class IAPShopPanel;
class ExtraBoosterPanel;
class LuckyWheelPanel;
class PiggyBankPanel;
class RewardInfo;
class LevelStartBoosterSelectorPanel;
class OutOfLivesPanel;
class SettingsPanel;

class HomeUIManager : public engine::SceneSingleton<HomeUIManager, false> {
 public:
  static constexpr int REFILL_LIFE_CURRENCY = 250;
  static constexpr const char* LEVEL_TERM = "Game/Level/Title";
  static constexpr const char* GAME_PLAY_SCENE = "GamePlay";
  static constexpr int COIN_FLIGHT_COUNT = 12;

  void Awake() override;
  void Start() override;
  void Update(float dt) override;

  // Hands the level over and loads the game scene. Every road from home passes here.
  void GoGamePlay(LevelType levelType, int level);
  void ClickPlay();
  void ShowNormalLevelStartBoosterSelectorPanel();
  // The road into a challenge level: the lives check, then the level-start selector for it.
  void PlayChallengeLevel(ChallengeLevelType type, int level);
  void ShowChallengeLevelPanel(ChallengeLevelType type);
  void ShowOutOfLivesPanel();
  void HideOutOfLivesPanel();
  // The booster top-up (200 coins or a video for 1 unit), over the selector.
  void ShowExtraBoosterPanel(BoosterType type);
  void ShowSettingsPanel();
  void ShowIAPShopPanel();
  void ShowAdvancedShopPanel();
  // The sign-in dialog, with its reward handed to the home screen; the automatic opening at
  // start has no close button.
  void ShowDailySignInPanel(bool isShowClose);
  void ShowLuckyWheelPanel();
  // The piggy-bank dialog, opened by the player.
  void OnBtnShowPiggyBankPanel();
  static constexpr int CHEST_REWARD_MULTIPLE = 2;
  static constexpr int CHEST_DAILY_VIDEO_LIMIT = -1;  // no limit
  // The style shop button's mark: on while something there can be bought.
  void RefreshAdvancedShopMark();
  void RefreshSignInMark();
  // The wheel: the new day's free spin when the local day has turned, and its button's mark.
  void RefreshLuckyWheel();
  // The challenge button's mark: on while some available track has a level waiting to be unlocked.
  void RefreshChallengeMark();
  void PinnedTopBarUI(bool isShowCoin, bool isShowHealth, bool isShowStar);
  void ResetTopBarUI();
  void HideAllPanels();

  const HomeLayout& Layout() const { return _layout; }

 private:
  template <class T>
  T* MakeDialog(const char* prefab);
  void ConnectButtons();
  void ConnectDialogs();
  // The lives check for the level chosen last (the campaign's or a challenge level).
  void PlayChosenLevel();
  // The level-start selector for the level chosen last.
  void ShowLevelStartBoosterSelectorPanel();
  void OnDailySignInReward(const DailySignInRewardInfo& reward);
  void OnLuckyWheelReward(const RewardInfo& reward);
  void OnStageChestRewards(const std::vector<RewardInfo>& rewards);
  void PrepareStageChests();
  // Twelve coins fly from the screen's centre to the coin counter, which then refreshes.
  void PlayCoinFlight();

  HomeLayout _layout;
  SettingsPanel* _settings = nullptr;
  OutOfLivesPanel* _outOfLives = nullptr;
  LevelStartBoosterSelectorPanel* _boosterSelector = nullptr;
  ExtraBoosterPanel* _extraBooster = nullptr;
  IAPShopPanel* _coinShop = nullptr;
  AdvancedShopPanel* _styleShop = nullptr;
  LuckyWheelPanel* _luckyWheel = nullptr;
  PiggyBankPanel* _piggyBank = nullptr;
  ChallengeLevelPanel* _challenges = nullptr;
  // The level the play button or a challenge cell chose; the selector's play enters it.
  LevelType _chosenTrack = LevelType::Normal;
  int _chosenLevel = 1;
  engine::Subscription _coinChanged;
  float _markTimer = 0;
};

}  // namespace game
