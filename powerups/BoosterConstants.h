#pragma once
// Keys, first-launch stocks, pictures and top-up terms of the level-start boosters.
#include <optional>
#include <string_view>

#include "content/BoosterType.h"

namespace game {

struct BoosterConstants {
  // The two saved stocks of a booster (paid and free) and what a fresh install holds.
  struct StockKeys {
    BoosterType type;
    std::string_view paidKey;
    int paidInitial;
    std::string_view freeKey;
    int freeInitial;
  };
  // RemoveItems, AddTime and DoubleStar have keys; none otherwise.
  static std::optional<StockKeys> GetStockKeys(BoosterType type);
  // The member name ("RemoveItems"); none for None and unknown values.
  static std::optional<std::string_view> TypeName(BoosterType type);

  static constexpr const char* BOOSTER_NOT_ENOUGH_USE_DATA_KEY = "booster_not_enough_use_data";
  static constexpr const char* BTN_IMAGE_FOLDER = "Textures/UI/BoosterBtn/";
  static constexpr int EXTRA_BOOSTER_COST_CURRENCY = 200;
  static constexpr int EXTRA_ADD_BOOSTER_COUNT = 1;
};

}  // namespace game
