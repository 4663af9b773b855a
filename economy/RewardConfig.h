#pragma once
// How one prize kind is presented: name, description and picture (a resource path; empty or
// missing pictures simply show nothing).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/RewardType.h"

namespace game {

class RewardConfig {
 public:
  RewardConfig(RewardType type, std::string name, std::string desc, std::string rewardImage)
      : _type(type), _name(std::move(name)), _desc(std::move(desc)), _rewardImage(std::move(rewardImage)) {}

  // Reads an authored {"type", "name", "desc", "rewardImage"}; none (logged) when it is not one.
  static std::optional<RewardConfig> FromJson(const nlohmann::ordered_json& json);

  RewardType Type() const { return _type; }
  const std::string& Name() const { return _name; }
  const std::string& Desc() const { return _desc; }
  const std::string& RewardImage() const { return _rewardImage; }

 private:
  RewardType _type;
  std::string _name;
  std::string _desc;
  std::string _rewardImage;
};

}  // namespace game
