#pragma once
// The game's own "GamePlay" scene, headless, with a wall clock that moves only when told, the
// lives and coins a case starts with, and input through the real paths: touches on the board and
// taps on dialog buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/GamePlayScene.h"
#include "board/GameLevelManager.h"
#include "board/GoodsSortLevel.h"
#include "economy/CoinManager.h"
#include "economy/HealthConstants.h"
#include "economy/HealthManager.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "play/GameManager.h"
#include "play/GlobalData.h"
#include "play/UIManager.h"
#include "services/LocalAdNetwork.h"
#include "support/Teaching.h"
#include "support/TestEngine.h"
#include "ui/OpenPanels.h"

namespace app_test {

class PlayFlowFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kNow = 1'750'000'000;
  static constexpr double kDt = 1.0 / 60;

  struct Start {
    int level = 2;
    int lives = game::HealthConstants::MAX_HEALTH_COUNT;
    int coins = 0;
    game::LevelType track = game::LevelType::Normal;
    int savedLevel = 1;        // the saved campaign level
    const char* ads = "fill";  // the local ad network's mode
    bool teaching = false;     // the level guides and introductions are on
  };

  void Boot(Start start) {
    _test.reset();
    _test = std::make_unique<testing_support::TestEngine>();
    auto clock = std::make_unique<engine::ManualWallClock>(kNow * 1000);
    _clock = clock.get();
    E().SetWallClock(std::move(clock));
    E().prefs.SetInt(game::HealthConstants::HEALTH_COUNT_KEY, start.lives);
    E().prefs.SetInt("Level", start.savedLevel);
    E().prefs.SetString(game::HealthConstants::HEALTH_USE_TIME_KEY, std::to_string(kNow));
    game::LocalAdNetwork::Instance()->SetMode(*game::AdNetworkMode::Parse(start.ads));
    if (!start.teaching) testing_support::TurnTeachingOff();
    app::GamePlaySetup setup;
    setup.level = start.level;
    app::RegisterGamePlayScene(E(), std::move(setup));
    if (start.track != game::LevelType::Normal) {
      game::GlobalData::Instance().SetCurrentLevelType(start.track);
      game::GlobalData::Instance().SetCurrentLevel(start.level);
    }
    E().scenes.LoadScene(app::kGamePlayScene);
    Steps(2);
    ASSERT_NE(Board(), nullptr);
    if (start.coins > 0) game::CoinManager::Instance()->AddCoin(start.coins, false);
  }
  void TearDown() override { game::GlobalData::Reset(); }

  engine::Engine& E() { return _test->engine; }
  game::GameManager* Flow() { return game::GameManager::TryInstance(); }
  game::UIManager* Screen() { return game::UIManager::TryInstance(); }
  game::GoodsSortLevel* Board() { return game::GameLevelManager::Instance()->CurrentLevelModel(); }
  game::GameStatus Status() { return Flow()->GetStatus(); }
  int Lives() { return game::HealthManager::Instance()->HealthValue(); }
  int Coins() { return game::CoinManager::Instance()->GetCoin(); }
  bool IsOpen(const std::string& panel) {
    const auto names = game::OpenPanels::Names(E());
    return std::find(names.begin(), names.end(), panel) != names.end();
  }
  bool CanPress(const std::string& path) {
    const auto buttons = game::OpenPanels::PressableButtons(E());
    return std::find(buttons.begin(), buttons.end(), path) != buttons.end();
  }

  // A finger down and up in the middle of the board, as the first touch of a level.
  void TouchBoard() {
    const engine::Camera* camera = engine::Camera::Main(E());
    const engine::Vec2 at = camera->WorldToScreenPoint({0, -3, 0}).XY();
    E().input.PointerDown(at);
    Steps(1);
    E().input.PointerUp(at);
    Steps(1);
  }
  void Press(const std::string& path) {
    ASSERT_TRUE(game::OpenPanels::Press(E(), path)) << path;
    Steps(2);
  }
  // A tap at the centre of a screen button, and the two frames in which it lands.
  void Tap(const engine::Button* button) {
    const engine::Vec2 at = engine::Canvas::Of(button->GetNode())->NodeToScreen(button->GetNode()).Apply({0, 0});
    E().input.PointerDown(at);
    E().input.PointerUp(at);
    Steps(2);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) E().Step(kDt);
  }
  void Seconds(double s) { Steps(static_cast<int>(s / kDt + 0.5)); }
  void AdvanceClock(int64_t seconds) { _clock->Advance(seconds * 1000); }

  std::unique_ptr<testing_support::TestEngine> _test;
  engine::ManualWallClock* _clock = nullptr;
};

}  // namespace app_test
