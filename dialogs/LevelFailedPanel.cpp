/*
 * Builds the tree of the level-failed screen as a prefab and plays its entrance. Awake binds the
 * two buttons; each Show writes the reason and the losses, opens the panel and starts the Reveal
 * coroutine, which pops the parts in one after another. Hide ends that coroutine and the
 * animations before the base closes the panel, and both buttons go through it.
 */
#include "dialogs/LevelFailedPanel.h"

#include "dialogs/FailLoseItemBar.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/ClickSound.h"
#include "ui/RevealAnimations.h"
#include "ui/ThemeWidgets.h"

namespace game {
namespace {
// Reveal picks these by index: 0 is the title, 1 the content, 2 restart, 3 close. A change of
// order here has to be matched there.
constexpr const char* kParts[] = {"Window/Title", "Window/Content", "Window/RestartBtn", "Window/CloseBtn"};
}  // namespace

void LevelFailedPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("LevelFailedPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {620, 620}, "Game/LevelFailed/Title");
    ThemeWidgets::MakeCloseButton(window, {282, 280});
    // Why the level was lost, on a strip of its own under the title, before what it cost.
    engine::Node* reason = ThemeWidgets::MakeNode(window, "Reason", {0, 178});
    ThemeWidgets::MakeBox(reason, "Bg", {}, {580, 72}, Theme::WELL_FILL, 30);
    ThemeWidgets::MakeText(reason, "ReasonText", "", {}, {568, 60}, Theme::SMALL_SIZE, Theme::TEXT_DARK, true);
    engine::Node* content = ThemeWidgets::MakeNode(window, "Content", {0, 10});
    ThemeWidgets::MakeText(content, "LoseText", "Game/LevelFailed/LoseText", {0, 104}, {540, 50}, Theme::BODY_SIZE);
    FailLoseItemBar::Create(content, 0);
    ThemeWidgets::MakeButton(window, "RestartBtn", ButtonStyle::Green, {0, -180}, {400, 112},
                             "Game/LevelFailed/TryAgain");
    panel->AddComponent<LevelFailedPanel>();
    panel->SetActive(false);
    return panel;
  });
}

void LevelFailedPanel::Awake() {
  engine::Button* restart = ThemeWidgets::FindButton(GetNode(), "Window/RestartBtn");
  engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  if (restart == nullptr || close == nullptr) {
    engine::LogError("LevelFailedPanel: the layout lacks its buttons");
    return;
  }
  // The restart callback runs while the panel is still open; the close callback runs only after
  // Hide.
  ClickSound::Bind(restart, [this] {
    if (_restartCallback) _restartCallback();
    Hide();
  });
  ClickSound::Bind(close, [this] {
    Hide();
    if (_closeCallback) _closeCallback();
  });
}

const char* LevelFailedPanel::ReasonTerm(LevelFailReason reason) {
  switch (reason) {
    case LevelFailReason::TimeUp: return "Game/LevelFailed/Reason/TimeUp";
    case LevelFailReason::OutOfSpace: return "Game/LevelFailed/Reason/OutOfSpace";
    case LevelFailReason::None: break;
  }
  return nullptr;
}

// Without the loss bar this returns before Open, so the panel is not opened half filled.
void LevelFailedPanel::Show(const std::vector<FailLoseItemInfo>& loseItems, LevelFailReason reason) {
  engine::Node* bar = GetNode().Find("Window/Content/FailLoseItemBar");
  if (bar == nullptr) return;
  if (engine::Text* why = ThemeWidgets::FindText(GetNode(), "Window/Reason/ReasonText")) {
    const char* term = ReasonTerm(reason);
    // LevelFailReason::None has no term. The text's parent is switched off, not just the text, so
    // the box behind it goes too.
    why->GetNode().Parent()->SetActive(term != nullptr);
    if (term != nullptr) why->SetTerm(term);
  }
  bar->GetComponent<FailLoseItemBar>()->ShowWithOneLifeRule(loseItems);
  Open();
  // A Show during a running reveal would otherwise leave two coroutines popping the same nodes.
  StopAllRoutines();
  StartRoutine(Reveal());
}

// Hides nothing by itself but readies all four parts first, then starts their pops without
// awaiting them: the title at 0 s, the content at 0.4 s, restart at 0.6 s and close at 0.9 s.
engine::Routine LevelFailedPanel::Reveal() {
  engine::Node& node = GetNode();
  for (const char* part : kParts) RevealAnimations::Prepare(node.Find(part));
  engine::Node* title = node.Find(kParts[0]);
  engine::Node* content = node.Find(kParts[1]);
  engine::Node* restart = node.Find(kParts[2]);
  engine::Node* close = node.Find(kParts[3]);
  RevealAnimations::Pop(title, POP_PEAK, POP_GROW, TITLE_SETTLE);
  co_await engine::Wait(CONTENT_AFTER);
  RevealAnimations::Pop(content, POP_PEAK, POP_GROW, POP_SETTLE);
  co_await engine::Wait(RESTART_AFTER);
  RevealAnimations::Pop(restart, POP_PEAK, POP_GROW, POP_SETTLE);
  co_await engine::Wait(CLOSE_AFTER);
  RevealAnimations::Pop(close, POP_PEAK, POP_GROW, POP_SETTLE);
}

// The coroutine is stopped before the animations, so it cannot start another pop once they are
// halted.
void LevelFailedPanel::Hide() {
  StopAllRoutines();
  for (const char* part : kParts) RevealAnimations::Stop(GetNode().Find(part));
  BasePanel::Hide();
}

}  // namespace game
