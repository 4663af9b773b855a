/*
 * Routes a shop request to the environment or container manager by a switch on the module type.
 * Each public method passes WithManager a fallback and a generic lambda; the lambda runs on the
 * live instance found by TryInstance. A missing instance or another type leads to the fallback, so
 * callers need no null check.
 */
#include "content/ManagementModuleHelper.h"

#include "content/ContainerManager.h"
#include "content/EnvironmentManager.h"

namespace game {
namespace {

// Runs `act` with the loaded manager of the type, or answers `fallback`.
template <class R, class Act>
R WithManager(ManagementModuleType type, R fallback, Act act) {
  // Both branches are compiled for each lambda, so a method used here must exist on both managers
  // with a result that converts to R.
  switch (type) {
    case ManagementModuleType::Environment:
      if (auto* m = EnvironmentManager::TryInstance()) return act(*m);
      break;
    case ManagementModuleType::Container:
      if (auto* m = ContainerManager::TryInstance()) return act(*m);
      break;
    default: break;
  }
  return fallback;
}

}  // namespace

int ManagementModuleHelper::GetSelectedItemId(ManagementModuleType type) {
  return WithManager(type, 1, [](auto& m) { return m.GetCurrentId(); });
}

std::vector<BaseUnlockInfo> ManagementModuleHelper::GetAllItemList(ManagementModuleType type) {
  // Copies the infos in manager order into base records, so the caller's list stays unchanged when
  // the manager does.
  return WithManager(type, std::vector<BaseUnlockInfo>{},
                     [](auto& m) { return std::vector<BaseUnlockInfo>(m.InfoList().begin(), m.InfoList().end()); });
}

bool ManagementModuleHelper::IsOpen(ManagementModuleType type, int id) {
  return WithManager(type, false, [id](auto& m) { return m.IsOpen(id); });
}

bool ManagementModuleHelper::IsUnlocked(ManagementModuleType type, int id) {
  return WithManager(type, false, [id](auto& m) { return m.IsUnlocked(id); });
}

bool ManagementModuleHelper::IsSelected(ManagementModuleType type, int id) {
  return WithManager(type, false, [id](auto& m) { return m.IsCurrent(id); });
}

int ManagementModuleHelper::GetUnlockProgress(ManagementModuleType type, int id) {
  return WithManager(type, 0, [id](auto& m) { return m.GetUnlockProgress(id); });
}

void ManagementModuleHelper::IncreaseUnlockProgress(ManagementModuleType type, int id) {
  // The comma operator turns the call into 0, because WithManager must return a value; it is
  // discarded.
  WithManager(type, 0, [id](auto& m) { return m.IncreaseUnlockProgress(id), 0; });
}

void ManagementModuleHelper::UnlockShopItem(ManagementModuleType type, int id) {
  // No coins are taken here; payment is the caller's step.
  WithManager(type, 0, [id](auto& m) { return m.Unlock(id), 0; });
}

void ManagementModuleHelper::ChangeShopItem(ManagementModuleType type, int id) {
  // Passing true makes the manager announce the new selection as well as save it.
  WithManager(type, 0, [id](auto& m) { return m.Change(id, true), 0; });
}

bool ManagementModuleHelper::IsExistCanBuyItem(ManagementModuleType type, int coins) {
  return WithManager(type, false, [coins](auto& m) { return m.IsExistCanBuyItem(coins); });
}

}  // namespace game
