/*
 * Keeps the booster descriptions in memory and changes the stocks through BoosterDataManager.
 * LoadSettings fills the optional record first and then a map of pointers into it, which the
 * config lookups use. Stock changes follow one path: read the current value, add with saturation,
 * save, then send BoosterAmountChanged, so listeners that re-read the store see the new value.
 */
#include "powerups/BoosterManager.h"

#include "economy/SaturatingAdd.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "powerups/BoosterConstants.h"
#include "powerups/BoosterDataManager.h"
#include "powerups/BoosterEvents.h"

namespace game {

void BoosterManager::LoadSettings() {
  const auto json = GetEngine().resources.LoadJson(BoosterSettings::PATH);
  // Assigns and tests in one step: a missing or unreadable record leaves the map empty, so lookups
  // return null and unlock levels fall back to 1.
  if (!json || !(_boosterSettings = BoosterSettings::FromJson(*json))) return;
  for (const BoosterConfig& config : _boosterSettings->boosterConfigs)
    if (!_boosterConfigsDict.emplace(config.Type(), &config).second)
      engine::LogWarn("BoosterManager: booster {} is listed twice in {}; the first entry is kept",
                      static_cast<int>(config.Type()), BoosterSettings::PATH);
}

const BoosterSettings* BoosterManager::GetSettings() const { return _boosterSettings ? &*_boosterSettings : nullptr; }

const BoosterConfig* BoosterManager::GetBoosterConfigByType(BoosterType type) const {
  const auto it = _boosterConfigsDict.find(type);
  return it == _boosterConfigsDict.end() ? nullptr : it->second;
}

int BoosterManager::GetBoosterUnlockLevelByType(BoosterType type) const {
  const BoosterConfig* config = GetBoosterConfigByType(type);
  return config != nullptr ? config->UnlockLevel() : 1;
}

int BoosterManager::GetBoosterAmount(BoosterType type) const { return BoosterDataManager::GetBoosterAmount(type); }
int BoosterManager::GetFreeBoosterAmount(BoosterType type) const {
  return BoosterDataManager::GetFreeBoosterAmount(type);
}
void BoosterManager::SaveBoosterAmount(BoosterType type, int amount) const {
  BoosterDataManager::SetBoosterAmount(type, amount);
}
void BoosterManager::SaveFreeBoosterAmount(BoosterType type, int amount) const {
  BoosterDataManager::SetFreeBoosterAmount(type, amount);
}

bool BoosterManager::CanAfford(BoosterType type, int cost) const { return GetBoosterAmount(type) >= cost; }

void BoosterManager::AddBoosterAmount(BoosterType type, int amount, bool /*isBuy*/, bool isNoticeChange) const {
  const int stock = SaturatingAdd(GetBoosterAmount(type), amount);
  SaveBoosterAmount(type, stock);
  if (isNoticeChange) BoosterEvents::Instance().BoosterAmountChanged.Send(type, stock);
}

bool BoosterManager::RefuseNegative(BoosterType type, int cost) const {
  // Subtracting a negative cost would raise the stock. Refusing it also keeps the negation in the
  // callers from overflowing, since the lowest int has no positive counterpart.
  if (cost >= 0) return false;
  engine::LogWarn("BoosterManager: refused to spend a negative cost {} of booster {}", cost, static_cast<int>(type));
  return true;
}

void BoosterManager::SpendBoosterAmount(BoosterType type, int cost) const {
  if (RefuseNegative(type, cost)) return;
  // The stock is not compared with the cost here; UseBooster does that before it calls.
  const int stock = SaturatingAdd(GetBoosterAmount(type), -cost);
  SaveBoosterAmount(type, stock);
  BoosterEvents::Instance().BoosterAmountChanged.Send(type, stock);
}

void BoosterManager::SpendFreeBoosterAmount(BoosterType type, int cost) const {
  if (RefuseNegative(type, cost)) return;
  SaveFreeBoosterAmount(type, SaturatingAdd(GetFreeBoosterAmount(type), -cost));
  // Sends the paid stock although only the free one changed, because that is the value the event
  // carries for every listener.
  BoosterEvents::Instance().BoosterAmountChanged.Send(type, GetBoosterAmount(type));
}

void BoosterManager::UseBooster(BoosterType type, int costCount) const {
  // The two stocks are never combined for one use. With 1 free, 5 paid and a cost of 2, the paid
  // stock drops to 3 and the free one stays; with 1 free and 1 paid, nothing is spent.
  if (GetFreeBoosterAmount(type) >= costCount)
    SpendFreeBoosterAmount(type, costCount);
  else if (GetBoosterAmount(type) >= costCount)
    SpendBoosterAmount(type, costCount);
}

std::string BoosterManager::GetImageNameByType(BoosterType type) {
  const auto name = BoosterConstants::TypeName(type);
  return name ? std::string(*name) + "Btn" : std::string();
}

std::string BoosterManager::GetImageBtnPath(BoosterType type) {
  // A type without a name yields just the folder path.
  return BoosterConstants::BTN_IMAGE_FOLDER + GetImageNameByType(type);
}

}  // namespace game
