/*
 * Turns the settings JSON into checked records and rejects a wrong value instead of repairing it.
 * Member checks one integer, ChallengeLevelConfig::FromJson combines the fields of one track, and
 * ChallengeLevelSettings::FromJson gathers the tracks. Each reports failure as an empty optional,
 * and both FromJson functions need all their parts to succeed.
 */
#include "content/ChallengeLevelSettings.h"

#include <algorithm>

#include "economy/RecordFields.h"
#include "engine/Log.h"

namespace game {
namespace {

// An optional integer member within [low, high]; the fallback when absent, none when wrong.
std::optional<int> Member(const nlohmann::ordered_json& json, const char* name, int fallback, int low, int high) {
  if (!json.contains(name)) return fallback;
  const auto value = RecordFields::Int32(json, name);
  // Both bounds are inclusive: an unlockCondition of 0 is accepted, while -1 makes Member return
  // none and so rejects the whole config.
  if (!value || *value < low || *value > high) return std::nullopt;
  return *value;
}

}  // namespace

std::optional<ChallengeLevelConfig> ChallengeLevelConfig::FromJson(const nlohmann::ordered_json& json) {
  if (json.is_object()) {
    const auto type = Member(json, "type", -1, 1, 2);
    auto name = RecordFields::Text(json, "name");
    const auto unlockType = Member(json, "unlockType", 0, 0, 3);
    const auto action = Member(json, "unlockActionType", 0, 0, 1);
    const auto condition = Member(json, "unlockCondition", 1, 0, 1 << 30);
    if (type && name && unlockType && action && condition)
      return ChallengeLevelConfig{static_cast<ChallengeLevelType>(*type), std::move(*name),
                                  static_cast<ChallengeLevelUnlockType>(*unlockType),
                                  static_cast<ChallengeLevelUnlockActionType>(*action), *condition};
  }
  engine::LogWarn("ChallengeLevelConfig: not a challenge track: {}", json.dump());
  return std::nullopt;
}

std::optional<ChallengeLevelSettings> ChallengeLevelSettings::FromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) return std::nullopt;
  const auto openCondition = Member(json, "openCondition", 1, 0, 1 << 30);
  auto configs = RecordFields::List<ChallengeLevelConfig>(json, "challengeLevelConfigs");
  // Either part failing drops the whole record, which leaves ChallengeLevelManager without
  // settings and the feature closed.
  if (!openCondition || !configs) {
    engine::LogWarn("ChallengeLevelSettings: not a challenge settings record: {}", json.dump());
    return std::nullopt;
  }
  ChallengeLevelSettings settings{*openCondition, {}};
  for (ChallengeLevelConfig& config : *configs) {
    // Compares with the entries already kept, so the first of a type wins and file order is
    // preserved. The move into the list must stay after this check and the log line, as both read
    // config.
    const auto same = [&](const ChallengeLevelConfig& c) { return c.type == config.type; };
    if (std::any_of(settings.challengeLevelConfigs.begin(), settings.challengeLevelConfigs.end(), same)) {
      engine::LogWarn("ChallengeLevelSettings: track {} is listed twice; the first entry is kept",
                      static_cast<int>(config.type));
      continue;
    }
    settings.challengeLevelConfigs.push_back(std::move(config));
  }
  return settings;
}

}  // namespace game
