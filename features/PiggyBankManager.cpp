/*
 * Holds the piggy bank's settings and answers from them, or from built-in defaults when no record
 * could be read. The level, share and capacity queries go through GetSettings, which calls Load
 * again while nothing is held, so a good record is parsed once and then reused. AddPassCoins joins
 * these settings to the saved amount, which PiggyBankHelper keeps.
 */
#include "features/PiggyBankManager.h"

#include "engine/Log.h"
#include "features/PiggyBankConstants.h"
#include "features/PiggyBankHelper.h"

namespace game {

void PiggyBankManager::Load() {
  const auto json = GetEngine().resources.LoadJson(PiggyBankConstants::SETTINGS_PATH);
  if (!json) return;
  // The conversion throws before the assignment, so a record of the wrong shape leaves _settings
  // as it was; if that is empty, the next access tries again.
  try {
    _settings = json->get<PiggyBankSettings>();
  } catch (const nlohmann::ordered_json::exception& e) {
    engine::LogWarn("PiggyBankManager: '{}' is not a settings record ({})", PiggyBankConstants::SETTINGS_PATH,
                    e.what());
    return;
  }
  // A bank without room would read as empty and break for nothing, and a negative portion would
  // empty it level by level: such values fall back to the defaults.
  if (_settings->maxCoin <= 0) {
    engine::LogWarn("PiggyBankManager: maxCoin {} holds nothing; using {}", _settings->maxCoin,
                    PiggyBankConstants::DEFAULT_PIGGY_BANK_MAX_COIN);
    _settings->maxCoin = PiggyBankConstants::DEFAULT_PIGGY_BANK_MAX_COIN;
  }
  if (_settings->addCoinEachLevel < 0) {
    engine::LogWarn("PiggyBankManager: addCoinEachLevel {} is negative; using {}", _settings->addCoinEachLevel,
                    PiggyBankConstants::DEFAULT_PIGGY_BANK_ADD_COIN_EACH_LEVEL);
    _settings->addCoinEachLevel = PiggyBankConstants::DEFAULT_PIGGY_BANK_ADD_COIN_EACH_LEVEL;
  }
}

const std::optional<PiggyBankSettings>& PiggyBankManager::GetSettings() {
  if (!_settings) Load();
  return _settings;
}

// Without a record the answer is 0, not the 5 that a record lacking openLevel gets.
int PiggyBankManager::GetOpenLevel() {
  const auto& settings = GetSettings();
  return settings ? settings->openLevel : 0;
}

// Answers the growth of the saved amount, not the share, because the capacity can cut the share:
// with 580 of 600 held and a share of 50, it answers 20.
int PiggyBankManager::AddPassCoins() {
  const int before = PiggyBankHelper::GetPiggyBankCoin();
  PiggyBankHelper::AddPiggyBankCoin(GetAddCoinEachLevel());
  return PiggyBankHelper::GetPiggyBankCoin() - before;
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
