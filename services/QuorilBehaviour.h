#pragma once
// The start-up object of the service layer: made with the first scene at the root, it lives for
// the whole run. On waking it loads the service settings and starts the app-event channel, then
// the design-event channel (each needs its keys); on its first frame it starts the event channel
// (whose completion runs the launch bookkeeping and then sends the queued events), the ads, and
// the consent check beside them. Set-up faults are logged as errors with fixed messages and leave
// the channel off; the game runs on. A second start-up object says so and removes itself. Each
// change of the app's focus and pause is logged; on resuming, the app draws at its design
// resolution (worked out once from the screen, when the screen has more pixels than it needs).
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "services/GameAnalytics.h"
#include "services/QuorilSettings.h"

namespace game {

// The app-event channel's own settings record ("FacebookSettings").
struct FacebookSettings {
  static constexpr const char* PATH = "FacebookSettings";
  std::string AppId;
};
GAME_JSON_RECORD_WITH_DEFAULT(FacebookSettings, AppId)

class QuorilBehaviour : public engine::SceneSingleton<QuorilBehaviour> {
 public:
  static constexpr const char* PRODUCT_NAME = "Shelf Trio";
  static constexpr const char* NOT_AT_ROOT = "QuorilBehaviour prefab HAS to be at the ROOT level!";
  static constexpr const char* MISSING_SETTINGS =
      "Can't find QuorilSauce settings file. Please check you have created the file using Assets/Create/QuorilSauce/"
      "Settings File";
  static constexpr const char* APP_ID_EMPTY =
      "FacebookSettings AppId is empty. Please fill it in menu Facebook > Edit Settings > AppId";
  static constexpr const char* APP_ID_UNCHANGED =
      "FacebookSettings AppId has not been changed. Please change it in menu Facebook > Edit Settings > AppId";
  static constexpr const char* GAME_ANALYTICS_ADDED_MANUALLY =
      "Looks like GameAnalytics has been added manually to the scene. please remove your GameAnalytics object and let "
      "QuorilSauce handle it.";
  static constexpr const char* HALF_GAME_ANALYTICS_KEYS =
      "QuorilSauce Settings needs both Android game and secret keys! Go to Resources/QuorilSettings and set them, "
      "or leave those fields empty to disable Android analytics.";

  static constexpr const char* ALREADY_INITIALIZED =
      "QuorilSauce is already initialized! Please avoid creating multiple instance of QuorilSauce. This object will "
      "be destroyed...";
  static constexpr const char* LOG_TAG = "QuorilSauceBehaviour";
  static constexpr int TARGET_FRAME_RATE = 60;
  // The design resolution is 720 x 1280 units, widened or heightened to the screen's shape.
  static constexpr int DESIGN_WIDTH = 720;
  static constexpr int DESIGN_HEIGHT = 1280;

  struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
  };
  // The design resolution for a screen of this size: the design's short side kept, the other
  // following the screen's ratio (rounded down).
  static Size DesignResolutionFor(int screenWidth, int screenHeight);

  bool WakesAsSecondInstance() const override { return true; }
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

  const std::optional<QuorilSettings>& Settings() const { return _settings; }
  bool IsDebugMode() const { return _settings && _settings->IsDebug; }
  bool IsInitialized() const { return _isInitialized; }
  bool IsFacebookInitialized() const { return _isFacebookInited; }
  bool IsGameAnalyticsOn() const { return _gameAnalytics && _gameAnalytics->IsOn(); }
  bool IsFireBaseInited() const { return _isFireBaseInited; }
  bool IsFireBaseAvailable() const { return _isFireBaseAvailable; }
  // The stored design resolution; 0 until worked out.
  int ScaleWidth() const { return _scaleWidth; }
  int ScaleHeight() const { return _scaleHeight; }

 private:
  void StartFacebook();
  void StartGameAnalytics();
  void StartFireBase();
  void ApplyDesignResolution();

  std::optional<QuorilSettings> _settings;
  bool _isInitialized = false;
  bool _isFacebookInited = false;
  engine::Ref<GameAnalytics> _gameAnalytics;
  bool _isFireBaseInited = false;
  bool _isFireBaseAvailable = false;
  bool _isSecondInstance = false;
  int _scaleWidth = 0;
  int _scaleHeight = 0;
};

}  // namespace game
