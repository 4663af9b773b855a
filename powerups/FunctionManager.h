#pragma once
// The player's function stocks and the description of every kind. Kept across scenes. Stocks live
// only in the preference store; the settings record is loaded once, when the manager is created
// (records do not change during a run).
#include <map>
#include <optional>
#include <string>

#include "economy/FunctionType.h"
#include "economy/RewardInfo.h"
#include "engine/Singleton.h"
#include "powerups/FunctionSettings.h"

namespace game {

class FunctionManager : public engine::SceneSingleton<FunctionManager> {
 public:
  void Awake() override { LoadSettings(); }

  // Nullptr when the record is missing.
  const FunctionSettings* GetSettings() const;
  // Nullptr when the kind has no config or the record is missing.
  const FunctionConfig* GetFunctionConfigByType(FunctionType type) const;

  int GetFunctionAmount(FunctionType type) const;
  // Writes the stock without notification.
  void SaveFunctionAmount(FunctionType type, int amount) const;
  bool CanAfford(FunctionType type, int cost) const;
  // isBuy is kept for the callers' bookkeeping; it does not change the stock.
  void AddFunctionAmount(FunctionType type, int amount, bool isBuy, bool isNoticeChange = true) const;
  // Always notifies; a negative cost is refused (logged).
  void SpendFunctionAmount(FunctionType type, int cost) const;
  // Grants a prize that is one of the reward functions, matched by name, and answers true; any
  // other prize kind grants nothing here and answers false.
  bool AddRewardFunction(const RewardInfo& reward, bool isNoticeChange = true) const;

  // Button picture name ("SmashBtn"; "HintBtn" for None, Hint and unknown kinds) and its path.
  static std::string GetImageNameByType(FunctionType type);
  static std::string GetImageBtnPath(FunctionType type);

 private:
  void LoadSettings();

  std::optional<FunctionSettings> _functionSettings;
  std::map<FunctionType, const FunctionConfig*> _functionConfigsDict;
};

}  // namespace game
