/*
 * Turns authored JSON into booster descriptions. BoosterSettings::FromJson reads the list, and
 * BoosterConfig::FromJson builds one description only after all seven fields have been read and
 * checked, so a partly filled config is never returned.
 */
#include "powerups/BoosterConfig.h"

#include "economy/RecordFields.h"
#include "engine/Log.h"
#include "powerups/BoosterConstants.h"

namespace game {

std::optional<BoosterConfig> BoosterConfig::FromJson(const nlohmann::ordered_json& json) {
  const auto type = RecordFields::Int32(json, "type");
  const auto unlockLevel = RecordFields::Int32(json, "unlockLevel");
  const auto cost = RecordFields::Int32(json, "cost");
  auto name = RecordFields::Text(json, "name");
  auto desc = RecordFields::Text(json, "desc");
  auto image = RecordFields::Text(json, "image");
  auto useImage = RecordFields::Text(json, "useBoosterImage");
  // The test for a missing type comes first because the next operand dereferences it. TypeName has
  // no name for BoosterType::None or unknown numbers, so such entries are refused even when their
  // other fields are complete.
  if (!type || !BoosterConstants::TypeName(static_cast<BoosterType>(*type)) || !unlockLevel || !cost || !name ||
      !desc || !image || !useImage) {
    engine::LogWarn("BoosterConfig: not a booster description: {}", json.dump());
    return std::nullopt;
  }
  BoosterConfig config;
  config._type = static_cast<BoosterType>(*type);
  // The texts are moved out of their optionals, which are not read again.
  config._name = std::move(*name);
  config._desc = std::move(*desc);
  config._unlockLevel = *unlockLevel;
  config._cost = *cost;
  config._image = std::move(*image);
  config._useBoosterImage = std::move(*useImage);
  return config;
}

std::optional<BoosterSettings> BoosterSettings::FromJson(const nlohmann::ordered_json& json) {
  auto configs = RecordFields::List<BoosterConfig>(json, "boosterConfigs");
  if (!configs) return std::nullopt;
  return BoosterSettings{std::move(*configs)};
}

}  // namespace game
