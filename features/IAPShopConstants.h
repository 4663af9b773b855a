#pragma once
// Fixed values of the coin shop's free coins.
#include <cstdint>

namespace game {

struct IAPShopConstants {
  static constexpr int64_t FREE_COIN_GET_INTERVAL = 21600;  // seconds between two free gifts
  static constexpr const char* LAST_FREE_COIN_GET_TIME_KEY = "last_iap_shop_free_coin_get_time";
  static constexpr const char* SETTINGS_PATH = "FunctionManagementSettings/IAPShopSettings";
  static constexpr const char* REWARD_VIDEO_PLACEMENT = "IAPRewardVideoCoin";
};

}  // namespace game
