/*
 * Preference keys and starting balance for diamonds; renaming a key abandons values saved under
 * it.
 */
#pragma once

namespace game {

struct DiamondConstants {
  static constexpr int INIT_DIAMOND = 0;
  static constexpr const char* DIAMOND_KEY = "Diamond";
  static constexpr const char* FREE_DIAMOND_KEY = "Free_Diamond";
  static constexpr const char* BUY_DIAMOND_KEY = "Buy_Diamond";
};

}  // namespace game
