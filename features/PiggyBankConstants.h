#pragma once
// Keys and fixed values of the piggy bank.
namespace game {

struct PiggyBankConstants {
  static constexpr int DEFAULT_PIGGY_BANK_MAX_COIN = 600;
  static constexpr int DEFAULT_PIGGY_BANK_ADD_COIN_EACH_LEVEL = 50;
  static constexpr int INIT_COIN = 0;
  static constexpr const char* PIGGY_BANK_COIN_KEY = "piggy_bank_coin";
  static constexpr const char* LAST_PIGGY_BANK_SHOW_TIME_KEY = "last_piggy_bank_show_time";
  static constexpr const char* SETTINGS_PATH = "FunctionManagementSettings/PiggyBankSettings";
};

}  // namespace game
