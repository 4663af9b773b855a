/*
 * Maps a tab kind to its content module and to the name that node names and picture paths are
 * built from.
 */
#include "features/AdvancedShopType.h"

namespace game {

ManagementModuleType AdvancedShopHelper::GetManagementModuleType(AdvancedShopType type) {
  // There is no default case, so compilers that warn about unhandled enum members can point out a
  // new kind left out here. Numbers cast from the settings that match no member leave the switch
  // and give None.
  switch (type) {
    case AdvancedShopType::Car: return ManagementModuleType::Car;
    case AdvancedShopType::Environment: return ManagementModuleType::Environment;
    case AdvancedShopType::Trail: return ManagementModuleType::Trail;
    case AdvancedShopType::Weapon: return ManagementModuleType::Weapon;
    case AdvancedShopType::Ball: return ManagementModuleType::Ball;
    case AdvancedShopType::Container: return ManagementModuleType::Container;
    case AdvancedShopType::Item: return ManagementModuleType::Item;
    case AdvancedShopType::Backboard: return ManagementModuleType::Backboard;
  }
  return ManagementModuleType::None;
}

std::string AdvancedShopHelper::Name(AdvancedShopType type) {
  switch (type) {
    case AdvancedShopType::Car: return "Car";
    case AdvancedShopType::Environment: return "Environment";
    case AdvancedShopType::Trail: return "Trail";
    case AdvancedShopType::Weapon: return "Weapon";
    case AdvancedShopType::Ball: return "Ball";
    case AdvancedShopType::Container: return "Container";
    case AdvancedShopType::Item: return "Item";
    case AdvancedShopType::Backboard: return "Backboard";
  }
  // With this empty name the shop calls such a tab's button just "TabBtn".
  return "";
}

}  // namespace game
