/*
 * Builds and shows the thank-you dialog, which offers a contact button that opens the feedback
 * mail and a close button. It keeps no state of its own: Show opens it and plays the reveal, and
 * Awake binds the two buttons, both of which end in closing it.
 */
#include "dialogs/AppRateThanksPanel.h"

#include "dialogs/AppRateFeedbackPanel.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/AdsManager.h"
#include "ui/ClickSound.h"
#include "ui/ManagedPanel.h"
#include "ui/PanelRegistry.h"
#include "ui/RevealAnimations.h"
#include "ui/ThemeWidgets.h"

namespace game {

void AppRateThanksPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PanelRegistry::PrefabPath(NAME), [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("AppRateThanksPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {620, 620}, "Function/AppRateThanks/Title");
    ThemeWidgets::MakeCloseButton(window, {282, 280});
    ThemeWidgets::MakeIcon(window, "Icon", "Textures/UI/Star", {0, 140}, {130, 130});
    ThemeWidgets::MakeText(window, "Text", "Function/AppRateThanks/Text", {0, 10}, {540, 50}, Theme::BODY_SIZE,
                           Theme::TEXT_DARK, true);
    ThemeWidgets::MakeText(window, "Hint", "Function/AppRateThanks/Hint", {0, -50}, {540, 44}, Theme::SMALL_SIZE);
    ThemeWidgets::MakeButton(window, "ContactBtn", ButtonStyle::Green, {0, -180}, {400, 112},
                             "Function/AppRateThanks/Contact");
    panel->AddComponent<AppRateThanksPanel>();
    panel->SetActive(false);
    return panel;
  });
}

AppRateThanksPanel* AppRateThanksPanel::Show(bool isGlobal) {
  AppRateThanksPanel* panel = CreateManagedPanel<AppRateThanksPanel>(NAME, isGlobal);
  // Checked before Open, because the panel may not have been created; the caller gets nullptr and
  // has to expect it.
  if (panel == nullptr) return nullptr;
  panel->Open();
  engine::Node* window = panel->GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
  return panel;
}

void AppRateThanksPanel::Awake() {
  engine::Button* contact = ThemeWidgets::FindButton(GetNode(), "Window/ContactBtn");
  engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  // With either button missing neither is bound, so the dialog would not react to its own buttons.
  if (contact == nullptr || close == nullptr) {
    engine::LogError("AppRateThanksPanel: the layout lacks its buttons");
    return;
  }
  ClickSound::Bind(contact, [this] {
    // None sends the mail without an "About" line, as no reason was picked here. The ads manager
    // is told only when the mail was handed to the system; the dialog closes in both cases.
    if (AppRateFeedbackPanel::SendFeedbackMail(FeedbackReason::None)) AdsManager::Instance()->SetRateJustOpen();
    Close();
  });
  ClickSound::Bind(close, [this] { Close(); });
}

}  // namespace game
