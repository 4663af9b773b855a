#pragma once
// The static description of one booster, and the settings record
// "FunctionManagementSettings/BoosterSettings" that lists them.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/BoosterType.h"

namespace game {

class BoosterConfig {
 public:
  // Reads an authored {"type", "name", "desc", "unlockLevel", "cost", "image", "useBoosterImage"};
  // none (logged) when it is not one.
  static std::optional<BoosterConfig> FromJson(const nlohmann::ordered_json& json);

  BoosterType Type() const { return _type; }
  const std::string& Name() const { return _name; }
  const std::string& Desc() const { return _desc; }
  int UnlockLevel() const { return _unlockLevel; }
  int Cost() const { return _cost; }
  const std::string& Image() const { return _image; }
  // The larger picture of the top-up dialog.
  const std::string& UseBoosterImage() const { return _useBoosterImage; }

 private:
  BoosterType _type = BoosterType::None;
  std::string _name, _desc;
  int _unlockLevel = 1, _cost = 0;
  std::string _image, _useBoosterImage;
};

struct BoosterSettings {
  static constexpr const char* PATH = "FunctionManagementSettings/BoosterSettings";
  // Reads {"boosterConfigs": [...]}; none when the record has no such array.
  static std::optional<BoosterSettings> FromJson(const nlohmann::ordered_json& json);

  std::vector<BoosterConfig> boosterConfigs;
};

}  // namespace game
