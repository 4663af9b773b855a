/*
 * Builds a prize presentation by reading all four members first and accepting the record only if
 * none of them failed.
 */
#include "economy/RewardConfig.h"

#include "economy/RecordFields.h"
#include "economy/RewardInfo.h"
#include "engine/Log.h"

namespace game {

std::optional<RewardConfig> RewardConfig::FromJson(const nlohmann::ordered_json& json) {
  const auto type = RewardTypeFromJson(json);
  auto name = RecordFields::Text(json, "name");
  auto desc = RecordFields::Text(json, "desc");
  auto image = RecordFields::Text(json, "rewardImage");
  // Absent texts arrive empty and pass, so {"type": 1} alone makes a coin config.
  if (type && name && desc && image) return RewardConfig(*type, std::move(*name), std::move(*desc), std::move(*image));
  engine::LogWarn("RewardConfig: not a prize presentation: {}", json.dump());
  return std::nullopt;
}

}  // namespace game
