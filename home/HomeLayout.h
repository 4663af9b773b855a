#pragma once
// The nodes of the home screen, built once per home scene: the screen canvas with the game's
// name, the level label, the play button and the side buttons (settings, coin shop, style shop at
// the right with the piggy bank; daily reward and lucky wheel at the left), the two stage
// chests above the level label;; the dialog
// canvas; and the top bar canvas with the lives, coin and star counters. The screen's buttons are
// reached as "Home/..." and the counters' add buttons as "HealthBar/AddBtn" and "CoinBar/AddBtn".
namespace engine {
class Button;
class Canvas;
class Node;
class Text;
}  // namespace engine

namespace game {

class CoinBar;
class LuckyWheelHomeBtn;
class PiggyBankHomeBtn;
class StageChestBar;
class HealthBar;
class StarBar;

struct HomeLayout {
  static constexpr int SCREEN_ORDER = 0;
  static constexpr int TOP_BAR_ORDER = 1;
  static constexpr int DIALOG_ORDER = 10;
  static constexpr int TOP_BAR_RAISED_ORDER = 20;

  engine::Canvas* canvas = nullptr;
  engine::Text* levelText = nullptr;
  engine::Button* playButton = nullptr;
  engine::Button* settingsButton = nullptr;
  engine::Button* coinShopButton = nullptr;
  engine::Button* styleShopButton = nullptr;
  engine::Node* styleShopMark = nullptr;  // shown while something in the style shop can be bought
  engine::Button* signInButton = nullptr;
  engine::Node* signInMark = nullptr;  // shown while today's sign-in reward waits
  engine::Button* luckyWheelButton = nullptr;
  LuckyWheelHomeBtn* luckyWheelHomeBtn = nullptr;  // its mark shows while a free spin waits
  PiggyBankHomeBtn* piggyBankButton = nullptr;
  StageChestBar* levelChest = nullptr;
  StageChestBar* starChest = nullptr;
  engine::Button* challengeButton = nullptr;
  engine::Node* challengeMark = nullptr;  // shown while a challenge level waits to be unlocked
  engine::Canvas* dialogCanvas = nullptr;
  engine::Canvas* topBarCanvas = nullptr;
  HealthBar* healthBar = nullptr;
  CoinBar* coinBar = nullptr;
  StarBar* starBar = nullptr;

  static HomeLayout Build(engine::Node& owner);
};

}  // namespace game
