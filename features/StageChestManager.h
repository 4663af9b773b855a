#pragma once
// The stage chests' settings and reward pool, kept across scenes; made at app start by the
// module loader. Without the record the thresholds are 500 stars and every 5 levels, and there
// is no pool.
#include <optional>
#include <vector>

#include "economy/RewardInfo.h"
#include "engine/Singleton.h"
#include "features/StageChestConstants.h"
#include "features/StageChestSettings.h"

namespace game {

class StageChestManager : public engine::SceneSingleton<StageChestManager> {
 public:
  void Awake() override;
  bool IsLoaded() const { return _isLoaded; }
  int GetChestCondition(StageChestType type) const;
  int GetLevelChestConditionInterval() const;
  // Two different entries of the pool, drawn after a uniform shuffle that the pool keeps; none
  // without a record, an empty list for a pool of fewer than two.
  std::optional<std::vector<RewardInfo>> GetChestRewardListByRandom();
  // Replaces the settings (tests and tools).
  void SetSettings(std::optional<StageChestSettings> settings);

 private:
  std::optional<StageChestSettings> _settings;
  std::vector<StageChestReward> _rewards;
  bool _isLoaded = false;
};

}  // namespace game
