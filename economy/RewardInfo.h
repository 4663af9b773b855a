#pragma once
// One prize: a kind and an amount.
#include <optional>

#include <nlohmann/json.hpp>

#include "economy/RewardType.h"

namespace game {

class RewardInfo {
 public:
  RewardInfo(RewardType type, int rewardCount) : _type(type), _rewardCount(rewardCount) {}

  // Reads an authored {"type": int, "rewardCount": int}; none (logged) when it is not one.
  static std::optional<RewardInfo> FromJson(const nlohmann::ordered_json& json);

  RewardType Type() const { return _type; }
  int RewardCount() const { return _rewardCount; }
  // Used when a prize is multiplied.
  void SetRewardCount(int count) { _rewardCount = count; }

 private:
  RewardType _type;
  int _rewardCount;
};

// The prize kind in the record's "type" member; none when it names no kind.
std::optional<RewardType> RewardTypeFromJson(const nlohmann::ordered_json& record);

}  // namespace game
