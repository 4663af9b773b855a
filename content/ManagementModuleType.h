#pragma once
// The kinds of meta modules. Only some exist in this game (environments, container styles, the
// style shop, rewards, the lucky wheel, stage chests); the others keep their numbers.
namespace game {

enum class ManagementModuleType : int {
  None = 0,
  Car = 1,
  Environment = 2,
  Trail = 3,
  Weapon = 4,
  Ball = 5,
  Item = 6,
  Container = 7,
  Backboard = 8,
  PlayerSkin = 9,
  AdvancedShop = 101,
  Reward = 102,
  LuckyWheel = 103,
  PlayerInfo = 104,
  PlayerList = 105,
  StageChest = 106,
};

}  // namespace game
