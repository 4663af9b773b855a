/*
 * Runs the in-game screen: it builds the layout and the dialogs, wires their buttons to the game
 * flow, and shows or hides parts as a level starts, passes, fails or is revived. Awake creates
 * everything and registers the screen with the board side, then Start connects the callbacks and
 * resets the view. Button and dialog callbacks mostly end in calls on GameManager, which may be
 * absent and is checked for. Dialogs may be null too when their template fails to load. The coin
 * and health bars follow from the flow's status and the open dialogs, so ResetTopBarUI has to run
 * after those have changed.
 */
#include "play/UIManager.h"

#include "board/BaseContainer.h"
#include "board/CameraManager.h"
#include "board/EffectManager.h"
#include "board/GameElements.h"
#include "board/GameLevelManager.h"
#include "board/GamePlayComboBar.h"
#include "board/GamePlayStarBar.h"
#include "board/GamePlayTimeBar.h"
#include "board/GoodsSortLevel.h"
#include "content/ConfigManager.h"
#include "dialogs/BossLevelStartPanel.h"
#include "dialogs/CurrencyType.h"
#include "dialogs/ExtraBoosterPanel.h"
#include "dialogs/ExtraFunctionPanel.h"
#include "dialogs/GiveUpConfirmPanel.h"
#include "dialogs/IntroductionPanels.h"
#include "dialogs/KeepPlayingPanel.h"
#include "dialogs/LevelFailedPanel.h"
#include "dialogs/LevelPassedMultiplePanel.h"
#include "dialogs/LevelStartBoosterSelectorPanel.h"
#include "dialogs/LevelTitle.h"
#include "dialogs/OutOfLivesPanel.h"
#include "dialogs/PausePanel.h"
#include "dialogs/SettingsPanel.h"
#include "economy/HealthManager.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "play/FunctionBar.h"
#include "play/GameManager.h"
#include "play/GlobalData.h"
#include "play/GuideManager.h"
#include "play/HintManager.h"
#include "play/IndependentGuideManager.h"
#include "powerups/FunctionManager.h"
#include "services/AdsManager.h"
#include "services/QuorilSauce.h"
#include "ui/ClickSound.h"
#include "ui/CoinBar.h"
#include "ui/DialogQueue.h"
#include "ui/GlobalToastManager.h"
#include "ui/HealthBar.h"
#include "ui/PanelManager.h"

namespace game {

// Creates a dialog under the dialog canvas. A missing template and a template without the T
// component end the same way, with a log line and nullptr, so the rest of the class checks each
// dialog before using it.
template <class T>
T* UIManager::MakeDialog(const char* prefab) {
  engine::Node* node = GetEngine().resources.Instantiate(GetEngine(), prefab, &_layout.dialogCanvas->GetNode());
  T* dialog = node != nullptr ? node->GetComponent<T>() : nullptr;
  if (dialog == nullptr) engine::LogError("UIManager: no dialog template {}", prefab);
  return dialog;
}

void UIManager::Awake() {
  // The layout comes first: the dialogs are placed on its canvas, and the managers below are
  // handed parts of it.
  _layout = InGameLayout::Build(GetNode());
  _levelPassed = MakeDialog<LevelPassedMultiplePanel>(LevelPassedMultiplePanel::PREFAB);
  _keepPlaying = MakeDialog<KeepPlayingPanel>(KeepPlayingPanel::PREFAB);
  _levelFailed = MakeDialog<LevelFailedPanel>(LevelFailedPanel::PREFAB);
  _settings = MakeDialog<SettingsPanel>(SettingsPanel::PREFAB);
  _pause = MakeDialog<PausePanel>(PausePanel::PREFAB);  // under the give-up confirmation it opens
  _giveUpConfirm = MakeDialog<GiveUpConfirmPanel>(GiveUpConfirmPanel::PREFAB);
  _outOfLives = MakeDialog<OutOfLivesPanel>(OutOfLivesPanel::PREFAB);
  _bossLevelStart = MakeDialog<BossLevelStartPanel>(BossLevelStartPanel::PREFAB);
  _extraFunction = MakeDialog<ExtraFunctionPanel>(ExtraFunctionPanel::PREFAB);
  _boosterSelector = MakeDialog<LevelStartBoosterSelectorPanel>(LevelStartBoosterSelectorPanel::PREFAB);
  _extraBooster = MakeDialog<ExtraBoosterPanel>(ExtraBoosterPanel::PREFAB);  // over the selector
  CameraManager::Instance()->SetUICanvas(_layout.canvas);
  EffectManager::Instance()->SetUIEffectParent(_layout.effects);
  GameLevelManager::Instance()->SetBoardScreen(this);
}

void UIManager::Start() {
  if (GameManager* flow = Flow()) {
    flow->SetGamePlayArea(_layout.area);
    flow->SetAlertReminder(_layout.alert);
  }
  ConnectScreenButtons();
  ConnectTopBar();
  ConnectDialogs();
  ConnectFunctionBar();
  ConnectBoosterSelector();
  // The reset comes last, so the screen reaches its starting state with the callbacks already in
  // place.
  ResetAll();
}

// The restart button shows when it would act.
void UIManager::Update(float) { _layout.restartButton->interactable = CanRestart(); }

void UIManager::OnDestroy() {
  // The tutorial's toolkit outlives the scene; it must not ask this screen any more.
  if (auto* tutorial = IndependentGuideManager::TryInstance()) tutorial->StopTutorial();
  // The registration is cleared only if it still points here; another screen may have put itself
  // there in its own Awake, and that one must stay.
  if (auto* levels = GameLevelManager::TryInstance(); levels != nullptr && levels->GetBoardScreen() == this)
    levels->SetBoardScreen(nullptr);
}

// Needs the layout from Awake, since the bars are touched at once. The top bar and the dialogs are
// connected again because both choose their behaviour by whether openCoinShop is set at that
// moment.
void UIManager::SetHooks(Hooks hooks) {
  _hooks = std::move(hooks);
  ConnectTopBar();
  ConnectDialogs();
}

// May be null, so callers check it. PlayedTrack and PlayedLevel stand on it and fall back to level
// 1 of the normal track.
GameManager* UIManager::Flow() const { return GameManager::TryInstance(); }
LevelType UIManager::PlayedTrack() const { return Flow() != nullptr ? Flow()->currentLevelType : LevelType::Normal; }
int UIManager::PlayedLevel() const { return Flow() != nullptr ? Flow()->currentLevel : 1; }

void UIManager::ConnectScreenButtons() {
  ClickSound::Bind(_layout.backButton, [this] { ClickBack(); });
  ClickSound::Bind(_layout.restartButton, [this] { ClickRestart(); });
  ClickSound::Bind(_layout.skipLevelButton, [this] { ClickSkipLevel(); });
  ClickSound::Bind(_layout.settingsButton, [this] {
    if (_settings != nullptr) _settings->Show();
  });
  ClickSound::Bind(_layout.pauseButton, [this] {
    if (_pause != nullptr) _pause->Show(false, false, false);
  });
}

// Without a loaded video the skip says so, as every video button does; once the level is passed
// it does nothing, since the video could buy nothing.
void UIManager::ClickSkipLevel() {
  AdsManager* ads = AdsManager::Instance();
  const GameManager* flow = Flow();
  if (flow == nullptr || flow->GetStatus() == GameStatus::LevelPassed) return;
  if (!GlobalToastManager::IsRewardedVideoReadyElseSaySo()) return;
  ads->ShowVideo(SKIP_LEVEL_PLACEMENT, [self = engine::Ref<UIManager>(this)](bool watched) {
    UIManager* screen = self.Get();  // the screen may be gone when the video ends
    if (!watched || screen == nullptr) return;
    if (GameManager* flow = screen->Flow()) flow->LevelPassed(true);
  });
}

// Shows what giving up would cost and hands over the action to follow. When the dialog is missing
// the action is dropped, not run, so nothing is given up without a question.
void UIManager::ConfirmGiveUp(std::function<void()> then) {
  if (_giveUpConfirm != nullptr) _giveUpConfirm->Show(GetFailLoseItemInfos(), std::move(then));
}

void UIManager::ClickBack() {
  ConfirmGiveUp([this] { GoHome(true); });
}

// A restart needs a flow that is playing and a board in its normal status. Update asks this each
// frame for the look of the button, and ClickRestart asks again, as the state may have changed
// since the last frame.
bool UIManager::CanRestart() const {
  const GameManager* flow = Flow();
  const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  return flow != nullptr && flow->IsPlaying() && board != nullptr && board->IsNormalStatus();
}

void UIManager::ClickRestart() {
  if (!CanRestart()) return;
  // Flow() needs no null check here, because CanRestart is false without a flow.
  Flow()->Restart();
  engine::LogInfo("UIManager: interstitial requested after a restart");
  AdsManager::Instance()->ShowInterstitial(INTERSTITIAL_PLACEMENT);  // no level gate here
}

void UIManager::ConnectTopBar() {
  // Both add buttons lead to the coin shop, and show only when there is one.
  const bool hasShop = static_cast<bool>(_hooks.openCoinShop);
  auto openShop = [this] {
    if (_hooks.openCoinShop) _hooks.openCoinShop();
  };
  _layout.healthBar->SetAddCallback(openShop);
  _layout.coinBar->SetAddCallback(openShop);
  _layout.healthBar->ShowAddBtn(hasShop);
  _layout.coinBar->ShowAddBtn(hasShop);
}

void UIManager::ConnectDialogs() {
  // Without a coin shop the dialogs keep their own answer to a short purse: the rising text.
  BasePanel::Callback notEnough;
  // The hook is tested now and called later without a test. That holds because SetHooks connects
  // the dialogs again whenever it replaces the hooks. An empty notEnough is passed on as it is.
  if (_hooks.openCoinShop) notEnough = [this] { _hooks.openCoinShop(); };
  if (_extraFunction != nullptr) _extraFunction->SetCurrencyNotEnoughCallback(notEnough);
  if (_extraBooster != nullptr) _extraBooster->SetCurrencyNotEnoughCallback(notEnough);

  if (_levelPassed != nullptr) {
    _levelPassed->SetNextLevelCallback([this] { GoToNextLevel(); });
    _levelPassed->SetHomeCallback([this] { GoHome(true); });
  }
  if (_keepPlaying != nullptr) {
    _keepPlaying->SetReviveByCurrencyCallback([this] {
      if (GameManager* flow = Flow()) flow->DoRevive();
    });
    _keepPlaying->SetReviveByVideoCallback([this] {
      if (GameManager* flow = Flow()) flow->DoRevive();
    });
    // Giving up the revive leads to the fail screen, with the same list of losses and the reason
    // the flow recorded for the failure.
    _keepPlaying->SetGiveUpCallback([this] {
      if (_levelFailed != nullptr) _levelFailed->Show(GetFailLoseItemInfos(), LastFailReason());
      ResetTopBarUI();
    });
    _keepPlaying->SetCurrencyNotEnoughCallback(notEnough);
  }
  if (_levelFailed != nullptr) {
    _levelFailed->SetRestartCallback([this] {
      // The advert is requested before the flow moves on, so the level gate in ShowInterstitial
      // sees the level that was just failed.
      ShowInterstitial();
      if (GameManager* flow = Flow()) flow->CheckHealthBeforeStartGame();
    });
    _levelFailed->SetCloseCallback([this] { GoHome(true); });
  }
  if (_settings != nullptr) {
    _settings->SetShowCallback([this](bool isShow) {
      if (GameManager* flow = Flow()) flow->SetPause(isShow);
    });
  }
  if (_pause != nullptr) {
    _pause->SetPauseCallback([this](bool isPause) {
      if (GameManager* flow = Flow()) flow->SetPause(isPause);
    });
    // Home and refresh both pass through the give-up confirmation first, since either one ends the
    // running attempt.
    _pause->SetClickHomeCallback([this] { ConfirmGiveUp([this] { GoHome(true); }); });
    _pause->SetClickRefreshCallback([this] {
      ConfirmGiveUp([this] {
        if (GameManager* flow = Flow()) flow->CheckHealthBeforeStartGame();
      });
    });
  }
  if (_outOfLives != nullptr) {
    _outOfLives->SetAddLifeByCurrencyCallback([this] {
      // Paying fills the lives up, while the video callback below goes through AddHealth instead.
      HealthManager::Instance()->FillHealth();
      ResetTopBarUI();
    });
    _outOfLives->SetAddLifeByVideoCallback([this] {
      HealthManager::Instance()->AddHealth();
      ResetTopBarUI();
    });
    _outOfLives->SetCloseCallback([this] {
      ResetTopBarUI();
      // Closing the dialog sends the player home only while there are still no lives; if lives
      // have come in meanwhile, the screen stays.
      if (!HealthManager::Instance()->HaveHealth()) GoHome(true);
    });
    _outOfLives->SetCurrencyNotEnoughCallback(notEnough);
  }
}

// The function bar's add action opens the top-up dialog, which pauses play while it is open.
void UIManager::ConnectFunctionBar() {
  if (_layout.functionBar == nullptr || _extraFunction == nullptr) return;
  _layout.functionBar->SetClickAddCallback([this](FunctionType type) {
    // The count shown in the dialog and the count added by the callback below are the same
    // constant. Change both together, or the player gets another amount than the one offered.
    _extraFunction->Show(type, EXTRA_FUNCTION_COST_CURRENCY, EXTRA_ADD_FUNCTION_COUNT);
  });
  _extraFunction->SetShowCallback([this](bool isShow) {
    if (GameManager* flow = Flow()) flow->SetPause(isShow);
    // Coins are pinned on top while the dialog is open, because the top-up can be paid with them.
    // Lives have no part in it and stay hidden.
    if (isShow)
      PinnedTopBarUI(true, false);
    else
      ResetTopBarUI();
  });
  // Paying and watching the video bring the same amount, so one callback serves both.
  auto add = [](FunctionType type) {
    FunctionManager::Instance()->AddFunctionAmount(type, EXTRA_ADD_FUNCTION_COUNT, false);
  };
  _extraFunction->SetGetByCurrencyCallback(add);
  _extraFunction->SetGetByVideoCallback(add);
}

void UIManager::ConnectBoosterSelector() {
  if (_boosterSelector == nullptr) return;
  _boosterSelector->SetPlayCallback([this](std::vector<BoosterType> boosters) { PlayWithBoosters(boosters, false); });
  _boosterSelector->SetPlayWithAllBoosterCallback(
      [this](std::vector<BoosterType> boosters) { PlayWithBoosters(boosters, true); });
  _boosterSelector->SetClickCloseCallback([this] { GoHome(true); });
  // Without the top-up dialog the selector still works for playing and closing; only its add
  // action is left unconnected.
  if (_extraBooster == nullptr) return;
  _boosterSelector->SetClickAddCallback([this](BoosterType type) {
    _extraBooster->Show(type, ExtraBoosterPanel::EXTRA_BOOSTER_COST_CURRENCY,
                        ExtraBoosterPanel::EXTRA_ADD_BOOSTER_COUNT);
  });
  // Unlike the function top-up it does not pause: nothing is being played under the selector.
  _extraBooster->SellToStock([this](bool isShow) {
    if (isShow)
      PinnedTopBarUI(true, false);
    else
      ResetTopBarUI();
  });
}

void UIManager::PlayWithBoosters(std::vector<BoosterType> boosters, bool isByVideo) {
  GlobalData& data = GlobalData::Instance();
  // The choice goes into GlobalData before Restart is called, so the new attempt can find it
  // there. Without a flow it is stored but nothing restarts.
  data.SetStartBoosterTypes(std::move(boosters));
  data.SetIsBoosterByVideo(isByVideo);
  if (GameManager* flow = Flow()) flow->Restart();
}

// Closes whichever of the screen's dialogs are open and leaves the closed ones alone. The top bar
// depends on which dialogs are open, so callers go on to ResetTopBarUI.
void UIManager::HideAllPanels() {
  for (BasePanel* panel : std::initializer_list<BasePanel*>{_levelPassed, _keepPlaying, _levelFailed, _giveUpConfirm,
                                                            _outOfLives, _bossLevelStart, _boosterSelector,
                                                            _extraFunction, _extraBooster, _pause, _settings})
    if (panel != nullptr && panel->IsOpen()) panel->Hide();
}

LevelFailReason UIManager::LastFailReason() const {
  const GameManager* flow = Flow();
  return flow != nullptr ? flow->LastLevelFailReason() : LevelFailReason::None;
}

std::string UIManager::GetLevelShowText() const { return engine::Tr(LevelTitleTerm(PlayedTrack()), PlayedLevel()); }

// While a level-end dialog is open, the header, the function bar and the screen buttons give way
// to it: nothing of them shows through the dialog or beside its own buttons.
void UIManager::ShowPlayControls(bool show) {
  _layout.header->SetActive(show);
  _layout.backButton->GetNode().SetActive(show);
  _layout.restartButton->GetNode().SetActive(show);
  // The active state of the boss bar serves as the record of a boss level: show alone would bring
  // the skip button up on ordinary levels too.
  _layout.skipLevelButton->GetNode().SetActive(show && _layout.bossLevelBar->ActiveSelf());
  if (_layout.functionBar != nullptr) _layout.functionBar->GetNode().SetActive(show);
}

// Brings the screen to the state before a level: controls visible, dialogs closed, stars and combo
// at zero, no freeze. It assumes no boss level; OnLevelCreated turns the boss parts on again once
// the level is known.
void UIManager::ResetAll() {
  StopAllRoutines();
  _layout.mainUI->SetActive(true);
  _layout.playingUI->SetActive(true);
  ShowPlayControls(true);
  HideAllPanels();
  ResetTopBarUI();
  _layout.levelText->SetTerm(LevelTitleTerm(PlayedTrack()), {PlayedLevel()});
  // Must follow ShowPlayControls, which goes by the boss bar of the previous level and may just
  // have shown the skip button.
  ShowBossLevel(false);
  ShowDoubleStar(false);
  if (_layout.functionBar != nullptr) _layout.functionBar->ResetFunctionBar();
  HintManager::Instance()->Reset();
  _layout.starBar->UpdateStar(0, false);
  _layout.comboBar->UpdateCombo(0, 0);
  UpdateTimeFreeze(false);
  ShowTimeFreezeStatus(false);
  GuideManager::Instance()->ShowGuideUI(GameManager::IsNeedGuide());
}

// Expects the board to be built, since the element introductions look at its layout. The
// introductions are requested before the boss dialog, and both go through the same DialogQueue.
void UIManager::OnLevelCreated() {
  ShowIntroduction();
  RunFirstLaunchTutorial();
  const bool isBoss = GameLevelManager::Instance()->IsBossLevel(PlayedTrack(), PlayedLevel());
  ShowBossLevel(isBoss);
  if (isBoss) ShowBossLevelStartPanel();
}

// A campaign level that first presents a function introduces it, once. An element is introduced
// at the first level that has it, or, when that start passed without it (a function took the
// moment, or an older save), at the next level whose board has it. Each waits for the dialog
// before it.
void UIManager::ShowIntroduction() {
  if (PlayedTrack() != LevelType::Normal || GlobalData::Instance().GetIsTestLevel()) return;
  const int level = PlayedLevel();
  FunctionGuideManager* functions = FunctionGuideManager::Instance();
  if (functions->IsGuideLevel(level)) {
    // The setting and the level are captured by value, because the queue may run the request
    // later. The dereference relies on the IsGuideLevel test above.
    DialogQueue::Instance()->Request(
        "UnlockFunctionPanel", [setting = *functions->GetFunctionGuideConfigSettingByLevel(level), level] {
          if (UnlockFunctionPanel* panel = UnlockFunctionPanel::ShowByPanel(setting)) panel->SetGetCallback([] {});
          // The guide is marked as done even if no panel came up, so a missing panel does not
          // bring the same request back at each start.
          FunctionGuideManager::Instance()->CompleteFunctionGuide(level);
        });
  }
  for (const GameElementGuideConfigSetting& due : DueElementIntroductions(level)) {
    DialogQueue::Instance()->Request("UnlockGameElementPanel", [setting = due] {
      if (UnlockGameElementPanel* panel = UnlockGameElementPanel::ShowByPanel(setting))
        panel->SetCloseCallback([] {});
      // Completed under the setting's own level, which may be lower than the level being played.
      GameElementGuideManager::Instance()->CompleteGameElementGuide(setting.level);
    });
  }
}

// Collects the element introductions still to be shown for this board. IsGuideLevel is asked with
// the setting's level, not the played one: an element set for level 12 can still be due at level
// 15, if its guide is open and the board holds the element. Settings for levels above the played
// one, or with level 0 or less, are passed over. Without a board or a layout the list is empty.
std::vector<GameElementGuideConfigSetting> UIManager::DueElementIntroductions(int level) const {
  std::vector<GameElementGuideConfigSetting> due;
  const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  if (board == nullptr || !board->Layout()) return due;
  const GameElementGuideManager* elements = GameElementGuideManager::Instance();
  for (const GameElementGuideConfigSetting& setting : elements->GuideConfigSettingList())
    if (setting.level > 0 && setting.level <= level && elements->IsGuideLevel(setting.level) &&
        GameElements::Has(*board->Layout(), setting.element))
      due.push_back(setting);
  return due;
}

// The first launch plays campaign level 1: the tutorial shows the parts of the screen over it.
void UIManager::RunFirstLaunchTutorial() {
  if (PlayedTrack() != LevelType::Normal || PlayedLevel() != 1 || GlobalData::Instance().GetIsTestLevel()) return;
  IndependentGuideManager* tutorial = IndependentGuideManager::Instance();
  // Level 1 can be built again while the tutorial is going on, and it must not start a second
  // time. The callback holds a plain pointer to this screen, which is why OnDestroy stops the
  // tutorial.
  if (!tutorial->IsRunning())
    tutorial->RunTutorial([this](const std::string& target) { return TutorialTarget(target); });
}

// Translates a target name into a point on the tutorial's own canvas. Bars go from their canvas to
// the window and from there to the tutorial layer; the board goes through the camera, because it
// lives in the world. An unknown name, a missing canvas or camera, or a board without idle
// containers gives nullopt.
std::optional<engine::Vec2> UIManager::TutorialTarget(const std::string& target) const {
  const engine::Canvas* layer = IndependentGuideManager::Instance()->Layer();
  if (layer == nullptr) return std::nullopt;
  auto at = [layer](const engine::Node& node) -> std::optional<engine::Vec2> {
    const engine::Canvas* canvas = engine::Canvas::Of(node);
    if (canvas == nullptr) return std::nullopt;
    return layer->ScreenToCanvas(canvas->NodeToScreen(node).Apply({0, 0}));
  };
  if (target == "TimeBar") return at(_layout.timeBar->GetNode());
  if (target == "StarBar") return at(_layout.starBar->GetNode());
  if (target == "FunctionBar" && _layout.functionBar != nullptr) return at(_layout.functionBar->GetNode());
  if (target == "Board") {
    const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
    const engine::Camera* camera = engine::Camera::Main(GetEngine());
    if (board == nullptr || camera == nullptr || board->IdleContainerList().empty()) return std::nullopt;
    // The middle of the shelves.
    engine::Vec3 low = board->IdleContainerList().front()->GetNode().Position(), high = low;
    // Finds the box around the container positions; its middle is the target, not their average.
    // Containers at x 0, 0 and 6 give 3, not 2. Both corners take z from the last container, so
    // the middle keeps that z.
    for (const BaseContainer* container : board->IdleContainerList()) {
      const engine::Vec3 p = container->GetNode().Position();
      low = {std::min(low.x, p.x), std::min(low.y, p.y), p.z},
      high = {std::max(high.x, p.x), std::max(high.y, p.y), p.z};
    }
    return layer->WorldToCanvas(*camera, (low + high) * 0.5f);
  }
  return std::nullopt;
}

// Switches from the main view to the playing view, with coins and lives hidden. An out-of-lives
// dialog still open at this point is closed.
void UIManager::StartGame() {
  _layout.mainUI->SetActive(false);
  _layout.playingUI->SetActive(true);
  SetTopBar(false, false);
  if (_outOfLives != nullptr && _outOfLives->IsOpen()) _outOfLives->Hide();
}

void UIManager::LevelPassed() {
  _layout.mainUI->SetActive(false);
  _layout.playingUI->SetActive(true);
  // A pause, settings or give-up dialog opened while the pass screen waited belongs to the attempt
  // that is over: giving up a won level would forfeit its reward.
  HideAllPanels();
  ResetTopBarUI();
  // Any guide on screen belongs to the level just finished, so both the guide and the tutorial end
  // before the next screen comes up.
  GuideManager::Instance()->ShowGuideUI(false);
  if (auto* tutorial = IndependentGuideManager::TryInstance()) tutorial->StopTutorial();
  // A challenge level has no pass screen: the player goes back to its track's challenge screen.
  if (PlayedTrack() != LevelType::Normal) {
    GoHome(true);
    return;
  }
  if (_levelPassed == nullptr) return;
  ShowPlayControls(false);
  const GameManager* flow = Flow();
  const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  const int level = PlayedLevel();
  // Stars and piggy bank coins fall back to 0 when the board or the flow is absent. The last
  // argument is true from MULTIPLE_FROM_LEVEL on, that level included.
  _levelPassed->Show(level, CurrencyType::Coin, PASS_COIN_REWARD, 0,
                     flow != nullptr ? flow->GetRewardPiggyBankCoin() : 0, board != nullptr ? board->StarCount() : 0,
                     level >= MULTIPLE_FROM_LEVEL);
}

// Starts from the same clean state as a revive, then hides the controls under the dialog. After
// that either the keep-playing offer or, when a revive could not help, the fail screen is shown.
void UIManager::LevelFailed(const LevelFailedKeepPlayingInfo& info) {
  ResetByRevive();
  ShowPlayControls(false);
  // A revive after lack of space clears goods; where none can be cleared it would change nothing,
  // so none is offered (and nothing is paid): the fail screen comes at once.
  const GameManager* flow = Flow();
  const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  if (flow != nullptr && flow->LastLevelFailReason() == LevelFailReason::OutOfSpace && board != nullptr &&
      !board->CanReviveMakeRoom()) {
    engine::LogInfo("UIManager: no goods to clear, so no revive is offered");
    if (_levelFailed != nullptr) _levelFailed->Show(GetFailLoseItemInfos(), LastFailReason());
    // The fail screen is already up here, so the bar is set again to match the status of the flow.
    ResetTopBarUI();
    return;
  }
  if (_keepPlaying != nullptr) _keepPlaying->Show(info, GetFailLoseItemInfos(), REVIVE_CURRENCY_COUNT);
}

// Returns to the playing view with controls shown and dialogs closed. The order matters: the bar
// is worked out last, when the open dialogs no longer count. LevelFailed uses it as its first step
// too.
void UIManager::ResetByRevive() {
  _layout.mainUI->SetActive(false);
  _layout.playingUI->SetActive(true);
  ShowPlayControls(true);
  HideAllPanels();
  ResetTopBarUI();
}

void UIManager::ShowOutOfLivesPanel() {
  // A pause dialog that asked for the restart belongs to the attempt given up.
  HideAllPanels();
  if (_outOfLives != nullptr) _outOfLives->Show(REFILL_LIFE_CURRENCY);
  // Has to come after Show: the open dialog is what makes the bar display lives and coins.
  ResetTopBarUI();
}

void UIManager::SelectBoosterBeforeStartGame() {
  HideAllPanels();
  ResetTopBarUI();  // the out-of-lives dialog it replaces may have raised lives and coins
  if (_boosterSelector == nullptr) return;
  const int level = PlayedLevel();
  _boosterSelector->Show(PlayedTrack(), level, GameLevelManager::Instance()->IsBossLevel(PlayedTrack(), level),
                         ConfigManager::Instance()->BoosterTypes());
}

void UIManager::GoToNextLevel() {
  StopAllRoutines();
  GameManager* flow = Flow();
  if (flow == nullptr) return;
  // Read before NextLevel, while the flow still describes the finished level. A skipped level is
  // followed by no interstitial, and a rating request takes the place of one.
  const bool wasSkip = flow->IsSkipLevel();
  flow->NextLevel();
  if (_hooks.openRateUs && QuorilSauce::IsNeedRateUsApp(PlayedLevel()))
    _hooks.openRateUs(PlayedLevel());
  else if (!wasSkip)
    ShowInterstitial();
}

void UIManager::GoToSkipBossLevel() {
  StopAllRoutines();
  GameManager* flow = Flow();
  if (flow == nullptr) return;
  // Kept before NextLevel is called, so the rating check and the request are about the level being
  // left.
  const int level = PlayedLevel();
  flow->NextLevel();
  if (_hooks.openRateUs && QuorilSauce::IsNeedRateUsApp(level))
    _hooks.openRateUs(level);
  else
    ShowInterstitial();
}

// Loads the home scene if there is one; otherwise the flow is told to go on with NextLevel, so the
// player is not left on a finished level.
void UIManager::GoHome(bool isShowInterstitial) {
  if (isShowInterstitial) ShowInterstitial();  // for the level just played, before anything is rebuilt
  engine::Engine& engine = GetEngine();
  if (engine.scenes.HasScene(HOME_SCENE)) {
    engine.scenes.LoadScene(HOME_SCENE);
  } else if (GameManager* flow = Flow()) {
    engine::LogInfo("UIManager: no \"{}\" scene yet; the level is built again", HOME_SCENE);
    flow->NextLevel();
  }
}

// Levels below INTERSTITIAL_FROM_LEVEL stay without adverts. The gate uses the level at the time
// of the call, so it matters whether a caller asks before or after moving the flow.
void UIManager::ShowInterstitial() {
  if (PlayedLevel() < INTERSTITIAL_FROM_LEVEL) return;
  engine::LogInfo("UIManager: interstitial requested at level {}", PlayedLevel());
  AdsManager::Instance()->ShowInterstitial(INTERSTITIAL_PLACEMENT);
}

void UIManager::ShowBossLevel(bool isBossLevel) {
  if (_layout.bossLevelBar != nullptr) _layout.bossLevelBar->SetActive(isBossLevel);
  _layout.skipLevelButton->GetNode().SetActive(isBossLevel);
}

void UIManager::ShowBossLevelStartPanel() {
  if (_bossLevelStart == nullptr) return;
  // The queue may run this after the dialog has been destroyed, so it holds a Ref and looks the
  // panel up again before showing it.
  DialogQueue::Instance()->Request("BossLevelStartPanel", [panel = engine::Ref<BossLevelStartPanel>(_bossLevelStart)] {
    if (BossLevelStartPanel* shown = panel.Get()) shown->Show();
  });
}

// Sets both bars and the drawing order of their canvas. One visible bar is enough to raise it;
// with neither shown it falls back to the order of the screen.
void UIManager::SetTopBar(bool showCoin, bool showHealth) {
  _layout.coinBar->GetNode().SetActive(showCoin);
  _layout.healthBar->GetNode().SetActive(showHealth);
  _layout.topBarCanvas->sortingOrder =
      showCoin || showHealth ? InGameLayout::TOP_BAR_RAISED_ORDER : InGameLayout::SCREEN_ORDER;
}

// Works out the bar from the current state. An open top-up dialog shows coins, with lives added
// only after a failed level. Otherwise both are shown after a failure or while the out-of-lives
// dialog is open, and neither during normal play.
void UIManager::ResetTopBarUI() {
  const GameManager* flow = Flow();
  const bool failed = flow != nullptr && flow->GetStatus() == GameStatus::LevelFailed;
  if ((_extraFunction != nullptr && _extraFunction->IsOpen()) ||
      (_extraBooster != nullptr && _extraBooster->IsOpen())) {
    SetTopBar(true, failed);
    return;
  }
  const bool show = failed || (_outOfLives != nullptr && _outOfLives->IsOpen());
  SetTopBar(show, show);
}

void UIManager::PinnedTopBarUI(bool isShowCoin, bool isShowHealth) {
  SetTopBar(isShowCoin, isShowHealth);
  // SetTopBar would lower the canvas if both arguments were false; here it stays raised whatever
  // is shown.
  _layout.topBarCanvas->sortingOrder = InGameLayout::TOP_BAR_RAISED_ORDER;
}

bool UIManager::IsTopBarHealthShown() const { return _layout.healthBar->GetNode().ActiveSelf(); }
bool UIManager::IsTopBarCoinShown() const { return _layout.coinBar->GetNode().ActiveSelf(); }

bool UIManager::IsOpenAnyPanel() const {
  // The keep-playing dialog does not count: the board stays visible (and still) behind it.
  for (const BasePanel* panel :
       std::initializer_list<const BasePanel*>{_bossLevelStart, _levelPassed, _levelFailed, _giveUpConfirm, _outOfLives,
                                               _boosterSelector, _extraFunction, _pause, _settings})
    if (panel != nullptr && panel->IsOpen()) return true;
  // Dialogs that do not belong to this screen are asked through the hook and the PanelManager.
  // Either may be absent, which counts as nothing open.
  if (_hooks.isOpenAnyExtraPanel && _hooks.isOpenAnyExtraPanel()) return true;
  const PanelManager* managed = PanelManager::TryInstance();
  return managed != nullptr && managed->IsOpenAnyPanel();
}

// Lists what a failure or giving up costs: one life and the stars collected on the current board,
// or 0 stars when there is no board.
std::vector<FailLoseItemInfo> UIManager::GetFailLoseItemInfos() const {
  const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  return {{FailLoseItemType::Life, 1}, {FailLoseItemType::Star, board != nullptr ? board->StarCount() : 0}};
}

void UIManager::UpdateTimeUI(int remainTime, int totalTime, bool isInit) {
  // Each time update also makes the bar visible, so a level that sends no time does not bring it
  // up from here.
  _layout.timeBar->Show(true);
  _layout.timeBar->UpdateTimeUI(remainTime, totalTime, isInit);
}

void UIManager::UpdateCombo(int comboCount, float progress) { _layout.comboBar->UpdateCombo(comboCount, progress); }

void UIManager::UpdateGamePlayStar(int star, bool showAnimation) { _layout.starBar->UpdateStar(star, showAnimation); }

void UIManager::UpdateTimeFreeze(bool isTimeFreeze) {
  _layout.timeBar->ShowTimeFreeze(isTimeFreeze);
  _layout.comboBar->ShowTimeFreeze(isTimeFreeze);
}

void UIManager::ShowTimeFreezeStatus(bool isTimeFreeze) {
  engine::Node* frost = _layout.timeFreezeStatus;
  frost->SetActive(isTimeFreeze);
  if (!isTimeFreeze) return;
  // The ice reaches the window's side edges, wherever the safe area puts the canvas.
  const engine::Rect window = _layout.canvas->WindowRect();
  const engine::Vec3 at = frost->LocalPosition();
  frost->SetLocalPosition({window.x + window.w / 2, at.y, at.z});
  frost->GetComponent<engine::Image>()->size.x = window.w;
}

void UIManager::ShowDoubleStar(bool isDoubleStar) { _layout.starBar->SetDoubleStar(isDoubleStar); }

engine::Vec3 UIManager::GetCollectFlyTargetPosition() const { return _layout.starBar->StarPicturePosition(); }

namespace {
// Gives the node's origin in window coordinates. A null node or one outside a canvas gives {0, 0},
// which a caller cannot tell from a real position there.
engine::Vec2 ScreenPositionOf(const engine::Node* node) {
  const engine::Canvas* canvas = node != nullptr ? engine::Canvas::Of(*node) : nullptr;
  return canvas != nullptr ? canvas->NodeToScreen(*node).Apply({0, 0}) : engine::Vec2{};
}
}  // namespace

engine::Vec2 UIManager::GetTimeDisplayScreenPosition() const { return ScreenPositionOf(&_layout.timeBar->GetNode()); }

engine::Vec2 UIManager::GetStarCounterScreenPosition() const {
  return ScreenPositionOf(_layout.starBar->StarPicture());
}

}  // namespace game
