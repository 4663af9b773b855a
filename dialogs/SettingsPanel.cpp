/*
 * Builds the settings dialog as a prefab and runs it. RegisterPrefab gives the nodes the names
 * that Awake and Show later look up by path, so a rename has to be made on both sides. Awake
 * connects the buttons; Show opens the dialog, settles the row layout on its first call and
 * redraws the audio switches on later ones too. Show and Close report through the same callback.
 */
#include "dialogs/SettingsPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "powerups/FunctionDataManager.h"
#include "services/CmpManager.h"
#include "ui/ClickSound.h"
#include "ui/SettingSwitches.h"
#include "ui/ThemeWidgets.h"

namespace game {

const char* SettingsPanel::AppVersion() { return SHELFTRIO_VERSION; }

void SettingsPanel::RegisterPrefab(engine::Engine& engine) {
  engine.resources.RegisterPrefab(PREFAB, [](engine::Engine& e, engine::Node* parent) {
    engine::Node* panel = e.world.CreateNode("SettingsPanel", parent);
    ThemeWidgets::Backdrop(panel);
    engine::Node* window = ThemeWidgets::Window(panel, {0, 0}, {620, 860}, "Game/Settings/Title");
    ThemeWidgets::MakeCloseButton(window, {282, 400});
    SettingSwitches::MakeAudioRows(window, 230, 110);
    SettingSwitches::MakeRow(window, "Assist", ASSIST_LABEL, -100);
    engine::Node* language = SettingSwitches::MakeLabelRow(window, "Language", LANGUAGE_LABEL, -210);
    ThemeWidgets::MakeButton(language, "LanguageBtn", ButtonStyle::Blue, {130, 0}, {230, 72}, LANGUAGE_NAME);
    ThemeWidgets::MakeText(window, "AssistHint", "Game/Settings/AssistHint", {0, -260}, {540, 40}, Theme::SMALL_SIZE);
    ThemeWidgets::MakeButton(window, "PrivacyBtn", ButtonStyle::Blue, {0, -250}, {360, 84}, PRIVACY_LABEL);
    ThemeWidgets::MakeText(window, "VersionText", "", {0, -395}, {400, 36}, Theme::SMALL_SIZE);
    // The component goes on after the child nodes, which its Awake finds by name. The panel stays
    // inactive until Show opens it.
    panel->AddComponent<SettingsPanel>();
    panel->SetActive(false);
    return panel;
  });
}

void SettingsPanel::Awake() {
  engine::Node* window = GetNode().Find("Window");
  engine::Button* close = ThemeWidgets::FindButton(GetNode(), "Window/CloseBtn");
  // Without the window or its close button nothing gets bound. The version text, language and
  // privacy buttons are looked up one by one below, so a layout may leave them out.
  if (window == nullptr || close == nullptr) {
    engine::LogError("SettingsPanel: the layout lacks its buttons");
    return;
  }
  if (engine::Text* version = ThemeWidgets::FindText(*window, "VersionText"))
    version->SetTerm(VERSION_TERM, {AppVersion()});
  SettingSwitches::BindAudio(*window, TEXTURES);
  // The switch gets the getter and setter themselves, so the panel keeps no copy of the setting.
  SettingSwitches::BindToggle(ThemeWidgets::FindButton(*window, "AssistRow/AssistBtn"), TEXTURES,
                              &FunctionDataManager::GetAssistFunctions, &FunctionDataManager::SetAssistFunctions);
  ClickSound::Bind(close, [this] { Close(); });
  if (engine::Button* language = ThemeWidgets::FindButton(*window, "LanguageRow/LanguageBtn"))
    ClickSound::Bind(language, [this] { ChooseNextLanguage(); });
  if (engine::Button* privacy = ThemeWidgets::FindButton(*window, "PrivacyBtn"))
    ClickSound::Bind(privacy, [] { CmpManager::Instance()->ShowPrivacyOptionsForm(); });
}

// The languages take turns; the choice is saved and every open text redraws in it at once.
void SettingsPanel::ChooseNextLanguage() {
  // With three languages, index 2 gives (2 + 1) % 3 = 0, back to the first. A current language
  // that is not in the list also leads to index 0.
  engine::Engine& engine = GetEngine();
  const std::vector<std::string> languages = engine.localization.Languages();
  auto at = std::find(languages.begin(), languages.end(), engine.localization.Language());
  const size_t next = at == languages.end() ? 0 : (static_cast<size_t>(at - languages.begin()) + 1) % languages.size();
  engine.ChooseLanguage(languages[next]);
}

void SettingsPanel::Show(bool isShowMusic) {
  Open();
  if (_showCallback) _showCallback(true);
  // The layout is settled once, so the isShowMusic of the first call decides about the music row.
  // The row is switched before Stack runs, which therefore meets it in its final state.
  if (!_isInited) {
    _isInited = true;
    if (engine::Node* music = GetNode().Find("Window/MusicRow")) music->SetActive(isShowMusic);
    if (engine::Node* window = GetNode().Find("Window")) {
      SettingSwitches::Stack(*window, 230, 110, {"MusicRow", "SoundRow", "VibrationRow", "LanguageRow", "AssistRow"});
      // The assist row's hint stays right under it, the privacy button under the hint.
      engine::Node* row = window->Find("AssistRow");
      engine::Node* hint = window->Find("AssistHint");
      engine::Node* privacy = window->Find("PrivacyBtn");
      // Both offsets count from the node above: an assist row at y -210 puts the hint at -286 and
      // the button at -362. The hint has to move first.
      if (row != nullptr && hint != nullptr) hint->SetLocalPosition({0, row->LocalPosition().y - 76, 0});
      if (hint != nullptr && privacy != nullptr) privacy->SetLocalPosition({0, hint->LocalPosition().y - 76, 0});
    }
  }
  if (engine::Node* window = GetNode().Find("Window")) SettingSwitches::DrawAudio(*window, TEXTURES);
}

void SettingsPanel::Close() {
  // A second Close ends here, so the callback hears false once per opening.
  if (!IsOpen()) return;
  BasePanel::Close();
  if (_showCallback) _showCallback(false);
}

}  // namespace game
