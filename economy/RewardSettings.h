#pragma once
// The settings record "FunctionManagementSettings/RewardSettings": one presentation per prize kind.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/RewardConfig.h"

namespace game {

struct RewardSettings {
  static constexpr const char* PATH = "FunctionManagementSettings/RewardSettings";

  // Reads {"rewardConfigs": [...]}; entries that are not configs are logged and skipped. None
  // when the record has no such array.
  static std::optional<RewardSettings> FromJson(const nlohmann::ordered_json& json);

  std::vector<RewardConfig> rewardConfigs;
};

}  // namespace game
