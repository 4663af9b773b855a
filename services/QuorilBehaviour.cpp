#include "services/QuorilBehaviour.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/AnalyticsService.h"
#include "services/CmpManager.h"
#include "services/QuorilAds.h"
#include "services/QuorilAnalytics.h"
#include "services/QuorilLogger.h"
#include "services/QuorilSauce.h"

namespace game {

void QuorilBehaviour::Awake() {
  if (GetNode().Parent() != nullptr) engine::LogError("{}", NOT_AT_ROOT);
  const auto json = GetEngine().resources.LoadJson(QuorilSettings::PATH);
  try {
    if (json) _settings = json->get<QuorilSettings>();
  } catch (const nlohmann::ordered_json::exception& e) {
    // A record of the wrong shape leaves _settings empty, so from here on it is treated like a
    // missing file.
    engine::LogError("QuorilBehaviour: '{}' is not a settings record ({})", QuorilSettings::PATH, e.what());
  }
  if (!_settings) engine::LogError("{}", MISSING_SETTINGS);
  if (GetEngine().world.FindSingleton<QuorilBehaviour>() != this) {
    // The flag makes Start do nothing if it is still called on this object before the node is
    // gone.
    _isSecondInstance = true;
    engine::LogInfo("{}", ALREADY_INITIALIZED);
    GetEngine().world.Destroy(&GetNode());
    return;
  }
  // Tested after the duplicate check, so that a second object removes itself even when it has no
  // settings.
  if (!_settings) return;
  GetEngine().app.SetTargetFrameRate(TARGET_FRAME_RATE);
  QuorilLogger::Info(LOG_TAG,
                     fmt::format("Initializing QuorilSauce v{} on {}", QuorilSauce::VERSION, GetNode().Name()));
  StartFacebook();
  StartGameAnalytics();
}

void QuorilBehaviour::StartFacebook() {
  FacebookSettings settings;
  if (const auto json = GetEngine().resources.LoadJson(FacebookSettings::PATH); json && json->is_object())
    settings = json->get<FacebookSettings>();
  if (settings.AppId.empty()) {
    engine::LogError("{}", APP_ID_EMPTY);
    return;
  }
  // PRODUCT_NAME is "Shelf Trio", so an AppId of "0" is refused here.
  if (settings.AppId == "0" && std::string_view(PRODUCT_NAME) != "QuorilSauce") {
    engine::LogError("{}", APP_ID_UNCHANGED);
    return;
  }
  engine::LogInfo("Initializing Facebook...");
  if (_isFacebookInited) return;
  // The local channel has nothing to connect to: it is ready once its id is set.
  engine::LogInfo("Facebook：初始化");
  _isFacebookInited = true;
  engine::LogInfo("Facebook：初始化完成");
}

void QuorilBehaviour::StartGameAnalytics() {
  engine::World& world = GetEngine().world;
  // Looked for before this method adds its own component. On a match _gameAnalytics stays null,
  // which leaves the design, progression and ad channels off.
  if (world.FindObjectOfType<GameAnalytics>() != nullptr) {
    engine::LogError("{}", GAME_ANALYTICS_ADDED_MANUALLY);
    return;
  }
  engine::Node* node = world.CreateNode(GameAnalytics::NODE_NAME);
  world.MakePersistent(node);
  node->SetActive(false);
  _gameAnalytics = node->AddComponent<GameAnalytics>();
  engine::LogInfo("检查GameAnalytics Android配置");
  const std::string& gameKey = _settings->GameAnalyticsAndroidGameKey;
  const std::string& secretKey = _settings->GameAnalyticsAndroidSecretKey;
  if (gameKey.empty() != secretKey.empty()) {
    engine::LogError("{}", HALF_GAME_ANALYTICS_KEYS);
    return;
  }
  if (gameKey.empty()) return;  // no keys: the channel stays off
  _gameAnalytics->SetAndroidPlatform(gameKey, secretKey, SHELFTRIO_VERSION);
  node->SetActive(true);
  _gameAnalytics->Initialize();
}

void QuorilBehaviour::StartFireBase() {
  // The event channel writes to the data folder; without one (a replay's in-memory run) it is
  // not available and its events stay queued.
  _isFireBaseAvailable = !GetEngine().DataDir().empty();
  engine::LogInfo("FireBase SDK is initialized, task.Result : {}",
                  _isFireBaseAvailable ? "Available" : "UnavailableOther");
  if (!_isFireBaseAvailable) engine::LogInfo("Could not resolve all Firebase dependencies: {}", "UnavailableOther");
  engine::LogInfo("InitFireBase Finish");
  _isFireBaseInited = true;
  QuorilAnalytics::LaunchGame();
  if (_isFireBaseAvailable) QuorilAnalytics::CheckAndReportFirebaseEventData();
}

void QuorilBehaviour::Start() {
  // Besides preventing a second run, this protects the reads through _settings below.
  if (_isSecondInstance || _isInitialized || !_settings) return;
  StartFireBase();
  QuorilAds::Instance()->Init(_settings->androidAdmobsAdUnits, _settings->IsDebug);
  CmpManager::Instance();  // the consent check runs beside the ad start-up, which does not wait for it
  _isInitialized = true;
}

void QuorilBehaviour::OnApplicationFocus(bool hasFocus) {
  engine::LogInfo("OnApplicationFocus ：{}", hasFocus ? "True" : "False");
}

void QuorilBehaviour::OnApplicationPause(bool paused) {
  engine::LogInfo("OnApplicationPause ：{}", paused ? "True" : "False");
  if (!paused) ApplyDesignResolution();
}

// Compares the ratios by cross-multiplying. For 1080 x 2340, 1080 * 1280 is less than 2340 * 720,
// so the width stays 720 and the height becomes 2340 * 720 / 1080 = 1560. For 1536 x 2048 the
// height stays 1280 and the width becomes 1536 * 1280 / 2048 = 960.
QuorilBehaviour::Size QuorilBehaviour::DesignResolutionFor(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return {DESIGN_WIDTH, DESIGN_HEIGHT};
  // Whole numbers throughout, so no rounding of the ratio can move a size down by a pixel.
  const int64_t w = screenWidth, h = screenHeight;
  if (w * DESIGN_HEIGHT > h * DESIGN_WIDTH) return {static_cast<int>(w * DESIGN_HEIGHT / h), DESIGN_HEIGHT};
  if (w * DESIGN_HEIGHT < h * DESIGN_WIDTH) return {DESIGN_WIDTH, static_cast<int>(h * DESIGN_WIDTH / w)};
  return {DESIGN_WIDTH, DESIGN_HEIGHT};
}

void QuorilBehaviour::ApplyDesignResolution() {
  engine::Engine& engine = GetEngine();
  if (_scaleWidth <= 0 || _scaleHeight <= 0) {
    const Size design = DesignResolutionFor(engine.screen.width, engine.screen.height);
    // A screen no wider than the design size stores nothing, so the method returns below and the
    // resolution is left alone.
    if (design.width < engine.screen.width) {
      _scaleWidth = design.width;
      _scaleHeight = design.height;
    }
  }
  if (_scaleWidth <= 0 || _scaleHeight <= 0) return;
  // Asking for the size the app already has may be ignored after a resume, so each resume moves
  // the width by one pixel, back and forth.
  _scaleWidth += _scaleWidth % 2 != 0 ? -1 : 1;
  // On a 1080 x 2340 screen the first resume asks for 721 x 1560, the second for 720 x 1560, the
  // third for 721 again.
  engine.SetResolution(_scaleWidth, _scaleHeight, true);
}

}  // namespace game
