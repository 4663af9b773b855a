#pragma once
// The settings dialog of both scenes: the sound and vibration switches (the music switch only
// when asked), the "Hints and undo" switch of the extra board functions (AssistBtn), the app
// version, PrivacyBtn (the consent form again) and CloseBtn.
#include "flow/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

class SettingsPanel : public BasePanel {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/SettingsPanel";
  static constexpr const char* TEXTURES = "SettingsPanel";
  static constexpr const char* VERSION_FORMAT = "v {0}";
  static constexpr const char* ASSIST_LABEL = "Hints and undo";
  static constexpr const char* PRIVACY_LABEL = "Function/Settings/Privacy";
  static void RegisterPrefab(engine::Engine& engine);
  // The app's version string.
  static const char* AppVersion();

  void Awake() override;
  void Show(bool isShowMusic = false);

 private:
  bool _isInited = false;
};

}  // namespace game
