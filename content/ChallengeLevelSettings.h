#pragma once
// The settings record "FunctionManagementSettings/ChallengeLevelSettings": from which campaign
// level the challenge tracks exist, and per track what makes it available.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ChallengeLevelType.h"

namespace game {

// What a track's availability counts.
enum class ChallengeLevelUnlockType : int {
  None = 0,       // always available
  Normal = 1,     // campaign levels passed (saved "Level" - 1)
  Hard = 2,       // hard levels completed
  SuperHard = 3,  // super-hard levels completed
};

enum class ChallengeLevelUnlockActionType : int {
  Completed = 0,  // the count must reach the condition
  Reach = 1,      // the count must reach the condition - 1: the player has reached that level
};

struct ChallengeLevelConfig {
  ChallengeLevelType type = ChallengeLevelType::None;
  std::string name;
  ChallengeLevelUnlockType unlockType = ChallengeLevelUnlockType::None;
  ChallengeLevelUnlockActionType unlockActionType = ChallengeLevelUnlockActionType::Completed;
  int unlockCondition = 1;

  ChallengeLevelType Type() const { return type; }
  const std::string& Name() const { return name; }
  ChallengeLevelUnlockType UnlockType() const { return unlockType; }
  ChallengeLevelUnlockActionType UnlockActionType() const { return unlockActionType; }
  int UnlockCondition() const { return unlockCondition; }

  // None (logged) for a record that is not a track's config.
  static std::optional<ChallengeLevelConfig> FromJson(const nlohmann::ordered_json& json);
};

struct ChallengeLevelSettings {
  static constexpr const char* PATH = "FunctionManagementSettings/ChallengeLevelSettings";

  int openCondition = 1;
  std::vector<ChallengeLevelConfig> challengeLevelConfigs;  // each type at most once

  // None (logged) when the record is not one; a config for a type already listed is skipped.
  static std::optional<ChallengeLevelSettings> FromJson(const nlohmann::ordered_json& json);
};

}  // namespace game
