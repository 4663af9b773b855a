/*
 * Builds the settings from the record's list; an empty list is accepted, a missing one is not.
 */
#include "economy/RewardSettings.h"

#include "economy/RecordFields.h"

namespace game {

std::optional<RewardSettings> RewardSettings::FromJson(const nlohmann::ordered_json& json) {
  auto configs = RecordFields::List<RewardConfig>(json, "rewardConfigs");
  if (!configs) return std::nullopt;
  return RewardSettings{std::move(*configs)};
}

}  // namespace game
