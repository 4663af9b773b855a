#pragma once
// One door to every kind of unlockable style, by module type, for the style shop. Environments
// and container styles are served while their module is loaded; every other type (and a module
// that is not listed) gets the neutral answer: selection 1, no items, locked, nothing done.
#include <vector>

#include "content/ManagementModuleType.h"
#include "content/UnlockRules.h"

namespace game {

class ManagementModuleHelper {
 public:
  static int GetSelectedItemId(ManagementModuleType type);
  static std::vector<BaseUnlockInfo> GetAllItemList(ManagementModuleType type);
  static bool IsOpen(ManagementModuleType type, int id);
  static bool IsUnlocked(ManagementModuleType type, int id);
  static bool IsSelected(ManagementModuleType type, int id);
  static int GetUnlockProgress(ManagementModuleType type, int id);
  static void IncreaseUnlockProgress(ManagementModuleType type, int id);
  static void UnlockShopItem(ManagementModuleType type, int id);
  static void ChangeShopItem(ManagementModuleType type, int id);
  static bool IsExistCanBuyItem(ManagementModuleType type, int coins);
};

}  // namespace game
