#include "features/PiggyBankManager.h"

#include "engine/Log.h"
#include "features/PiggyBankConstants.h"

namespace game {

void PiggyBankManager::Load() {
  const auto json = GetEngine().resources.LoadJson(PiggyBankConstants::SETTINGS_PATH);
  if (!json) return;
  try {
    _settings = json->get<PiggyBankSettings>();
  } catch (const nlohmann::ordered_json::exception& e) {
    engine::LogWarn("PiggyBankManager: '{}' is not a settings record ({})", PiggyBankConstants::SETTINGS_PATH,
                    e.what());
  }
}

const std::optional<PiggyBankSettings>& PiggyBankManager::GetSettings() {
  if (!_settings) Load();
  return _settings;
}

int PiggyBankManager::GetOpenLevel() {
  const auto& settings = GetSettings();
  return settings ? settings->openLevel : 0;
}

int PiggyBankManager::GetAddCoinEachLevel() {
  const auto& settings = GetSettings();
  return settings ? settings->addCoinEachLevel : PiggyBankConstants::DEFAULT_PIGGY_BANK_ADD_COIN_EACH_LEVEL;
}

int PiggyBankManager::GetMaxCoin() {
  const auto& settings = GetSettings();
  return settings ? settings->maxCoin : PiggyBankConstants::DEFAULT_PIGGY_BANK_MAX_COIN;
}

}  // namespace game
