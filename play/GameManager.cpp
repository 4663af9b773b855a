/*
 * Carries one attempt at a level from the building of its board to the pass or fail screen, with
 * _gameStatus as the shared state that decides which calls take effect. ResetData picks the track
 * and level from GlobalData, CreateSetup builds the board, and the start goes through
 * CheckAndSpendHealth, which pays for it. The end reports change the status and save the result at
 * once, while the screens follow in a routine held by _sequence. Reset stops that routine before
 * it renews the state, so NextLevel and Restart can reuse the scene. Without a screen the flow
 * still runs, as each use of it is checked for null.
 */
#include "play/GameManager.h"

#include <algorithm>

#include "board/CameraManager.h"
#include "board/GameElements.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "common/AudioManager.h"
#include "common/GameAudioClips.h"
#include "common/ObjectPool.h"
#include "content/ChallengeLevelManager.h"
#include "content/ConfigManager.h"
#include "content/LevelDataManager.h"
#include "economy/CoinManager.h"
#include "economy/DiamondManager.h"
#include "economy/HealthEvents.h"
#include "economy/HealthManager.h"
#include "economy/SaturatingAdd.h"
#include "economy/StarManager.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "features/PiggyBankSource.h"
#include "guides/GameElementGuideManager.h"
#include "play/AlertReminder.h"
#include "play/GlobalData.h"
#include "play/GuideManager.h"
#include "play/UIManager.h"
#include "powerups/FunctionManager.h"
#include "services/AdsManager.h"
#include "services/QuorilSauce.h"
#include "ui/GlobalToastManager.h"

namespace game {

namespace {

// A challenge level passed: its track records the completion; the level's prizes are paid on
// the first completion only.
void CompleteChallengeLevel(LevelType type, int level) {
  // The cast keeps the number, so the challenge tracks need the same values in both enums.
  const auto track = static_cast<ChallengeLevelType>(type);
  const ChallengeLevelManager* challenges = ChallengeLevelManager::Instance();
  // Has to be asked before RecordCompletion below, or this very pass would make the level look
  // completed already and its prizes would be withheld.
  const bool first = !challenges->IsCompleted(track, level);
  const BaseChallengeLevelInfo* info = challenges->GetChallengeLevelInfoByLevel(track, level);
  {
    // The prizes and the record of the completion are one commit; the track's file follows it.
    engine::PreferenceStore::Transaction complete(engine::Engine::Current().prefs);
    ChallengeLevelManager::RecordCompletion(track, level);
    // A level without an info entry is still recorded as completed, only without prizes.
    if (first && info != nullptr)
      for (const RewardInfo& reward : info->rewards) {
        if (reward.Type() == RewardType::Coin)
          CoinManager::Instance()->AddCoin(reward.RewardCount(), false);
        else if (reward.Type() == RewardType::Diamond)
          DiamondManager::Instance()->AddDiamond(reward.RewardCount(), false);
        else
          FunctionManager::Instance()->AddRewardFunction(reward);  // kinds that grant nothing are skipped
      }
  }
  // Stands outside the inner block so that the transaction object is gone before the track's own
  // changes are finished.
  challenges->FinishRecordedChanges();
}

}  // namespace

const char* ToString(GameStatus status) {
  switch (status) {
    case GameStatus::Idle: return "Idle";
    case GameStatus::Playing: return "Playing";
    case GameStatus::Pause: return "Pause";
    case GameStatus::LevelPassed: return "LevelPassed";
    case GameStatus::LevelFailed: return "LevelFailed";
    case GameStatus::OutOfLives: return "OutOfLives";
    case GameStatus::SelectBooster: return "SelectBooster";
  }
  // Reached only by a value that is none of the members above. The switch has no default, so a
  // compiler can warn when a new status is missing from it.
  return "Idle";
}

void GameManager::Awake() {
  // Both handlers capture this, so the subscriptions are kept in members that live as long as the
  // manager itself. The handlers act only while the status is OutOfLives.
  _healthListener = HealthEvents::Instance().HealthChanged.Subscribe([this](int count) { OnHealthChanged(count); });
  _infinityListener =
      HealthEvents::Instance().InfinityHealthChanged.Subscribe([this](bool on) { OnInfinityHealthChanged(on); });
  GameLevelManager* levels = GameLevelManager::Instance();
  // Registered here because the board is built in Start and reports back through this interface.
  // OnDestroy withdraws it.
  levels->SetPlayFlow(this);
  // The element introductions stand on the first campaign level of their element.
  if (GameElementGuideManager* elements = GameElementGuideManager::Instance(); !elements->HasLevels()) {
    const std::map<GameElementType, int> first = GameElements::FirstCampaignLevels();
    // An element that stands in no campaign level is given 0. The lambda holds the map by
    // reference and is good only during this call.
    elements->AssignLevels([&first](GameElementType element) {
      auto it = first.find(element);
      return it != first.end() ? it->second : 0;
    });
  }
  const GlobalData& data = GlobalData::Instance();
  levels->SetTestLayout(data.GetTestLevel(), data.GetTestLevelName());
  ResetData();
  ObjectPool::Instance()->ClearPool();
}

// The board waits for Start because Awake first has to register the flow, hand over the test
// layout and choose the level.
void GameManager::Start() { CreateSetup(); }

void GameManager::OnDestroy() {
  // The registration is cleared only if it is still this manager's, so a manager that has
  // registered since keeps its own. TryInstance allows for the level manager being gone already.
  if (auto* levels = GameLevelManager::TryInstance(); levels != nullptr && levels->GetPlayFlow() == this)
    levels->SetPlayFlow(nullptr);
}

UIManager* GameManager::Screen() const { return UIManager::TryInstance(); }

// Picks the level by the first rule that fits: a challenge track asks PlayedLevel, a test board
// counts as level 1, then comes the session's override, then the saved level. With 12 saved and an
// override of 30, level 30 is played; a pass moves the override to 31, and the next reset picks
// 31.
void GameManager::ResetData() {
  _gameStatus = GameStatus::Idle;
  const GlobalData& data = GlobalData::Instance();
  currentLevelType = data.GetCurrentLevelType();
  if (currentLevelType != LevelType::Normal)
    currentLevel = GameLevelManager::PlayedLevel(currentLevelType, data.GetCurrentLevel());
  else if (data.GetIsTestLevel())
    currentLevel = 1;
  else
    currentLevel = data.GetLevelOverride().value_or(LevelDataManager::GetLevel());
  _isSkipLevel = false;
  // Emptied for each attempt, so GetRewardPiggyBankCoin reports a share only if this attempt's
  // pass put one in.
  _piggyBankCoin.reset();
  // Comes last because IsNeedGuide reads the track and level set above.
  if (IsNeedGuide()) GuideManager::Instance()->ResetGuideData();
}

void GameManager::CreateSetup() {
  // Without a board the screen isn't told of a level and the status stays as ResetData left it,
  // Idle.
  if (GameLevelManager::Instance()->CreateLevel(currentLevelType, currentLevel) == nullptr) {
    engine::LogError("Level {} cannot be built", currentLevel);
    return;
  }
  if (UIManager* screen = Screen()) screen->OnLevelCreated();
  if (GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel()) board->StartBoostersWhenSeen();
}

// Static and built on TryInstance, so the guide, which outlives the game scene, can ask at any
// time; without a game manager the answer is no.
bool GameManager::IsNeedGuide() {
  const GameManager* flow = TryInstance();
  return flow != nullptr && flow->currentLevelType == LevelType::Normal && !GlobalData::Instance().GetIsTestLevel() &&
         GuideManager::Instance()->IsGuideLevel(flow->currentLevel);
}

const GuideStep* GameManager::CurrentGuideStep() const {
  return IsNeedGuide() ? GuideManager::Instance()->GetCurrentGuideStep() : nullptr;
}

void GameManager::CheckGuide() { GuideManager::Instance()->CheckGuide(); }

// The guide's UI stays hidden while the board is being set up. OnBoardInitFinished brings it back
// for a guided campaign level and leaves it hidden on a challenge track.
void GameManager::OnBoardInitStarted() {
  GuideManager* guide = GuideManager::Instance();
  guide->InitGuideData(currentLevel);
  guide->ShowGuideUI(false);
}

void GameManager::OnBoardInitFinished(LevelType levelType) {
  if (levelType == LevelType::Normal) GuideManager::Instance()->ShowGuideUI(IsNeedGuide());
}

void GameManager::CheckAndStartGame() {
  if (_gameStatus != GameStatus::Idle) return;
  CheckAndSpendHealth([this] { StartGame(); });
}

// Runs the callback that should start the level and charges for it afterwards. Only Idle lets it
// through, so a second call during play neither restarts the level nor takes another life.
void GameManager::CheckAndSpendHealth(const std::function<void()>& callback) {
  if (_gameStatus != GameStatus::Idle) return;
  HealthManager* health = HealthManager::Instance();
  // Checked before the callback, so no level starts without a life. OutOfLives also changes the
  // status, which lets the health handlers pick the flow up again later.
  if (!health->HaveHealth()) {
    OutOfLives();
    return;
  }
  bool started = false;
  {
    // The game counted and the life it takes (after the start, only when the level really
    // started; level 1 is free) are one commit; the start is logged once it is saved.
    engine::PreferenceStore::Transaction start(GetEngine().prefs);
    callback();
    // The callback returns nothing, so the status tells whether it worked. StartGame leaves it
    // Idle when there is no board, and then no game is counted and no life is spent.
    started = _gameStatus == GameStatus::Playing;
    if (started) QuorilSauce::AddGameCount();
    if (started && currentLevel >= 2) health->SpendHealth();
  }
  if (started) OnGameStarted(currentLevel);
}

// Takes no life itself; CheckAndSpendHealth wraps it for that. The status becomes Playing before
// the screen and the board are called, so both find a running game if they ask.
void GameManager::StartGame() {
  if (_gameStatus != GameStatus::Idle) return;
  GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
  if (board == nullptr) return;
  _gameStatus = GameStatus::Playing;
  engine::LogInfo("Level {} started", currentLevel);
  if (UIManager* screen = Screen()) screen->StartGame();
  board->StartGame();
}

// A campaign pass saves the next level, the life back, the level's coins and stars and the piggy
// bank's share in one commit; the pass screen only shows them (and pays a video's extra).
void GameManager::RecordPass() {
  switch (currentLevelType) {
    case LevelType::Normal: {
      // Lives until the end of this case, so the override is moved on before the commit closes.
      engine::PreferenceStore::Transaction pass(GetEngine().prefs);
      // A test board plays outside the campaign, and replaying an earlier level never lowers it.
      if (!GlobalData::Instance().GetIsTestLevel())
        LevelDataManager::SetLevel(std::max(LevelDataManager::GetLevel(), SaturatingAdd(currentLevel, 1)));
      HealthManager::Instance()->AddHealth();
      CoinManager::Instance()->AddCoin(UIManager::PASS_COIN_REWARD, false, false);
      const GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel();
      if (const int stars = board != nullptr ? board->StarCount() : 0; stars > 0)
        StarManager::Instance()->AddStar(stars);
      // Below the open level the share stays empty as ResetData left it, which is how the screen
      // can tell "not filled" from an amount.
      if (_piggyBank && currentLevel >= _piggyBank->GetOpenLevel())
        _piggyBankCoin = _piggyBank->AddPassCoins();
      MoveLevelOverrideOn();
      break;
    }
    // A challenge pass leaves the saved campaign level, the lives and the piggy bank alone.
    case LevelType::Hard:
    case LevelType::SuperHard: CompleteChallengeLevel(currentLevelType, currentLevel); break;
  }
}

// A session on a chosen campaign level goes on with the level after it.
void GameManager::MoveLevelOverrideOn() {
  GlobalData& data = GlobalData::Instance();
  // Without an override nothing is set, and the next reset goes on following the saved level.
  if (data.GetLevelOverride()) data.SetLevelOverride(SaturatingAdd(currentLevel, 1));
}

bool GameManager::IsEnded() const {
  return _gameStatus == GameStatus::LevelPassed || _gameStatus == GameStatus::LevelFailed;
}

void GameManager::LevelPassed(bool isSkip) {
  // A skip bought while the fail screen waits still passes; a failure never follows a pass.
  if (_gameStatus == GameStatus::LevelPassed) return;
  const int level = currentLevel;
  _isSkipLevel = isSkip;
  // Set before anything is recorded, so a repeated report returns above and the rewards are paid
  // once per attempt.
  _gameStatus = GameStatus::LevelPassed;
  engine::LogInfo("Level passed: {}{}", level, isSkip ? " (skipped)" : "");
  // Saved before the delayed screen, so closing the game during the wait doesn't lose the pass.
  RecordPass();
  // After a failure the fail screen may still be waiting for its moment; stopping it keeps it from
  // opening over the pass.
  StopSequence();
  _sequence = StartOwnedRoutine(PassSequence(isSkip));
  OnGameFinished(level, true);
}

// A played pass leaves the board in view for 0.5 seconds first, while a skip goes to the sound and
// the screen at once.
engine::Routine GameManager::PassSequence(bool isSkip) {
  if (!isSkip) co_await engine::Wait(PASS_DELAY);
  AudioManager::Instance()->PlayOneShot(GameAudioClips::LEVEL_COMPLETE());
  if (UIManager* screen = Screen()) screen->LevelPassed();
  AudioManager::Instance()->Taptic(TapticImpact::Medium);
}

// Moves the campaign on without RecordPass, so a skipped boss level brings no coins, stars, life
// or piggy bank share. It is reported as completed, and the status is left unchanged.
void GameManager::SkipBossLevel() {
  engine::LogInfo("Boss level {} skipped", currentLevel);
  // The larger value wins: skipping level 20 with 20 saved gives 21, while skipping level 5 with
  // 20 saved keeps 20. SaturatingAdd keeps the step from overflowing.
  LevelDataManager::SetLevel(std::max(LevelDataManager::GetLevel(), SaturatingAdd(currentLevel, 1)));
  MoveLevelOverrideOn();
  OnGameFinished(currentLevel, true);
  if (UIManager* screen = Screen())
    screen->GoToSkipBossLevel();
  else
    NextLevel();
}

void GameManager::LevelFailed(LevelFailReason reason) {
  if (IsEnded()) return;
  _gameStatus = GameStatus::LevelFailed;
  // Kept for DoRevive, which passes it to the board so that the revive can answer the cause of the
  // failure.
  _lastLevelFailReason = reason;
  engine::LogInfo("Level failed: {} (level {})", ToString(reason), currentLevel);
  OnGameFinished(currentLevel, false);
  const ConfigManager* config = ConfigManager::Instance();
  // Each reason other than TimeUp gets the out-of-space offer.
  LevelFailedKeepPlayingInfo info = reason == LevelFailReason::TimeUp ? config->TimeUpLevelFailedKeepPlayingInfo()
                                                                      : config->OutOfSpaceLevelFailedKeepPlayingInfo();
  StopSequence();
  // The offer is moved into the routine's own parameter, because this method has returned long
  // before the screen needs it.
  _sequence = StartOwnedRoutine(FailSequence(std::move(info)));
}

// During the one-second wait a revive, a skip or a reset stops the routine, and the fail screen
// doesn't open.
engine::Routine GameManager::FailSequence(LevelFailedKeepPlayingInfo info) {
  co_await engine::Wait(FAIL_DELAY);
  AudioManager::Instance()->PlayOneShot(GameAudioClips::LEVEL_FAIL());
  if (UIManager* screen = Screen()) screen->LevelFailed(info);
}

// Returns to Playing without passing through CheckAndSpendHealth, so a revive takes no life and
// counts no new game. The routine is stopped first so that a fail screen still waiting can't open
// over the revived board.
void GameManager::DoRevive() {
  StopSequence();
  _gameStatus = GameStatus::Playing;
  engine::LogInfo("Level {} revived after {}", currentLevel, ToString(_lastLevelFailReason));
  if (UIManager* screen = Screen()) screen->ResetByRevive();
  if (GoodsSortLevel* board = GameLevelManager::Instance()->CurrentLevelModel()) board->DoRevive(_lastLevelFailReason);
}

void GameManager::StopSequence() { _sequence.Stop(); }

void GameManager::Reset() {
  StopSequence();
  HideAlertReminder();
  // Runs before the screen's ResetAll, which then finds the status and level of the new attempt.
  ResetData();
  if (UIManager* screen = Screen()) screen->ResetAll();
}

void GameManager::NextLevel() {
  Reset();
  CreateSetup();
}

void GameManager::Restart() {
  // An attempt given up in mid-play is reported as not completed. After LevelFailed the report has
  // already gone out and isn't repeated.
  if (_gameStatus == GameStatus::Playing) OnGameFinished(currentLevel, false);
  Reset();
  CreateSetup();
}

// Switches only between Playing and Pause. Ending a pause after the level was passed or failed
// therefore can't set the game running again.
void GameManager::SetPause(bool isPause) {
  if (isPause && _gameStatus == GameStatus::Playing)
    _gameStatus = GameStatus::Pause;
  else if (!isPause && _gameStatus == GameStatus::Pause)
    _gameStatus = GameStatus::Playing;
}

void GameManager::CheckHealthBeforeStartGame() {
  if (HealthManager::Instance()->HaveHealth())
    SelectBooster();
  else
    OutOfLives();
}

void GameManager::OutOfLives() {
  _gameStatus = GameStatus::OutOfLives;
  engine::LogInfo("Out of lives");
  if (UIManager* screen = Screen()) screen->ShowOutOfLivesPanel();
}

void GameManager::SelectBooster() {
  _gameStatus = GameStatus::SelectBooster;
  // The screen offers the boosters before the start; without one the level is simply set up again.
  if (UIManager* screen = Screen())
    screen->SelectBoosterBeforeStartGame();
  else
    Restart();
}

// Acts only while the player waits for a life, so spending one at the start of a level is ignored.
// SelectBooster leaves that status, so a second event from the same refill does nothing.
void GameManager::OnHealthChanged(int count) {
  if (_gameStatus != GameStatus::OutOfLives) return;
  if (count > 0 || HealthManager::Instance()->IsInfinityHealth()) SelectBooster();
}

void GameManager::OnInfinityHealthChanged(bool isInfinity) {
  if (_gameStatus != GameStatus::OutOfLives) return;
  // The end of unlimited lives also counts as good news if ordinary lives are left.
  if (isInfinity || HealthManager::Instance()->HaveHealth()) SelectBooster();
}

void GameManager::SetAlertReminder(AlertReminder* alert) {
  // Keeps a handle instead of a pointer, so Alert gives null once the node is destroyed.
  _alertReminder = alert != nullptr ? alert->GetNode().Handle() : engine::NodeHandle{};
}

AlertReminder* GameManager::Alert() const {
  engine::Node* node = GetEngine().world.Get(_alertReminder);
  return node != nullptr ? node->GetComponent<AlertReminder>() : nullptr;
}

void GameManager::ShowLowTimeAlert(bool show) {
  if (show)
    ShowAlertReminder();
  else
    HideAlertReminder();
}

void GameManager::ShowAlertReminder() {
  // Switches the light only when it is off, so repeated low-time reports don't set it again.
  if (AlertReminder* alert = Alert(); alert != nullptr && !alert->IsLight()) alert->SetLight(true);
}

void GameManager::HideAlertReminder() {
  if (AlertReminder* alert = Alert(); alert != nullptr && alert->IsLight()) alert->SetLight(false);
}

std::optional<engine::Rect> GameManager::PlayAreaScreenRect() const {
  const engine::Engine& engine = GetEngine();
  const engine::Node* top = engine.world.Get(gamePlayArea.topAreaLine);
  const engine::Node* bottom = engine.world.Get(gamePlayArea.bottomAreaLine);
  // The top line's canvas converts both lines, so the two have to stand on the same canvas.
  const engine::Canvas* canvas = top != nullptr ? engine::Canvas::Of(*top) : nullptr;
  if (bottom == nullptr || canvas == nullptr) return std::nullopt;
  // Between the lines, less the start hint's band at the bottom; across the whole safe width.
  const float topY = canvas->CanvasToScreen(top->Position().XY()).y;
  const float bottomY =
      canvas->CanvasToScreen(bottom->Position().XY() + engine::Vec2{0, GamePlayArea::kStartHintBand}).y;
  const engine::Rect safe = engine.screen.SafeRect();
  // Screen y grows upwards here: lines at 1500 and 400 give a height of 1100, while crossed or
  // touching lines leave no area.
  if (topY <= bottomY) return std::nullopt;
  return engine::Rect{safe.x, bottomY, safe.w, topY - bottomY};
}

// Goes from canvas to screen to world through the main camera. If the line, its canvas or the
// camera is missing the result is the zero vector, and PlayAreaBottomY then returns 0.
engine::Vec3 GameManager::EdgeWorldPosition(engine::NodeHandle line) const {
  engine::Engine& engine = GetEngine();
  const engine::Node* node = engine.world.Get(line);
  const engine::Canvas* canvas = node != nullptr ? engine::Canvas::Of(*node) : nullptr;
  const engine::Camera* camera = CameraManager::Instance()->MainCamera();
  if (canvas == nullptr || camera == nullptr) return {};
  const engine::Vec2 screen = canvas->CanvasToScreen(node->Position().XY());
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

void GameManager::ShowRewardedVideo(const std::string& placement, std::function<void()> onSuccess) {
  AdsManager* ads = AdsManager::Instance();
  // With no video ready the player is told so and onSuccess isn't called. It also isn't called for
  // a video that wasn't watched to its reward.
  if (!GlobalToastManager::IsRewardedVideoReadyElseSaySo()) return;
  ads->ShowVideo(placement, [onSuccess = std::move(onSuccess)](bool watched) {
    if (watched && onSuccess) onSuccess();
  });
}

StartBoosters GameManager::TakeStartBoosters() {
  GlobalData& data = GlobalData::Instance();
  StartBoosters chosen{data.GetStartBoosterTypes(), data.GetIsBoosterByVideo()};
  // Cleared once read, so the chosen boosters serve one board and a restart doesn't get them
  // again. The by-video flag is left as it is.
  data.SetStartBoosterTypes({});
  return chosen;
}

void GameManager::OnGameStarted(int level) {
  if (currentLevelType == LevelType::Normal)
    QuorilSauce::OnGameStarted(level, 0);
  else
    QuorilSauce::OnChallengeGameStarted(static_cast<int>(currentLevelType), level);
}

void GameManager::OnGameFinished(int level, bool levelComplete) {
  if (currentLevelType == LevelType::Normal)
    QuorilSauce::OnGameFinished(level, levelComplete, 0);
  else
    QuorilSauce::OnChallengeGameFinished(static_cast<int>(currentLevelType), level, levelComplete);
}

}  // namespace game
