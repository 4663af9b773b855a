#include "powerups/FunctionDataManager.h"

#include "engine/Engine.h"
#include "powerups/FunctionConstants.h"

namespace game {
namespace {

engine::PreferenceStore& Prefs() { return engine::Engine::Current().prefs; }

}  // namespace

int FunctionDataManager::GetFunctionAmount(FunctionType type) {
  const auto stock = FunctionConstants::GetStockKey(type);
  return stock ? Prefs().GetInt(stock->key, stock->initialCount) : 0;
}

void FunctionDataManager::SetFunctionAmount(FunctionType type, int amount) {
  if (const auto stock = FunctionConstants::GetStockKey(type)) Prefs().SetInt(stock->key, amount);
}

std::string FunctionDataManager::GetFunctionNotEnoughUseData() {
  return Prefs().GetString(FunctionConstants::FUNCTION_NOT_ENOUGH_USE_DATA_KEY);
}

void FunctionDataManager::SetFunctionNotEnoughUseData(const std::string& json) {
  Prefs().SetString(FunctionConstants::FUNCTION_NOT_ENOUGH_USE_DATA_KEY, json);
}

bool FunctionDataManager::GetAssistFunctions() { return Prefs().GetInt(FunctionConstants::ASSIST_FUNCTIONS_KEY, 0) != 0; }

void FunctionDataManager::SetAssistFunctions(bool isOn) {
  Prefs().SetInt(FunctionConstants::ASSIST_FUNCTIONS_KEY, isOn ? 1 : 0);
}

}  // namespace game
