#pragma once
// How often a function was wanted while its stock was empty.
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/FunctionType.h"

namespace game {

struct FunctionUseInfo {
  FunctionType functionType = FunctionType::None;
  int useCount = 0;

  // The saved list as JSON text, and back; text that is not such a list reads as empty.
  static std::vector<FunctionUseInfo> ListFromJsonText(const std::string& text);
  static std::string ListToJsonText(const std::vector<FunctionUseInfo>& list);
};

}  // namespace game
