/*
 * Builds a function description from authored JSON, accepting it only when all six fields can be
 * read and the type has a name; otherwise the whole entry is logged and dropped.
 */
#include "powerups/FunctionConfig.h"

#include "economy/RecordFields.h"
#include "engine/Log.h"

namespace game {

std::optional<FunctionConfig> FunctionConfig::FromJson(const nlohmann::ordered_json& json) {
  const auto type = RecordFields::Int32(json, "type");
  // The check on type comes first, so the optional is dereferenced only when it holds a number.
  const bool known = type && FunctionTypeName(static_cast<FunctionType>(*type)).has_value();
  auto name = RecordFields::Text(json, "name");
  auto desc = RecordFields::Text(json, "desc");
  const auto cost = RecordFields::Int32(json, "cost");
  auto image = RecordFields::Text(json, "image");
  auto useImage = RecordFields::Text(json, "useFunctionImage");
  // The texts are moved only once every check has passed.
  if (known && name && desc && cost && image && useImage)
    return FunctionConfig(static_cast<FunctionType>(*type), std::move(*name), std::move(*desc), *cost,
                          std::move(*image), std::move(*useImage));
  engine::LogWarn("FunctionConfig: not a function description: {}", json.dump());
  return std::nullopt;
}

}  // namespace game
