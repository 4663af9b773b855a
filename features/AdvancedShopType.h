#pragma once
// The style shop's tab kinds and their modules. Only Environment and Container have content.
#include <string>

#include "content/ManagementModuleType.h"

namespace game {

enum class AdvancedShopType : int {
  Car = 1,
  Environment = 2,
  Trail = 3,
  Weapon = 4,
  Ball = 5,
  Container = 6,
  Item = 7,
  Backboard = 8,
};

class AdvancedShopHelper {
 public:
  // Note the swap: the Container tab is module 7 and the Item tab module 6.
  static ManagementModuleType GetManagementModuleType(AdvancedShopType type);
  // The member name ("Environment"), "" for values without one.
  static std::string Name(AdvancedShopType type);
};

}  // namespace game
