/*
 * Builds and runs a two-page consent window that ends each showing with at most one outcome: a
 * yes, a no, or a close without an answer. ShowForm stores both callbacks and a working copy of
 * the saved answer, then opens on the main page. Accept and Decline answer directly, while the
 * options page edits the copy and Save answers with it. Answer and CloseForm hide the window
 * before they pass control back to the caller.
 */
#include "dialogs/ConsentPanel.h"

#include <string>

#include "dialogs/SettingsPanel.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/ClickSound.h"
#include "ui/RevealAnimations.h"
#include "ui/SettingSwitches.h"
#include "ui/ThemeWidgets.h"

namespace game {

// Awake finds the buttons by these node names, so a rename here needs the same change there.
void ConsentPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(ConsentForm::PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("ConsentPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {640, 900}, "Function/Consent/Title");
    ThemeWidgets::MakeCloseButton(window, {292, 420});
    engine::Node* main = ThemeWidgets::MakeNode(window, "Main");
    for (int line = 0; line < BODY_LINES; ++line)
      ThemeWidgets::MakeText(main, "Line" + std::to_string(line), "Function/Consent/Body" + std::to_string(line + 1),
                             {0, 290 - 56.0f * line}, {560, 48}, Theme::SMALL_SIZE);
    ThemeWidgets::MakeButton(main, "AcceptBtn", ButtonStyle::Green, {0, -20}, {440, 112}, "Function/Consent/Accept");
    ThemeWidgets::MakeButton(main, "DeclineBtn", ButtonStyle::Red, {0, -160}, {440, 100}, "Function/Consent/Decline");
    ThemeWidgets::MakeButton(main, "OptionsBtn", ButtonStyle::Blue, {0, -290}, {440, 100}, "Function/Consent/Options");
    // Both pages share the window's area, and ShowOptions leaves exactly one of them active.
    engine::Node* options = ThemeWidgets::MakeNode(window, "Options");
    ThemeWidgets::MakeText(options, "Kept", "Function/Consent/Kept", {0, 290}, {560, 48}, Theme::SMALL_SIZE);
    ThemeWidgets::MakeText(options, "Shown", "Function/Consent/Shown", {0, 234}, {560, 48}, Theme::SMALL_SIZE);
    SettingSwitches::MakeRow(options, "Statistics", "Function/Consent/Statistics", 120);
    ThemeWidgets::MakeText(options, "StatisticsHint", "Function/Consent/StatisticsHint", {0, 40}, {560, 44},
                           Theme::SMALL_SIZE);
    ThemeWidgets::MakeButton(options, "SaveBtn", ButtonStyle::Green, {0, -160}, {440, 112}, "Function/Consent/Save");
    ThemeWidgets::MakeButton(options, "BackBtn", ButtonStyle::Blue, {0, -290}, {440, 100}, "Function/Consent/Back");
    panel->AddComponent<ConsentPanel>();
    panel->SetActive(false);
    return panel;
  });
}

void ConsentPanel::Awake() {
  const engine::Node& root = GetNode();
  engine::Button* accept = ThemeWidgets::FindButton(root, "Window/Main/AcceptBtn");
  engine::Button* decline = ThemeWidgets::FindButton(root, "Window/Main/DeclineBtn");
  engine::Button* options = ThemeWidgets::FindButton(root, "Window/Main/OptionsBtn");
  engine::Button* statistics = ThemeWidgets::FindButton(root, "Window/Options/StatisticsRow/StatisticsBtn");
  engine::Button* save = ThemeWidgets::FindButton(root, "Window/Options/SaveBtn");
  engine::Button* back = ThemeWidgets::FindButton(root, "Window/Options/BackBtn");
  engine::Button* close = ThemeWidgets::FindButton(root, "Window/CloseBtn");
  // One missing button leaves all of them unbound, not just that one.
  if (accept == nullptr || decline == nullptr || options == nullptr || statistics == nullptr || save == nullptr ||
      back == nullptr || close == nullptr) {
    engine::LogError("ConsentPanel: the layout lacks its buttons");
    return;
  }
  ClickSound::Bind(accept, [this] { Answer(true); });
  ClickSound::Bind(decline, [this] { Answer(false); });
  ClickSound::Bind(options, [this] { ShowOptions(true); });
  // A tap changes the working copy alone. Starting from true, one tap and Save answer false, while
  // one tap, Back and Accept still answer true.
  ClickSound::Bind(statistics, [this] {
    _statistics = !_statistics;
    DrawStatistics();
  });
  ClickSound::Bind(save, [this] { Answer(_statistics); });
  ClickSound::Bind(back, [this] { ShowOptions(false); });
  ClickSound::Bind(close, [this] { CloseForm(); });
}

void ConsentPanel::ShowForm(const ConsentFormRequest& request, std::function<void(bool)> answered,
                            std::function<void()> closed) {
  _answered = std::move(answered);
  _closed = std::move(closed);
  _statistics = request.accepted;
  GetNode().Find("Window/CloseBtn")->SetActive(request.canClose);
  // The last showing may have ended on the options page, so the main page is restored before
  // opening.
  ShowOptions(false);
  DrawStatistics();
  Open();
  engine::Node* window = GetNode().Find("Window");
  RevealAnimations::Prepare(window);
  RevealAnimations::Pop(window, 1.05f, 0.2, 0.1);
}

void ConsentPanel::ShowOptions(bool show) {
  GetNode().Find("Window/Main")->SetActive(!show);
  GetNode().Find("Window/Options")->SetActive(show);
}

void ConsentPanel::DrawStatistics() {
  if (engine::Button* button = ThemeWidgets::FindButton(GetNode(), "Window/Options/StatisticsRow/StatisticsBtn"))
    SettingSwitches::Draw(button, SettingsPanel::TEXTURES, _statistics);
}

void ConsentPanel::Answer(bool accepted) {
  if (!IsOpen()) return;
  Hide();
  // Both members are emptied before the call, so the callback may show the form again without its
  // new callbacks being wiped afterwards. The explicit clear is needed because a moved-from
  // std::function has an unspecified value.
  std::function<void(bool)> answered = std::move(_answered);
  _answered = {};
  _closed = {};
  if (answered) answered(accepted);
}

void ConsentPanel::CloseForm() {
  if (!IsOpen()) return;
  Hide();
  // As in Answer, the callback runs last and from a local; the answer callback is dropped without
  // being called.
  std::function<void()> closed = std::move(_closed);
  _answered = {};
  _closed = {};
  if (closed) closed();
}

}  // namespace game
