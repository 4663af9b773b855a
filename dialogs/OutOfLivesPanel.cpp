/*
 * Builds and drives the dialog shown when the player has run out of lives. RegisterPrefab lays out
 * the window, Awake binds its three buttons, and Show stores the refill price, opens the panel and
 * plays the reveal. While the panel is open, Update redraws the lives and the countdown from
 * HealthManager. The panel changes no lives itself: the coin and video buttons lead to callbacks
 * set from outside.
 */
#include "dialogs/OutOfLivesPanel.h"

#include <fmt/format.h>

#include "economy/HealthManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "ui/ClickSound.h"
#include "ui/RevealAnimations.h"
#include "ui/ThemeWidgets.h"
#include "ui/VideoStatusIcon.h"

namespace game {

void OutOfLivesPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("OutOfLivesPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {620, 820}, "Game/OutOfLives/Title");
    ThemeWidgets::MakeCloseButton(window, {282, 380});
    ThemeWidgets::MakeBox(window, "Well", {0, 165}, {520, 250}, Theme::WELL_FILL, 34);
    engine::Node* heart =
        &ThemeWidgets::MakeIcon(window, "Heart", "Textures/UI/Heart", {0, 200}, {170, 170})->GetNode();
    ThemeWidgets::MakeOutlinedText(heart, "LivesText", "0", {0, 6}, {120, 90}, 72);
    ThemeWidgets::MakeText(window, "NextLifeText", "", {0, 78}, {500, 50}, Theme::BODY_SIZE, Theme::TEXT_DARK, true);
    ThemeWidgets::MakeText(window, "Hint", "Game/OutOfLives/Hint", {0, -20}, {560, 44}, Theme::SMALL_SIZE);
    ThemeWidgets::MakeButton(window, "BuyHealthBtn", ButtonStyle::Gold, {0, -140}, {440, 112}, "", "Textures/UI/Coin");
    engine::Button* video = ThemeWidgets::MakeButton(window, "AddLifeByVideoBtn", ButtonStyle::Blue, {0, -280},
                                                     {440, 112}, "Game/OutOfLives/AddLife");
    VideoStatusIcon::AddToButton(video, 70);
    // Added once the children exist, because Awake looks the buttons up by path whenever it runs.
    panel->AddComponent<OutOfLivesPanel>();
    panel->SetActive(false);
    return panel;
  });
}

void OutOfLivesPanel::Awake() {
  _coinButton = ThemeWidgets::FindButton(GetNode(), "Window/BuyHealthBtn");
  engine::Button* video = ThemeWidgets::FindButton(GetNode(), "Window/AddLifeByVideoBtn");
  engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  if (_coinButton == nullptr || video == nullptr || close == nullptr) {
    engine::LogError("OutOfLivesPanel: the layout lacks its buttons");
    return;
  }
  // The handlers go through the members at the time of the press, so callbacks may be set or
  // replaced after Awake.
  ClickSound::Bind(_coinButton, [this] { ClickBuyHealth(); });
  ClickSound::Bind(video, [this] { ClickAddLifeByVideo(); });
  ClickSound::Bind(close, [this] {
    // Hides first, so the callback runs with this panel already out of the way and may open
    // another.
    Hide();
    if (_closeCallback) _closeCallback();
  });
}

void OutOfLivesPanel::Show(int refillCurrencyCount) {
  // Without its coin button the panel has nowhere to put the price, so it stays closed.
  if (_coinButton == nullptr) return;
  _refillCurrencyCount = refillCurrencyCount;
  ThemeWidgets::Label(_coinButton)->text = std::to_string(refillCurrencyCount);
  Open();
  // Drawn at once, so the first visible frame does not wait for Update.
  RefreshLives();
  engine::Node* window = GetNode().Find("Window");
  // Prepare comes before Pop, so the window is in its starting state when the animation begins.
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
}

void OutOfLivesPanel::Update(float) {
  if (IsOpen()) RefreshLives();
}

void OutOfLivesPanel::RefreshLives() {
  const HealthManager* health = HealthManager::Instance();
  if (engine::Text* lives = ThemeWidgets::FindText(GetNode(), "Window/Heart/LivesText"))
    lives->text = std::to_string(health->HealthValue());
  if (engine::Text* next = ThemeWidgets::FindText(GetNode(), "Window/NextLifeText")) {
    // An empty text means there is no countdown to show, so the line is cleared; otherwise the
    // time is passed as the argument of the localized term.
    const std::string left = health->GetHealthRemainingTimeShowText();
    if (left.empty())
      next->SetTermOrText("");
    else
      next->SetTerm("Game/OutOfLives/NextLife", {left});
  }
}

void OutOfLivesPanel::ClickBuyHealth() {
  // Uses the price from the latest Show, which is the number on the button, so the charge matches
  // what the player saw.
  PayCoinsThenHide(_refillCurrencyCount, _coinButton, _addLifeByCurrencyCallback);
}

void OutOfLivesPanel::ClickAddLifeByVideo() {
  // The callback is tested when the lambda runs, not at the press, so one that is unset by then is
  // skipped.
  WatchVideoThenHide(PLACEMENT, [this] {
    if (_addLifeByVideoCallback) _addLifeByVideoCallback();
  });
}

void OutOfLivesPanel::Hide() {
  // Stops the reveal before hiding, so a close during the pop does not leave it running on a
  // hidden window.
  RevealAnimations::Stop(GetNode().Find("Window"));
  BasePanel::Hide();
}

}  // namespace game
