/*
 * Loads the chest settings once and answers from them what a chest costs and what it contains.
 * Awake reads the record and passes the result, or nothing, to SetSettings, which replaces the
 * settings and the reward pool together. Level thresholds also depend on the saved level of the
 * last opening, so they change as chests are claimed.
 */
#include "features/StageChestManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "features/StageChestDataManager.h"

namespace game {

void StageChestManager::Awake() {
  std::optional<StageChestSettings> settings;
  if (const auto json = GetEngine().resources.LoadJson(StageChestConstants::SETTINGS_PATH)) {
    try {
      settings = json->get<StageChestSettings>();
    } catch (const nlohmann::ordered_json::exception& e) {
      engine::LogWarn("StageChestManager: '{}' is not a settings record ({})", StageChestConstants::SETTINGS_PATH,
                      e.what());
    }
  }
  // Reached for a missing, malformed or valid record alike; in the first two cases it stores no
  // settings and the built-in thresholds apply.
  SetSettings(std::move(settings));
}

void StageChestManager::SetSettings(std::optional<StageChestSettings> settings) {
  _settings = std::move(settings);
  // The pool is a separate copy, so shuffling it leaves the order in _settings alone.
  _rewards = _settings ? _settings->rewards : std::vector<StageChestReward>{};
  _isLoaded = _settings.has_value();
}

int StageChestManager::GetLevelChestConditionInterval() const {
  const int interval =
      _settings ? _settings->levelChestConditionInterval : StageChestConstants::LEVEL_CHEST_CONDITION_INTERVAL;
  // A zero or negative interval is replaced, since GetChestCondition divides by this result.
  return interval > 0 ? interval : StageChestConstants::LEVEL_CHEST_CONDITION_INTERVAL;
}

int StageChestManager::GetChestCondition(StageChestType type) const {
  if (type == StageChestType::Star)
    return _settings && _settings->starChestCondition > 0 ? _settings->starChestCondition
                                                          : StageChestConstants::STAR_CHEST_CONDITION;
  // With an interval of 5, a last opening at 0 gives 5 and one at 5 gives 10. The 64-bit type
  // holds the step from 2147483645 to 2147483650, which an int could not.
  const int64_t interval = GetLevelChestConditionInterval();
  const int64_t last = StageChestDataManager::GetLevelChestLastGetLevel();
  const int64_t threshold =
      last <= interval || last % interval == 0 ? (last / interval + 1) * interval : (last / interval) * interval;
  // A saved level near the top of the range would step past it: the chest then stays shut.
  return static_cast<int>(std::min<int64_t>(threshold, std::numeric_limits<int>::max()));
}

std::optional<std::vector<RewardInfo>> StageChestManager::GetChestRewardListByRandom() {
  if (!_settings) return std::nullopt;
  std::vector<RewardInfo> chest;
  if (_rewards.size() < static_cast<size_t>(StageChestConstants::REWARDS_PER_CHEST)) return chest;
  // The draw takes the first entries after the shuffle, so one pool position is never drawn twice,
  // though two positions may list the same reward type.
  GetEngine().random.Shuffle(_rewards);
  for (int k = 0; k < StageChestConstants::REWARDS_PER_CHEST; ++k)
    chest.emplace_back(_rewards[static_cast<size_t>(k)].type, _rewards[static_cast<size_t>(k)].rewardCount);
  return chest;
}

}  // namespace game
