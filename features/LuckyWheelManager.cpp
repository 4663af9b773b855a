/*
 * Loads the settings and then runs the daily refill, which does not use them, so a missing or
 * damaged record still refills.
 */
#include "features/LuckyWheelManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "features/LuckyWheelConstants.h"
#include "features/LuckyWheelHelper.h"

namespace game {

void LuckyWheelManager::Awake() {
  if (const auto json = GetEngine().resources.LoadJson(LuckyWheelConstants::SETTINGS_PATH)) {
    try {
      _settings = json->get<LuckyWheelSettings>();
      // Reached only when the conversion succeeded; otherwise the default settings stay.
      _isLoaded = true;
    } catch (const nlohmann::ordered_json::exception& e) {
      engine::LogWarn("LuckyWheelManager: '{}' is not a settings record ({})", LuckyWheelConstants::SETTINGS_PATH,
                      e.what());
    }
  }
  LuckyWheelHelper::CheckDailyRefill();
}

}  // namespace game
