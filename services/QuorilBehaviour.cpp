#include "services/QuorilBehaviour.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/CmpManager.h"
#include "services/QuorilAds.h"
#include "services/QuorilAnalytics.h"
#include "services/QuorilSauce.h"

namespace game {

void QuorilBehaviour::Awake() {
  const auto json = GetEngine().resources.LoadJson(QuorilSettings::PATH);
  try {
    if (json) _settings = json->get<QuorilSettings>();
  } catch (const nlohmann::ordered_json::exception& e) {
    engine::LogError("QuorilBehaviour: '{}' is not a settings record ({})", QuorilSettings::PATH, e.what());
  }
  if (!_settings) {
    engine::LogError("{}", MISSING_SETTINGS);
    return;
  }
  engine::LogInfo("Initializing QuorilSauce v{} on {}", QuorilSauce::VERSION, GetNode().Name());
}

void QuorilBehaviour::Start() {
  if (_isInitialized || !_settings) return;
  CmpManager::Instance();  // the consent check runs beside the ad start-up
  QuorilAnalytics::LaunchGame();
  QuorilAds::Instance()->Init(_settings->androidAdmobsAdUnits, _settings->IsDebug);
  _isInitialized = true;
}

}  // namespace game
