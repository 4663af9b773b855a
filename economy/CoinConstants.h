/*
 * Preference keys and starting balance for coins; renaming a key abandons values saved under it.
 */
#pragma once

namespace game {

struct CoinConstants {
  static constexpr int INIT_COIN = 0;
  static constexpr const char* COIN_KEY = "Coin";
  static constexpr const char* FREE_COIN_KEY = "FreeCoin";
  static constexpr const char* BUY_COIN_KEY = "BuyCoin";
};

}  // namespace game
