#pragma once
// The nodes of the in-game screen, built once per game scene: the screen canvas with the
// pre-start layer, the playing layer (time, star and combo bars of the board under the level
// label and the boss marker, the settings and pause buttons beside the label, the back, skip-level
// and restart buttons at the bottom, the function bar above them), the low-time alert and the
// play-area marker lines; the dialog canvas; and the top bar canvas with the lives and coin counters. The screen's buttons
// are reached as "GamePlay/..." and the counters' add buttons as "HealthBar/AddBtn" and
// "CoinBar/AddBtn".
#include "play/GamePlayArea.h"

namespace engine {
class Button;
class Canvas;
class Node;
class Text;
}  // namespace engine

namespace game {

class AlertReminder;
class CoinBar;
class FunctionBar;
class GamePlayComboBar;
class GamePlayStarBar;
class GamePlayTimeBar;
class HealthBar;

struct InGameLayout {
  static constexpr int SCREEN_ORDER = 0;
  static constexpr int DIALOG_ORDER = 10;
  static constexpr int TOP_BAR_RAISED_ORDER = 20;
  // Heights above the banner at the screen's bottom edge, in canvas units.
  static constexpr float FUNCTION_BAR_Y = 195;
  static constexpr float PLAY_AREA_BOTTOM = 265;
  // The in-game screen's name in button paths ("GamePlay/BackBtn").
  static constexpr const char* SCREEN_NAME = "GamePlay";

  engine::Canvas* canvas = nullptr;
  engine::Node* mainUI = nullptr;
  engine::Node* playingUI = nullptr;
  engine::Text* levelText = nullptr;
  engine::Node* bossLevelBar = nullptr;
  engine::Node* header = nullptr;  // the top panel with time, stars and combo, and the level label
  engine::Button* backButton = nullptr;
  engine::Button* restartButton = nullptr;
  FunctionBar* functionBar = nullptr;
  engine::Button* settingsButton = nullptr;
  engine::Button* pauseButton = nullptr;
  engine::Button* skipLevelButton = nullptr;
  GamePlayTimeBar* timeBar = nullptr;
  GamePlayComboBar* comboBar = nullptr;
  GamePlayStarBar* starBar = nullptr;
  AlertReminder* alert = nullptr;
  engine::Node* effects = nullptr;
  engine::Node* timeFreezeStatus = nullptr;  // a pale wash over the play area while time is frozen
  engine::Canvas* dialogCanvas = nullptr;
  engine::Canvas* topBarCanvas = nullptr;
  HealthBar* healthBar = nullptr;
  CoinBar* coinBar = nullptr;
  GamePlayArea area;

  static InGameLayout Build(engine::Node& owner);
};

}  // namespace game
