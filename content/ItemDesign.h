#pragma once
// An item skin that the player can unlock.
#include "content/StyleDesign.h"

namespace game {

struct ItemDesign : StyleDesign {
  static constexpr const char* kTableName = "ItemDesign";
  static const std::vector<DesignColumn<ItemDesign>>& Columns() {
    static const std::vector<DesignColumn<ItemDesign>> columns = ColumnsOf<ItemDesign>(true);
    return columns;
  }
};

}  // namespace game
