/*
 * Loads the function descriptions once and carries out changes to the stocks. Amounts are not
 * cached: a change reads the stock through FunctionDataManager, adds to it, saves it and then may
 * send FunctionAmountChanged with the new total. Lookups by kind go through a map of pointers into
 * the loaded settings, so both must stay together.
 */
#include "powerups/FunctionManager.h"

#include "economy/RewardHelper.h"
#include "economy/SaturatingAdd.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "powerups/FunctionConstants.h"
#include "powerups/FunctionDataManager.h"
#include "powerups/FunctionEvents.h"

namespace game {

void FunctionManager::LoadSettings() {
  const auto json = GetEngine().resources.LoadJson(FunctionSettings::PATH);
  // Assigns and tests in one step: if the record is missing or unreadable, the settings stay empty
  // and the map is not filled.
  if (!json || !(_functionSettings = FunctionSettings::FromJson(*json))) return;
  // The map stores addresses of elements in functionConfigs, so that vector must not grow or be
  // replaced afterwards.
  for (const FunctionConfig& config : _functionSettings->functionConfigs)
    if (!_functionConfigsDict.emplace(config.Type(), &config).second)
      engine::LogWarn("FunctionManager: function kind {} is listed twice in {}; the first entry is kept",
                      static_cast<int>(config.Type()), FunctionSettings::PATH);
}

const FunctionSettings* FunctionManager::GetSettings() const {
  return _functionSettings ? &*_functionSettings : nullptr;
}

const FunctionConfig* FunctionManager::GetFunctionConfigByType(FunctionType type) const {
  const auto it = _functionConfigsDict.find(type);
  return it == _functionConfigsDict.end() ? nullptr : it->second;
}

int FunctionManager::GetFunctionAmount(FunctionType type) const { return FunctionDataManager::GetFunctionAmount(type); }

void FunctionManager::SaveFunctionAmount(FunctionType type, int amount) const {
  FunctionDataManager::SetFunctionAmount(type, amount);
}

bool FunctionManager::CanAfford(FunctionType type, int cost) const { return GetFunctionAmount(type) >= cost; }

void FunctionManager::AddFunctionAmount(FunctionType type, int amount, bool /*isBuy*/, bool isNoticeChange) const {
  const int stock = SaturatingAdd(GetFunctionAmount(type), amount);
  SaveFunctionAmount(type, stock);
  // Sent after saving, so a listener that reads the stock back gets the new amount.
  if (isNoticeChange) FunctionEvents::Instance().FunctionAmountChanged.Send(type, stock);
}

void FunctionManager::SpendFunctionAmount(FunctionType type, int cost) const {
  // The cost is negated below, so a cost of -3 would otherwise add 3 to the stock.
  if (cost < 0) {
    engine::LogWarn("FunctionManager: refused to spend a negative cost {} of function {}", cost,
                    static_cast<int>(type));
    return;
  }
  // The stock is not compared with the cost here; CanAfford is the separate test. With 5 in stock,
  // a cost of 2 leaves 3.
  const int stock = SaturatingAdd(GetFunctionAmount(type), -cost);
  SaveFunctionAmount(type, stock);
  FunctionEvents::Instance().FunctionAmountChanged.Send(type, stock);
}

bool FunctionManager::AddRewardFunction(const RewardInfo& reward, bool isNoticeChange) const {
  const auto type = RewardHelper::GetFunctionType(reward.Type());
  if (!type) return false;
  AddFunctionAmount(*type, reward.RewardCount(), false, isNoticeChange);
  return true;
}

std::string FunctionManager::GetImageNameByType(FunctionType type) {
  const auto name = FunctionTypeName(type);
  // The name is tested first because it is dereferenced only when ownPicture is true.
  const bool ownPicture = name && type != FunctionType::None && type != FunctionType::Hint;
  return std::string(ownPicture ? *name : "Hint") + "Btn";
}

std::string FunctionManager::GetImageBtnPath(FunctionType type) {
  return FunctionConstants::BTN_IMAGE_FOLDER + GetImageNameByType(type);
}

}  // namespace game
