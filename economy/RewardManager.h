#pragma once
// Presentation of prize kinds (icon, name, description) for the reward features. Kept across
// scenes; loads "FunctionManagementSettings/RewardSettings" once, when created (records do not
// change during a run). Without the record every lookup answers none.
#include <map>
#include <optional>

#include "economy/RewardSettings.h"
#include "engine/Singleton.h"

namespace game {

class RewardManager : public engine::SceneSingleton<RewardManager> {
 public:
  void Awake() override { LoadSettings(); }

  bool IsLoaded() const { return _isLoaded; }
  // Nullptr when the record is missing.
  const RewardSettings* GetSettings() const;
  // Nullptr when the kind has no config or the record is missing.
  const RewardConfig* GetRewardConfigByType(RewardType type) const;
  // The same for the features: nullptr too when the reward module is not loaded.
  static const RewardConfig* FindRewardConfig(RewardType type);

 private:
  void LoadSettings();

  bool _isLoaded = false;
  std::optional<RewardSettings> _rewardSettings;
  std::map<RewardType, const RewardConfig*> _rewardConfigsDict;
};

}  // namespace game
