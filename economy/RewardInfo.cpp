/*
 * Turns JSON records into prizes, with the check of the kind in a function that RewardConfig
 * shares.
 */
#include "economy/RewardInfo.h"

#include "economy/RecordFields.h"
#include "engine/Log.h"

namespace game {

std::optional<RewardType> RewardTypeFromJson(const nlohmann::ordered_json& record) {
  const auto value = RecordFields::Int32(record, "type");
  // The range is checked before the cast, which would turn 25 into a RewardType without a member.
  if (!value || *value < 0 || *value > kLastRewardType) return std::nullopt;
  return static_cast<RewardType>(*value);
}

std::optional<RewardInfo> RewardInfo::FromJson(const nlohmann::ordered_json& json) {
  const auto type = RewardTypeFromJson(json);
  const auto count = RecordFields::Int32(json, "rewardCount");
  if (type && count) return RewardInfo(*type, *count);
  engine::LogWarn("RewardInfo: not a prize: {}", json.dump());
  return std::nullopt;
}

}  // namespace game
