#pragma once
// The pause dialog of the game scene: play stands still while it is open. The sound and
// vibration switches (the music switch only when asked), ContinueBtn and CloseBtn resume,
// HomeBtn and RestartBtn run the screen's callbacks (and close the dialog when asked to).
#include <functional>

#include "ui/BasePanel.h"

namespace engine {
class Engine;
}

namespace game {

class PausePanel : public BasePanel {
 public:
  static constexpr const char* PREFAB = "Prefabs/UI/Panel/PausePanel";
  static constexpr const char* TEXTURES = "PausePanel";
  static void RegisterPrefab(engine::Engine& engine);

  void Awake() override;
  void Show(bool isShowMusic = false, bool isHomeClosePanel = true, bool isRefreshClosePanel = true);
  // Hides and resumes play. Hide alone (a screen hiding every dialog) does not resume.
  void Close();
  void SetPauseCallback(std::function<void(bool)> callback) { _pauseCallback = std::move(callback); }
  void SetClickHomeCallback(Callback callback) { _clickHomeCallback = std::move(callback); }
  void SetClickRefreshCallback(Callback callback) { _clickRefreshCallback = std::move(callback); }

 private:
  std::function<void(bool)> _pauseCallback;
  Callback _clickHomeCallback;
  Callback _clickRefreshCallback;
  bool _isHomeClosePanel = true;
  bool _isRefreshClosePanel = true;
  bool _isInited = false;
};

}  // namespace game
