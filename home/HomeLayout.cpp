#include "home/HomeLayout.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "home/LuckyWheelHomeBtn.h"
#include "home/PiggyBankHomeBtn.h"
#include "home/StageChestBar.h"
#include "ui/CoinBar.h"
#include "ui/HealthBar.h"
#include "ui/ScreenButtons.h"
#include "ui/SlicedImage.h"
#include "ui/StarBar.h"
#include "ui/ThemeWidgets.h"

namespace game {

using engine::Canvas;
using engine::Node;

namespace {

// A square side button with a caption under it and a red mark at its corner.
engine::Button* MakeSideButton(Node* screen, const char* name, ButtonStyle style, engine::Vec2 at, const char* icon,
                               const char* caption, engine::Node** mark) {
  engine::Button* button = ThemeWidgets::MakeButton(screen, name, style, at, {100, 100}, "", icon);
  ThemeWidgets::MakeOutlinedText(&button->GetNode(), "Caption", caption, {0, -62}, {120, 36}, Theme::SMALL_SIZE);
  if (mark != nullptr) *mark = ThemeWidgets::MakeMark(&button->GetNode(), {44, 44});
  return button;
}

Canvas* MakeCanvas(Node& owner, const char* name, int order) {
  return owner.GetEngine().world.CreateNode(name, &owner)->AddComponent<Canvas>(order);
}

void BuildTitle(Node* screen) {
  Node* title = ThemeWidgets::MakeNode(screen, "Title", {0, 170});
  // Narrow enough to leave the side buttons at both edges free.
  ThemeWidgets::MakeBox(title, "Shadow", {0, -10}, {400, 180}, {0, 0, 0, 0.25f}, 56);
  ThemeWidgets::MakeBox(title, "Bg", {}, {400, 180}, Theme::RIBBON, 56);
  ThemeWidgets::MakeOutlinedText(title, "Name", "Home/Title/Name", {0, 20}, {380, 96}, 70);
  ThemeWidgets::MakeOutlinedText(title, "Tagline", "Home/Title/Tagline", {0, -52}, {370, 44}, 32);
}

}  // namespace

HomeLayout HomeLayout::Build(Node& owner) {
  HomeLayout l;
  l.canvas = MakeCanvas(owner, "Canvas", SCREEN_ORDER);
  Node* screen = &l.canvas->GetNode();
  BuildTitle(screen);

  Node* label = ThemeWidgets::MakeNode(screen, "LevelLabel", {0, -250});
  ThemeWidgets::MakeBox(label, "Bg", {}, {340, 76}, Theme::BAR_FILL, 38);
  l.levelText = ThemeWidgets::MakeOutlinedText(label, "LevelText", "", {}, {320, 64}, Theme::TITLE_SIZE);
  l.playButton =
      ThemeWidgets::MakeButton(screen, "PlayBtn", ButtonStyle::Green, {0, -400}, {440, 160}, "Common/Button/Play");
  ThemeWidgets::Label(l.playButton)->fontSize = 72;

  // The side buttons stand in a column at the right edge, under the top bar; each caption keeps
  // clear of the button under it.
  const float x = Canvas::kWidth / 2 - 70;
  l.settingsButton =
      ThemeWidgets::MakeButton(screen, "SettingsBtn", ButtonStyle::Blue, {x, 470}, {100, 100}, "\xE2\x9A\x99");
  l.coinShopButton = MakeSideButton(screen, "CoinShopBtn", ButtonStyle::Gold, {x, 350}, "Textures/UI/Coin",
                                    "Home/Button/Shop", nullptr);
  l.styleShopButton = MakeSideButton(screen, "StyleShopBtn", ButtonStyle::Orange, {x, 195}, "Textures/UI/Star",
                                     "Home/Button/Styles", &l.styleShopMark);
  // The daily features stand in a column at the left edge, under the star counter.
  l.signInButton = MakeSideButton(screen, "SignInBtn", ButtonStyle::Green, {-x, 350}, "Textures/NewItems/69",
                                  "Home/Button/Daily", &l.signInMark);
  engine::Node* wheelMark = nullptr;  // LuckyWheelHomeBtn keeps it
  l.luckyWheelButton = MakeSideButton(screen, "LuckyWheelBtn", ButtonStyle::Blue, {-x, 195}, "Textures/UI/Wheel",
                                      "Home/Button/Wheel", &wheelMark);
  l.luckyWheelHomeBtn = l.luckyWheelButton->GetNode().AddComponent<LuckyWheelHomeBtn>();
  l.piggyBankButton = PiggyBankHomeBtn::Create(screen, {x, 40});
  l.levelChest = StageChestBar::Create(screen, StageChestType::Level, {-170, -115});
  l.starChest = StageChestBar::Create(screen, StageChestType::Star, {170, -115});
  l.challengeButton = MakeSideButton(screen, "ChallengeBtn", ButtonStyle::Red, {-x, 40}, "Textures/UI/Boss",
                                     "Home/Button/Challenge", &l.challengeMark);
  screen->AddComponent<ScreenButtons>("Home");

  l.dialogCanvas = MakeCanvas(owner, "DialogCanvas", DIALOG_ORDER);
  l.topBarCanvas = MakeCanvas(owner, "TopBarCanvas", TOP_BAR_ORDER);
  Node* topBar = &l.topBarCanvas->GetNode();
  const float y = Canvas::kHeight / 2 - 60;
  // Lives and coins where the in-game screen has them, the stars under the lives.
  l.healthBar = HealthBar::Create(topBar, {-185, y});
  l.coinBar = CoinBar::Create(topBar, {185, y});
  l.starBar = StarBar::Create(topBar, {-210, y - 90});
  l.healthBar->GetNode().AddComponent<ScreenButtons>("HealthBar");
  l.coinBar->GetNode().AddComponent<ScreenButtons>("CoinBar");
  return l;
}

}  // namespace game
