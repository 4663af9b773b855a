/*
 * Keeps function stocks, counter text and the assist switch in the preference store. Stock writes
 * are silent, whereas changing the switch also tells the listeners.
 */
#include "powerups/FunctionDataManager.h"

#include "common/SavedValues.h"
#include "engine/Engine.h"
#include "powerups/FunctionConstants.h"
#include "powerups/FunctionEvents.h"

namespace game {

int FunctionDataManager::GetFunctionAmount(FunctionType type) {
  const auto stock = FunctionConstants::GetStockKey(type);
  return stock ? Prefs().GetInt(stock->key, stock->initialCount) : 0;
}

// The amount is neither clamped nor announced through FunctionAmountChanged, so both are left to
// the caller.
void FunctionDataManager::SetFunctionAmount(FunctionType type, int amount) {
  if (const auto stock = FunctionConstants::GetStockKey(type)) Prefs().SetInt(stock->key, amount);
}

std::string FunctionDataManager::GetFunctionNotEnoughUseData() {
  return Prefs().GetString(FunctionConstants::FUNCTION_NOT_ENOUGH_USE_DATA_KEY);
}

void FunctionDataManager::SetFunctionNotEnoughUseData(const std::string& json) {
  Prefs().SetString(FunctionConstants::FUNCTION_NOT_ENOUGH_USE_DATA_KEY, json);
}

bool FunctionDataManager::GetAssistFunctions() { return SavedValues::GetBool(FunctionConstants::ASSIST_FUNCTIONS_KEY); }

void FunctionDataManager::SetAssistFunctions(bool on) {
  SavedValues::SetBool(FunctionConstants::ASSIST_FUNCTIONS_KEY, on);
  // Sent after the save, so a listener that calls GetAssistFunctions reads the new value. It goes
  // out even when the switch already had this value.
  FunctionEvents::Instance().AssistFunctionsSwitched.Send(on);
}

}  // namespace game
