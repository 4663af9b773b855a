/*
 * Runs the home screen, from building its layout and dialogs to loading the play scene. A play
 * request stores its track and level in _chosenTrack and _chosenLevel, PlayChosenLevel checks for
 * a life, and the booster selector's callback hands the choice to GoGamePlay through GlobalData.
 * Out of lives, the same stored choice is picked up again once the dialog has given a life. Daily,
 * wheel and chest rewards are paid through HomeRewardGrant, while the coin flight is only display.
 * A dialog whose template fails to load stays null, so its users test the pointer first.
 */
#include "home/HomeUIManager.h"

#include <fmt/format.h>

#include "board/GameLevelManager.h"
#include "common/CollectCurrencyShower.h"
#include "content/ChallengeLevelManager.h"
#include "content/ConfigManager.h"
#include "content/LevelDataManager.h"
#include "dialogs/AdvancedShopPanel.h"
#include "dialogs/ChallengeLevelPanel.h"
#include "dialogs/DailySignInPanel.h"
#include "dialogs/ExtraBoosterPanel.h"
#include "dialogs/IAPShopPanel.h"
#include "dialogs/LevelStartBoosterSelectorPanel.h"
#include "dialogs/LuckyWheelPanel.h"
#include "dialogs/OutOfLivesPanel.h"
#include "dialogs/PiggyBankPanel.h"
#include "dialogs/SettingsPanel.h"
#include "economy/CoinEvents.h"
#include "economy/CoinManager.h"
#include "economy/HealthManager.h"
#include "economy/RewardHelper.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "features/AdvancedShopManager.h"
#include "features/DailySignInHelper.h"
#include "features/HomeRewardGrant.h"
#include "features/LuckyWheelHelper.h"
#include "features/StageChestHelper.h"
#include "home/LuckyWheelHomeBtn.h"
#include "home/PiggyBankHomeBtn.h"
#include "home/StageChestBar.h"
#include "play/GlobalData.h"
#include "ui/ClickSound.h"
#include "ui/CoinBar.h"
#include "ui/HealthBar.h"
#include "ui/StarBar.h"

namespace game {

// Gives null, with an error logged, both when the template can't be instantiated and when its root
// node lacks the component T. The screen then runs on without that dialog.
template <class T>
T* HomeUIManager::MakeDialog(const char* prefab) {
  engine::Node* node = GetEngine().resources.Instantiate(GetEngine(), prefab, &_layout.dialogCanvas->GetNode());
  T* dialog = node != nullptr ? node->GetComponent<T>() : nullptr;
  if (dialog == nullptr) engine::LogError("HomeUIManager: no dialog template {}", prefab);
  return dialog;
}

void HomeUIManager::Awake() {
  // Has to come first: MakeDialog hangs each dialog under the dialog canvas that this creates.
  _layout = HomeLayout::Build(GetNode());
  _settings = MakeDialog<SettingsPanel>(SettingsPanel::PREFAB);
  _outOfLives = MakeDialog<OutOfLivesPanel>(OutOfLivesPanel::PREFAB);
  _styleShop = MakeDialog<AdvancedShopPanel>(AdvancedShopPanel::PREFAB);
  _luckyWheel = MakeDialog<LuckyWheelPanel>(LuckyWheelPanel::PREFAB);
  _piggyBank = MakeDialog<PiggyBankPanel>(PiggyBankPanel::PREFAB);
  _challenges = MakeDialog<ChallengeLevelPanel>(ChallengeLevelPanel::PREFAB);
  _boosterSelector = MakeDialog<LevelStartBoosterSelectorPanel>(LevelStartBoosterSelectorPanel::PREFAB);
  _extraBooster = MakeDialog<ExtraBoosterPanel>(ExtraBoosterPanel::PREFAB);
  _coinShop = MakeDialog<IAPShopPanel>(IAPShopPanel::PREFAB);  // last: it opens over the others
  // A new coin balance can change what the player is able to buy, so both marks are asked for
  // again; the amount passed in isn't needed.
  _coinChanged = CoinEvents::Instance().CoinChanged.Subscribe([this](int) {
    RefreshAdvancedShopMark();
    RefreshChallengeMark();
  });
}

// Buttons, dialogs and chests are set up before the early returns, so pending chest rewards are
// paid even when the player goes straight on into level 1. After that at most one thing opens: the
// level, the challenge screen or the daily reward.
void HomeUIManager::Start() {
  const int level = LevelDataManager::GetLevel();
  _layout.levelText->SetTerm(LEVEL_TERM, {level});
  ConnectButtons();
  ConnectDialogs();
  ResetTopBarUI();
  PrepareStageChests();
  RefreshAdvancedShopMark();
  RefreshSignInMark();
  RefreshLuckyWheel();
  RefreshChallengeMark();
  // A new player goes straight into the first level, with no dialog and no life spent.
  if (level <= 1) {
    GoGamePlay(LevelType::Normal, 1);
    return;
  }
  // Back from a challenge level, the player lands on its track's challenge screen.
  const GlobalData& data = GlobalData::Instance();
  if (data.GetCurrentLevelType() != LevelType::Normal) {
    // The cast carries the number over, so the challenge tracks must have the same values in
    // LevelType and ChallengeLevelType. PlayChallengeLevel relies on this in the other direction.
    ShowChallengeLevelPanel(static_cast<ChallengeLevelType>(data.GetCurrentLevelType()));
    return;
  }
  if (DailySignInHelper::IsCanDailySignIn()) ShowDailySignInPanel(false);
}

// The add buttons of both counters lead to the coin shop, the one beside the lives included. The
// challenge button opens on the Hard track.
void HomeUIManager::ConnectButtons() {
  auto openShop = [this] { ShowIAPShopPanel(); };
  _layout.healthBar->SetAddCallback(openShop);
  _layout.coinBar->SetAddCallback(openShop);
  _layout.healthBar->ShowAddBtn(true);
  _layout.coinBar->ShowAddBtn(true);
  ClickSound::Bind(_layout.playButton, [this] { ClickPlay(); });
  ClickSound::Bind(_layout.settingsButton, [this] { ShowSettingsPanel(); });
  ClickSound::Bind(_layout.coinShopButton, [this] { ShowIAPShopPanel(); });
  ClickSound::Bind(_layout.styleShopButton, [this] { ShowAdvancedShopPanel(); });
  ClickSound::Bind(_layout.signInButton, [this] { ShowDailySignInPanel(true); });
  ClickSound::Bind(_layout.luckyWheelButton, [this] { ShowLuckyWheelPanel(); });
  ClickSound::Bind(_layout.piggyBankButton->Button(), [this] { OnBtnShowPiggyBankPanel(); });
  ClickSound::Bind(_layout.challengeButton, [this] { ShowChallengeLevelPanel(ChallengeLevelType::Hard); });
}

void HomeUIManager::ConnectDialogs() {
  auto notEnough = [this] { ShowIAPShopPanel(); };
  if (_outOfLives != nullptr) {
    _outOfLives->SetCloseCallback([this] { ResetTopBarUI(); });
    // Paying fills the lives, while the video below adds through AddHealth. Both then go on to the
    // booster selector for the level that was refused, since _chosenTrack and _chosenLevel are
    // still set; opening the selector also closes this dialog.
    _outOfLives->SetAddLifeByCurrencyCallback([this] {
      HealthManager::Instance()->FillHealth();
      ResetTopBarUI();
      ShowLevelStartBoosterSelectorPanel();
    });
    _outOfLives->SetAddLifeByVideoCallback([this] {
      HealthManager::Instance()->AddHealth();
      ResetTopBarUI();
      ShowLevelStartBoosterSelectorPanel();
    });
    _outOfLives->SetCurrencyNotEnoughCallback(notEnough);
  }
  if (_styleShop != nullptr) {
    // Short of coins, the style shop says so over the price ("Not Enough Coin") and stays open.
    _styleShop->SetHideCallback([this] { RefreshAdvancedShopMark(); });
  }
  if (_boosterSelector != nullptr) {
    // Shared by both play callbacks, which differ only in the video flag. The boosters and the
    // flag must be in GlobalData before GoGamePlay asks for the scene change.
    auto play = [this](std::vector<BoosterType> boosters, bool isByVideo) {
      GlobalData& data = GlobalData::Instance();
      data.SetStartBoosterTypes(std::move(boosters));
      data.SetIsBoosterByVideo(isByVideo);
      GoGamePlay(_chosenTrack, _chosenLevel);
    };
    _boosterSelector->SetPlayCallback([play](std::vector<BoosterType> boosters) { play(std::move(boosters), false); });
    _boosterSelector->SetPlayWithAllBoosterCallback(
        [play](std::vector<BoosterType> boosters) { play(std::move(boosters), true); });
    _boosterSelector->SetClickAddCallback([this](BoosterType type) { ShowExtraBoosterPanel(type); });
  }
  if (_extraBooster != nullptr) {
    _extraBooster->SetCurrencyNotEnoughCallback(notEnough);
    // While the booster sale is shown the top bar stands above the dialogs; afterwards it drops
    // back to its normal order.
    _extraBooster->SellToStock([this](bool isShow) {
      if (isShow)
        PinnedTopBarUI(true, true, true);
      else
        ResetTopBarUI();
    });
  }
  if (_luckyWheel != nullptr) {
    _luckyWheel->SetFlyTarget(_layout.coinBar);
    _luckyWheel->SetGetRewardCallback([this](const RewardInfo& reward) { OnLuckyWheelReward(reward); });
  }
  // The number passed in isn't used, because the flight ends by showing the balance that
  // CoinManager holds.
  if (_piggyBank != nullptr) _piggyBank->SetBreakCallback([this](int) { PlayCoinFlight(); });
  if (_challenges != nullptr) {
    _challenges->SetCurrencyNotEnoughCallback(notEnough);
    _challenges->SetHideCallback([this] { RefreshChallengeMark(); });
    _challenges->SetPlayCallback([this](ChallengeLevelType type, int level) { PlayChallengeLevel(type, level); });
  }
  if (_coinShop != nullptr) {
    _coinShop->SetFlyTarget(_layout.coinBar);
    _coinShop->SetTakeCoinCallback([](int coins) { CoinManager::Instance()->AddCoin(coins, false, false); });
  }
}

// Both the first-level start and the booster selector enter a level through here. The track stored
// in GlobalData is also what Start reads after the return home to decide whether to open the
// challenge screen.
void HomeUIManager::GoGamePlay(LevelType levelType, int level) {
  GlobalData& data = GlobalData::Instance();
  data.SetCurrentLevel(level);
  data.SetCurrentLevelType(levelType);
  // A level or board chosen on the command line ends with the first return home.
  data.SetLevelOverride(std::nullopt);
  data.SetTestLevel(std::nullopt);
  engine::LogInfo("HomeUIManager: entering level {}", level);
  GetEngine().scenes.LoadScene(GAME_PLAY_SCENE);
}

void HomeUIManager::ClickPlay() {
  _chosenTrack = LevelType::Normal;
  // Read at the click, so the level is the saved one at that moment and not the number Start put
  // on the label.
  _chosenLevel = LevelDataManager::GetLevel();
  PlayChosenLevel();
}

void HomeUIManager::PlayChallengeLevel(ChallengeLevelType type, int level) {
  _chosenTrack = static_cast<LevelType>(type);
  _chosenLevel = level;
  PlayChosenLevel();
}

// Only asks whether there is a life; none is spent here. The choice must already be stored, as
// both dialogs lead on to it.
void HomeUIManager::PlayChosenLevel() {
  if (HealthManager::Instance()->HaveHealth()) {
    ShowLevelStartBoosterSelectorPanel();
    return;
  }
  ShowOutOfLivesPanel();
}

// Offers the player's current normal level without the life check that ClickPlay makes.
void HomeUIManager::ShowNormalLevelStartBoosterSelectorPanel() {
  _chosenTrack = LevelType::Normal;
  _chosenLevel = LevelDataManager::GetLevel();
  ShowLevelStartBoosterSelectorPanel();
}

void HomeUIManager::ShowLevelStartBoosterSelectorPanel() {
  // Closes whatever led here, such as the challenge screen or the out-of-lives dialog, before the
  // selector opens.
  HideAllPanels();
  if (_boosterSelector == nullptr) return;
  _boosterSelector->Show(_chosenTrack, _chosenLevel,
                         GameLevelManager::Instance()->IsBossLevel(_chosenTrack, _chosenLevel),
                         ConfigManager::Instance()->BoosterTypes());
}

void HomeUIManager::ShowChallengeLevelPanel(ChallengeLevelType type) {
  if (_challenges != nullptr) _challenges->Show(type);
}

void HomeUIManager::ShowOutOfLivesPanel() {
  if (_outOfLives == nullptr) return;
  _outOfLives->Show(REFILL_LIFE_CURRENCY);
  // Raises the counters from order 1 to 20, above the dialog canvas at 10, so lives and coins stay
  // in view over the dialog.
  PinnedTopBarUI(true, true, true);
}

void HomeUIManager::HideOutOfLivesPanel() {
  // HomeGameManager calls this on health events whether or not the dialog is up. Without the
  // IsOpen test, such an event would lower a top bar that the extra booster dialog had raised.
  if (_outOfLives == nullptr || !_outOfLives->IsOpen()) return;
  _outOfLives->Hide();
  ResetTopBarUI();
}

void HomeUIManager::ShowExtraBoosterPanel(BoosterType type) {
  if (_extraBooster != nullptr)
    _extraBooster->Show(type, ExtraBoosterPanel::EXTRA_BOOSTER_COST_CURRENCY,
                        ExtraBoosterPanel::EXTRA_ADD_BOOSTER_COUNT);
}

void HomeUIManager::ShowSettingsPanel() {
  if (_settings != nullptr) _settings->Show();
}

void HomeUIManager::ShowIAPShopPanel() {
  if (_coinShop != nullptr) _coinShop->Show();
}

void HomeUIManager::ShowAdvancedShopPanel() {
  if (_styleShop != nullptr) _styleShop->Show();
}

// This panel isn't among the dialogs made in Awake, so its reward callback is connected at each
// opening. Start passes false for the automatic showing, the button passes true.
void HomeUIManager::ShowDailySignInPanel(bool isShowClose) {
  DailySignInPanel* panel = DailySignInPanel::ShowByPanel(isShowClose);
  if (panel != nullptr) panel->SetGetRewardCallback([this](const DailySignInRewardInfo& r) { OnDailySignInReward(r); });
}

void HomeUIManager::OnDailySignInReward(const DailySignInRewardInfo& reward) {
  engine::LogInfo("获得每日奖励：{}; 数量：{}", RewardHelper::TypeName(reward.type), reward.count);
  const bool granted = HomeRewardGrant::Grant(RewardInfo(reward.type, reward.count), RewardSource::DailySignIn);
  // Coins fly only for a coin reward that was really granted; other kinds are paid without this
  // display.
  if (granted && reward.type == RewardType::Coin) PlayCoinFlight();
}

// The marks that follow the clock are refreshed about once a second.
void HomeUIManager::Update(float dt) {
  _markTimer += dt;
  // At 0.016 seconds a frame, 62 frames add up to 0.992 and the 63rd brings 1.008, which triggers
  // the refresh. The excess is dropped, so the interval is slightly over a second.
  if (_markTimer <= 1.0f) return;
  _markTimer = 0;
  RefreshSignInMark();
  RefreshLuckyWheel();
}

void HomeUIManager::ShowLuckyWheelPanel() {
  if (_luckyWheel != nullptr) _luckyWheel->Show();
}

// Unlike the daily reward, a coin prize starts no PlayCoinFlight here; the wheel panel was given
// the coin bar as its own fly target.
void HomeUIManager::OnLuckyWheelReward(const RewardInfo& reward) {
  _layout.luckyWheelHomeBtn->UpdateStatusUI();
  engine::LogInfo("获得幸运大抽奖奖励：{}; 数量：{}", RewardHelper::TypeName(reward.Type()), reward.RewardCount());
  HomeRewardGrant::Grant(reward, RewardSource::LuckyWheel);
}

void HomeUIManager::OnBtnShowPiggyBankPanel() {
  if (_piggyBank == nullptr) return;
  // Set before Show, so the panel already knows how it was opened when it appears.
  _piggyBank->SetPanelOpenWay(PanelOpenWay::Manual);
  _piggyBank->Show();
}

// Both chests pay into the home screen, doubled for a video, and show their progress.
void HomeUIManager::PrepareStageChests() {
  // Newly opened chests and the pending rewards taken below both end in OnStageChestRewards, so
  // they are logged and granted alike.
  for (StageChestBar* chest : {_layout.levelChest, _layout.starChest}) {
    chest->SetRewardMultiple(CHEST_REWARD_MULTIPLE, CHEST_DAILY_VIDEO_LIMIT);
    chest->SetRewardCallback([this](const std::vector<RewardInfo>& rewards) { OnStageChestRewards(rewards); });
    chest->UpdateProgress();
  }
  // A chest opened in a run that ended before its rewards were taken pays them now.
  StageChestHelper::TakePendingRewards(
      StageChestHelper::PendingRewards(),
      [this](const std::vector<RewardInfo>& rewards) { OnStageChestRewards(rewards); });
}

void HomeUIManager::OnStageChestRewards(const std::vector<RewardInfo>& rewards) {
  for (const RewardInfo& reward : rewards)
    engine::LogInfo("获得宝箱奖励：{}; 数量：{}", RewardHelper::TypeName(reward.Type()), reward.RewardCount());
  // The whole list is granted in one call; the loop above only logs.
  HomeRewardGrant::GrantAll(rewards, RewardSource::StageChest);
}

// A new local day brings a free spin while the home screen runs, not only at the next start.
void HomeUIManager::RefreshLuckyWheel() {
  // CheckDailyRefill stands first because it must run even when the wheel dialog is missing. With
  // the operands swapped, a null dialog would skip the refill.
  if (LuckyWheelHelper::CheckDailyRefill() && _luckyWheel != nullptr) _luckyWheel->RefreshButtons();
  _layout.luckyWheelHomeBtn->UpdateStatusUI();
}

void HomeUIManager::PlayCoinFlight() {
  // Held as a Ref because the bar may be gone by the time the flight ends, for example after a
  // scene change; Get is then tested for null.
  const engine::Ref<CoinBar> coinBar = _layout.coinBar;
  CollectCurrencyShower::Instance()->CollectCurrency(_layout.canvas->GetNode().Position(),
                                                     _layout.coinBar->CoinIconPosition(), COIN_FLIGHT_COUNT, [coinBar] {
                                                       // Reads the balance on arrival, so coins gained or
                                                       // spent during the flight are counted too.
                                                       if (CoinBar* bar = coinBar.Get())
                                                         bar->UpdateCoin(CoinManager::Instance()->GetCoin(), true);
                                                     });
}

void HomeUIManager::RefreshSignInMark() { _layout.signInMark->SetActive(DailySignInHelper::IsCanDailySignIn()); }

void HomeUIManager::RefreshChallengeMark() {
  _layout.challengeMark->SetActive(ChallengeLevelManager::Instance()->IsShowHomeBtnNotify());
}

// Without a shop manager the mark is hidden.
void HomeUIManager::RefreshAdvancedShopMark() {
  const AdvancedShopManager* shop = AdvancedShopManager::TryInstance();
  _layout.styleShopMark->SetActive(shop != nullptr && shop->IsExistCanBuyItem());
}

// Also raises the bar above the dialogs, whichever counters are chosen, and it stays there until
// ResetTopBarUI.
void HomeUIManager::PinnedTopBarUI(bool isShowCoin, bool isShowHealth, bool isShowStar) {
  _layout.coinBar->GetNode().SetActive(isShowCoin);
  _layout.healthBar->GetNode().SetActive(isShowHealth);
  _layout.starBar->GetNode().SetActive(isShowStar);
  _layout.topBarCanvas->sortingOrder = HomeLayout::TOP_BAR_RAISED_ORDER;
}

void HomeUIManager::ResetTopBarUI() {
  PinnedTopBarUI(true, true, true);
  // Must follow PinnedTopBarUI, which is used here just to show all three counters and leaves the
  // order at 20.
  _layout.topBarCanvas->sortingOrder = HomeLayout::TOP_BAR_ORDER;
}

// A dialog added to this screen has to be listed here to close before the booster selector opens.
// The daily reward panel is not in the list. Null and closed dialogs are skipped, so Hide runs
// only on open ones.
void HomeUIManager::HideAllPanels() {
  for (BasePanel* panel :
       std::initializer_list<BasePanel*>{_settings, _luckyWheel, _outOfLives, _styleShop, _challenges, _boosterSelector,
                                         _extraBooster, _coinShop, _piggyBank})
    if (panel != nullptr && panel->IsOpen()) panel->Hide();
}

}  // namespace game
