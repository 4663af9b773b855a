#pragma once
// The play flow of the game scene: owns the play status and the level in play, decides when a
// level really starts and when a life is paid for it, and reacts to the board's end reports by
// recording progress, giving the life back on a won campaign level and handing over to the
// in-game screen (UIManager), which shows the level-end dialogs.
#include <optional>

#include "board/BoardTypes.h"
#include "board/PlayFlow.h"
#include "content/LevelFailedKeepPlayingInfo.h"
#include "engine/EventHub.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "features/PiggyBankSource.h"
#include "play/GamePlayArea.h"
#include "ui/DialogQueue.h"

namespace game {

// The member name of a status ("Playing").
const char* ToString(GameStatus status);

class AlertReminder;
class UIManager;

class GameManager : public engine::SceneSingleton<GameManager, false>, public PlayFlow {
 public:
  static constexpr double PASS_DELAY = 0.5;
  static constexpr double FAIL_DELAY = 1.0;

  // The track and level in play (from GlobalData when the scene starts).
  LevelType currentLevelType = LevelType::Normal;
  int currentLevel = 1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Presentation pieces placed by the screen layout.
  void SetGamePlayArea(GamePlayArea area) { gamePlayArea = area; }
  void SetAlertReminder(AlertReminder* alert);
  void SetPiggyBank(PiggyBankSource* piggyBank) { _piggyBank = piggyBank; }  // a component of the layer above

  // PlayFlow
  GameStatus Status() const override { return _gameStatus; }
  void CheckAndStartGame() override;
  void LevelPassed(bool isSkip) override;
  void LevelFailed(LevelFailReason reason) override;
  void ShowLowTimeAlert(bool show) override;
  float PlayAreaBottomY() const override { return GetGamePlayBottomWorldPosition().y; }
  std::optional<engine::Rect> PlayAreaScreenRect() const override;
  bool IsBoardCovered() const override { return DialogQueue::Instance()->IsBusy(); }
  void ShowRewardedVideo(const std::string& placement, std::function<void()> onSuccess) override;
  const GuideStep* CurrentGuideStep() const override;
  void CheckGuide() override;
  void OnBoardInitStarted() override;
  void OnBoardInitFinished(LevelType levelType) override;
  StartBoosters TakeStartBoosters() override;

  GameStatus GetStatus() const { return _gameStatus; }
  bool IsIdle() const { return _gameStatus == GameStatus::Idle; }
  bool IsIdleOrPlaying() const { return IsIdle() || IsPlaying(); }
  // The attempt has been passed or failed (and not revived).
  bool IsEnded() const;
  bool IsSkipLevel() const { return _isSkipLevel; }
  LevelFailReason LastLevelFailReason() const { return _lastLevelFailReason; }
  // A campaign level (not a test board) with an authored level guide.
  static bool IsNeedGuide();

  void CheckAndSpendHealth(const std::function<void()>& callback);
  void StartGame();
  void SkipBossLevel();
  void NextLevel();
  void Restart();
  void DoRevive();
  void SetPause(bool isPause);
  void CheckHealthBeforeStartGame();
  void OutOfLives();
  void SelectBooster();
  void OnHealthChanged(int count);
  void OnInfinityHealthChanged(bool isInfinity);
  // The coins the piggy bank took at the last pass; none when the level does not fill it.
  std::optional<int> GetRewardPiggyBankCoin() const { return _piggyBankCoin; }
  void ShowAlertReminder();
  void HideAlertReminder();

  engine::Vec3 GetGamePlayTopWorldPosition() const { return EdgeWorldPosition(gamePlayArea.topAreaLine); }
  engine::Vec3 GetGamePlayBottomWorldPosition() const { return EdgeWorldPosition(gamePlayArea.bottomAreaLine); }
  engine::Vec3 GetGamePlayLeftWorldPosition() const { return EdgeWorldPosition(gamePlayArea.leftAreaLine); }
  engine::Vec3 GetGamePlayRightWorldPosition() const { return EdgeWorldPosition(gamePlayArea.rightAreaLine); }

  // Whether a pass or fail screen is still waiting for its moment.
  bool HasPendingSequence() const { return _sequence.IsRunning(); }

  GamePlayArea gamePlayArea;

 private:
  void ResetData();
  void CreateSetup();
  void Reset();
  void StopSequence();
  void RecordPass();
  void MoveLevelOverrideOn();
  engine::Routine PassSequence(bool isSkip);
  engine::Routine FailSequence(LevelFailedKeepPlayingInfo info);
  void OnGameStarted(int level);
  void OnGameFinished(int level, bool levelComplete);
  UIManager* Screen() const;
  AlertReminder* Alert() const;
  engine::Vec3 EdgeWorldPosition(engine::NodeHandle line) const;

  GameStatus _gameStatus = GameStatus::Idle;
  LevelFailReason _lastLevelFailReason = LevelFailReason::None;
  bool _isSkipLevel = false;
  engine::NodeHandle _alertReminder;
  engine::Ref<PiggyBankSource> _piggyBank;
  std::optional<int> _piggyBankCoin;
  engine::RoutineHandle _sequence;
  engine::Subscription _healthListener;
  engine::Subscription _infinityListener;
};

}  // namespace game
