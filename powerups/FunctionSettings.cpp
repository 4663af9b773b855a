/*
 * Builds the settings from a JSON record by moving the parsed configs in, or returns none without
 * a list.
 */
#include "powerups/FunctionSettings.h"

#include "economy/RecordFields.h"

namespace game {

std::optional<FunctionSettings> FunctionSettings::FromJson(const nlohmann::ordered_json& json) {
  auto configs = RecordFields::List<FunctionConfig>(json, "functionConfigs");
  if (!configs) return std::nullopt;
  return FunctionSettings{std::move(*configs)};
}

}  // namespace game
