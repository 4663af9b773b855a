/*
 * Loads the rating dialogs' record; absent, non-object and unconvertible JSON all end as nullopt.
 */
#include "services/AppRateSettings.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

std::optional<AppRateSettings> AppRateSettings::Load() {
  const auto json = engine::Engine::Current().resources.LoadJson(PATH);
  if (json && json->is_object()) {
    try {
      return json->get<AppRateSettings>();
    } catch (const nlohmann::ordered_json::exception& e) {
      engine::LogWarn("AppRateSettings: '{}' is not a settings record ({})", PATH, e.what());
    }
  }
  // A record that failed to convert gets this line after its own warning.
  engine::LogError("{}", MISSING);
  return std::nullopt;
}

}  // namespace game
