/*
 * Builds the pause dialog and tells the game when to stop and resume. Show opens the panel and
 * calls the pause callback with true; Close hides it and calls the same callback with false, so
 * the two must stay paired. Continue and the close button go straight to Close, while Home and
 * Restart run their own callback first and then close only if the last Show asked for it.
 */
#include "dialogs/PausePanel.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "ui/ClickSound.h"
#include "ui/SettingSwitches.h"
#include "ui/ThemeWidgets.h"

namespace game {

void PausePanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("PausePanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {620, 760}, "Game/Pause/Title");
    ThemeWidgets::MakeCloseButton(window, {282, 350});
    // The start height 210 and step 110 are used again when Show stacks the rows; change them in
    // both places or the rows jump on the first Show.
    SettingSwitches::MakeAudioRows(window, 210, 110);
    ThemeWidgets::MakeButton(window, "ContinueBtn", ButtonStyle::Green, {0, -100}, {440, 112},
                             "Common/Button/Continue");
    ThemeWidgets::MakeButton(window, "HomeBtn", ButtonStyle::Orange, {-135, -240}, {250, 104}, "Common/Button/Home");
    ThemeWidgets::MakeButton(window, "RestartBtn", ButtonStyle::Blue, {135, -240}, {250, 104}, "Game/Hud/Restart");
    panel->AddComponent<PausePanel>();
    panel->SetActive(false);
    return panel;
  });
}

void PausePanel::Awake() {
  engine::Node* window = GetNode().Find("Window");
  engine::Button* resume = ThemeWidgets::FindButton(GetNode(), "Window/ContinueBtn");
  engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  engine::Button* home = ThemeWidgets::FindButton(GetNode(), "Window/HomeBtn");
  engine::Button* restart = ThemeWidgets::FindButton(GetNode(), "Window/RestartBtn");
  // One missing node leaves every button unbound, so a broken layout is logged rather than half
  // working.
  if (window == nullptr || resume == nullptr || close == nullptr || home == nullptr || restart == nullptr) {
    engine::LogError("PausePanel: the layout lacks its buttons");
    return;
  }
  SettingSwitches::BindAudio(*window, TEXTURES);
  ClickSound::Bind(resume, [this] { Close(); });
  ClickSound::Bind(close, [this] { Close(); });
  ClickSound::Bind(home, [this] {
    // The callback runs while the panel is still open and play is paused. If it hides the panel
    // itself, Close finds it shut and does not send the resume.
    if (_clickHomeCallback) _clickHomeCallback();
    if (_isHomeClosePanel) Close();
  });
  ClickSound::Bind(restart, [this] {
    if (_clickRefreshCallback) _clickRefreshCallback();
    if (_isRefreshClosePanel) Close();
  });
}

void PausePanel::Show(bool isShowMusic, bool isHomeClosePanel, bool isRefreshClosePanel) {
  Open();
  if (_pauseCallback) _pauseCallback(true);
  // Stored for the handlers bound in Awake, which read these flags at the press; each Show
  // replaces them.
  _isHomeClosePanel = isHomeClosePanel;
  _isRefreshClosePanel = isRefreshClosePanel;
  // The rows are arranged on the first Show only, so isShowMusic counts then and is ignored in
  // later calls.
  if (!_isInited) {
    _isInited = true;
    if (engine::Node* music = GetNode().Find("Window/MusicRow")) music->SetActive(isShowMusic);
    // Runs after the music row is switched on or off, since the stacking is meant to reflect which
    // rows are visible.
    if (engine::Node* window = GetNode().Find("Window"))
      SettingSwitches::Stack(*window, 210, 110, {"MusicRow", "SoundRow", "VibrationRow"});
  }
  // Redrawn on each Show, because the audio settings may have changed elsewhere since the last
  // one.
  if (engine::Node* window = GetNode().Find("Window")) SettingSwitches::DrawAudio(*window, TEXTURES);
}

void PausePanel::Close() {
  // A second Close does nothing, so one pause is answered by at most one resume.
  if (!IsOpen()) return;
  BasePanel::Close();
  if (_pauseCallback) _pauseCallback(false);
}

}  // namespace game
