/*
 * Loads the prize presentations and answers lookups by kind through a map of pointers into the
 * loaded list. That list must stay unchanged and in place for as long as the map is used. The
 * static lookup turns an absent manager into nullptr, so its callers have one case to test.
 */
#include "economy/RewardManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace game {

void RewardManager::LoadSettings() {
  const auto json = GetEngine().resources.LoadJson(RewardSettings::PATH);
  // Leaving here keeps _isLoaded false and the map empty.
  if (!json || !(_rewardSettings = RewardSettings::FromJson(*json))) return;
  for (const RewardConfig& config : _rewardSettings->rewardConfigs)
    if (!_rewardConfigsDict.emplace(config.Type(), &config).second)
      engine::LogWarn("RewardManager: prize kind {} is listed twice in {}; the first entry is kept",
                      static_cast<int>(config.Type()), RewardSettings::PATH);
  _isLoaded = true;
}

const RewardSettings* RewardManager::GetSettings() const { return _rewardSettings ? &*_rewardSettings : nullptr; }

const RewardConfig* RewardManager::GetRewardConfigByType(RewardType type) const {
  const auto it = _rewardConfigsDict.find(type);
  return it == _rewardConfigsDict.end() ? nullptr : it->second;
}

const RewardConfig* RewardManager::FindRewardConfig(RewardType type) {
  const RewardManager* rewards = TryInstance();
  return rewards != nullptr ? rewards->GetRewardConfigByType(type) : nullptr;
}

}  // namespace game
