#pragma once
// The piggy bank's settings, kept across scenes. The record is loaded when the manager is made
// and again on any access while none is loaded; without it the bank opens at once, takes 50 coins
// per level and holds 600. A capacity of 0 or less, or a negative portion, is logged and takes its
// default.
#include <optional>

#include "engine/Singleton.h"
#include "features/PiggyBankSettings.h"
#include "features/PiggyBankSource.h"

namespace game {

class PiggyBankManager : public engine::SceneSingleton<PiggyBankManager>, public PiggyBankSource {
 public:
  void Awake() override { Load(); }
  int GetOpenLevel() override;
  int AddPassCoins() override;
  int GetAddCoinEachLevel();
  int GetMaxCoin();
  const std::optional<PiggyBankSettings>& GetSettings();

 private:
  void Load();
  std::optional<PiggyBankSettings> _settings;
};

}  // namespace game
