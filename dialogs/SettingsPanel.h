#pragma once
// The settings dialog of both scenes: the sound and vibration switches (the music switch only
// when asked), the "Hints and undo" switch of the extra board functions (AssistBtn), the app
// version, LanguageBtn (the next language, saved), PrivacyBtn (the consent form again) and CloseBtn.
// In a level it pauses play while it is open, as the pause dialog does.
#include <functional>

#include "ui/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

class SettingsPanel : public BasePanel {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/SettingsPanel";
  static constexpr const char* TEXTURES = "SettingsPanel";
  static constexpr const char* VERSION_TERM = "Game/Settings/Version";
  static constexpr const char* ASSIST_LABEL = "Game/Settings/Assist";
  static constexpr const char* LANGUAGE_LABEL = "Game/Settings/Language";
  // The name of the language shown, in itself: the language button's text.
  static constexpr const char* LANGUAGE_NAME = "Game/Settings/LanguageName";
  static constexpr const char* PRIVACY_LABEL = "Function/Settings/Privacy";
  static void RegisterPrefab(engine::Engine& engine);
  // The app's version string.
  static const char* AppVersion();

  void Awake() override;
  void Show(bool isShowMusic = false);
  // Hides and tells the show callback. Hide alone (a screen hiding every dialog) does not.
  void Close();
  // Told true when the dialog opens and false when it closes.
  void SetShowCallback(std::function<void(bool)> callback) { _showCallback = std::move(callback); }

 private:
  void ChooseNextLanguage();

  std::function<void(bool)> _showCallback;

  bool _isInited = false;
};

}  // namespace game
