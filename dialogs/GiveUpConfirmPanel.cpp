/*
 * Builds and runs a confirmation dialog whose Show fills the loss list, keeps the action and then
 * opens with a pop of the window. Awake and Show find their nodes by path, so the names given in
 * RegisterPrefab must match those paths. Both buttons leave through Hide, which also stops the
 * pop.
 */
#include "dialogs/GiveUpConfirmPanel.h"

#include "dialogs/FailLoseItemBar.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/ClickSound.h"
#include "ui/RevealAnimations.h"
#include "ui/ThemeWidgets.h"

namespace game {

void GiveUpConfirmPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("GiveUpConfirmPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {620, 680}, "Game/GiveUp/Title");
    ThemeWidgets::MakeCloseButton(window, {282, 310});
    ThemeWidgets::MakeText(window, "LoseText", "Game/GiveUp/LoseText", {0, 220}, {540, 50}, Theme::BODY_SIZE);
    FailLoseItemBar::Create(window, 80);
    ThemeWidgets::MakeText(window, "Hint", "Game/GiveUp/Hint", {0, -60}, {540, 50}, Theme::BODY_SIZE, Theme::TEXT_DARK,
                           true);
    ThemeWidgets::MakeButton(window, "GiveUpBtn", ButtonStyle::Red, {0, -200}, {400, 112}, "Game/GiveUp/Button");
    panel->AddComponent<GiveUpConfirmPanel>();
    panel->SetActive(false);
    return panel;
  });
}

void GiveUpConfirmPanel::Awake() {
  engine::Button* giveUp = ThemeWidgets::FindButton(GetNode(), "Window/GiveUpBtn");
  engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  if (giveUp == nullptr || close == nullptr) {
    engine::LogError("GiveUpConfirmPanel: the layout lacks its buttons");
    return;
  }
  ClickSound::Bind(giveUp, [this] {
    // A copy, because Hide or the action itself may lead to another Show, which replaces
    // _giveUpCallback while the action is still running. Hiding first lets the action open a
    // dialog without this one closing after it.
    const Callback action = _giveUpCallback;
    Hide();
    if (action) action();
  });
  ClickSound::Bind(close, [this] { Hide(); });
}

void GiveUpConfirmPanel::Show(const std::vector<FailLoseItemInfo>& loseItems, Callback giveUpCallback) {
  engine::Node* bar = GetNode().Find("Window/FailLoseItemBar");
  // Without the loss list the dialog stays closed and the earlier action is kept.
  if (bar == nullptr) return;
  // A lone life appears as the fixed content here, unlike in KeepPlayingPanel, which calls the
  // plain Show.
  bar->GetComponent<FailLoseItemBar>()->ShowWithOneLifeRule(loseItems);
  _giveUpCallback = std::move(giveUpCallback);
  Open();
  engine::Node* window = GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
}

void GiveUpConfirmPanel::Hide() {
  RevealAnimations::Stop(GetNode().Find("Window"));
  BasePanel::Hide();
}

}  // namespace game
