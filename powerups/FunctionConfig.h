#pragma once
// The static description of one function kind: name, description, price and pictures (resource
// paths; a missing picture shows nothing).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/FunctionType.h"

namespace game {

class FunctionConfig {
 public:
  FunctionConfig(FunctionType type, std::string name, std::string desc, int cost, std::string image,
                 std::string useFunctionImage)
      : _type(type),
        _name(std::move(name)),
        _desc(std::move(desc)),
        _cost(cost),
        _image(std::move(image)),
        _useFunctionImage(std::move(useFunctionImage)) {}

  // Reads an authored {"type", "name", "desc", "cost", "image", "useFunctionImage"}; none
  // (logged) when it is not one.
  static std::optional<FunctionConfig> FromJson(const nlohmann::ordered_json& json);

  FunctionType Type() const { return _type; }
  const std::string& Name() const { return _name; }
  const std::string& Desc() const { return _desc; }
  int Cost() const { return _cost; }
  const std::string& Image() const { return _image; }
  // Shown while the function waits for a target.
  const std::string& UseFunctionImage() const { return _useFunctionImage; }

 private:
  FunctionType _type;
  std::string _name;
  std::string _desc;
  int _cost;
  std::string _image;
  std::string _useFunctionImage;
};

}  // namespace game
