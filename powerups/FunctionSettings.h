#pragma once
// The settings record "FunctionManagementSettings/FunctionSettings": one description per kind.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "powerups/FunctionConfig.h"

namespace game {

struct FunctionSettings {
  static constexpr const char* PATH = "FunctionManagementSettings/FunctionSettings";

  // Reads {"functionConfigs": [...]}; entries that are not configs are logged and skipped. None
  // when the record has no such array.
  static std::optional<FunctionSettings> FromJson(const nlohmann::ordered_json& json);

  std::vector<FunctionConfig> functionConfigs;
};

}  // namespace game
