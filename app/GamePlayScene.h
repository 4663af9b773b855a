#pragma once
// The "GamePlay" scene: board camera, the in-game bars, and the stand-in play flow that starts a
// level on the first touch, logs its end and, a few seconds later, builds the next level (after a
// pass) or the same one again (after a loss).
#include <optional>
#include <string>

#include "board/BoardScreen.h"
#include "board/BoardTypes.h"
#include "board/LevelConfig.h"
#include "board/PlayFlow.h"
#include "engine/Component.h"

namespace engine {
class Engine;
}

namespace game {
class GamePlayComboBar;
class GamePlayStarBar;
class GamePlayTimeBar;
}  // namespace game

namespace app {

inline constexpr const char* kGamePlayScene = "GamePlay";

// What the scene plays: a catalogue level, or one layout file as a Normal level.
struct GamePlaySetup {
  int level = 1;
  std::optional<game::LevelConfig> layout;
  std::string layoutName = "Test";
  double nextLevelDelay = 3;
};

void RegisterGamePlayScene(engine::Engine& engine, GamePlaySetup setup);

class GamePlayController : public engine::Behaviour, public game::PlayFlow, public game::BoardScreen {
 public:
  explicit GamePlayController(GamePlaySetup setup) : setup_(std::move(setup)) {}
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // PlayFlow
  game::GameStatus Status() const override { return status_; }
  void CheckAndStartGame() override;
  void LevelPassed(bool isSkip) override;
  void LevelFailed(game::LevelFailReason reason) override;
  void ShowLowTimeAlert(bool show) override;
  float PlayAreaBottomY() const override;
  void ShowRewardedVideo(const std::string& placement, std::function<void()> onSuccess) override;

  // BoardScreen
  bool IsAnyDialogOpen() const override { return false; }
  void UpdateTimeUI(int remainTime, int totalTime, bool isInit) override;
  void UpdateCombo(int comboCount, float progress) override;
  void UpdateGamePlayStar(int star, bool showAnimation) override;
  void UpdateTimeFreeze(bool isTimeFreeze) override;
  void ShowDoubleStar(bool isDoubleStar) override;
  engine::Vec3 GetCollectFlyTargetPosition() const override;

  // The end of the current attempt: none, "passed", "OutOfSpace" or "TimeUp".
  const std::optional<std::string>& Ended() const { return ended_; }
  int CurrentLevel() const { return level_; }
  void BuildLevel(int level);
  // The keep-playing offer accepted: the failed attempt goes on (after a revive the board has
  // 30 s on the clock, or room made).
  void Revive();

 private:
  void BuildScreen();
  void ScheduleNext(int level);

  GamePlaySetup setup_;
  game::GameStatus status_ = game::GameStatus::Idle;
  std::optional<std::string> ended_;
  int level_ = 1;
  game::GamePlayTimeBar* timeBar_ = nullptr;
  game::GamePlayComboBar* comboBar_ = nullptr;
  game::GamePlayStarBar* starBar_ = nullptr;
  engine::Node* alert_ = nullptr;
  engine::RoutineId next_ = 0;
};

}  // namespace app
