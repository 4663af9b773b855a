#pragma once
// A backboard skin that the player can unlock.
#include "content/StyleDesign.h"

namespace game {

struct BackboardDesign : StyleDesign {
  static constexpr const char* kTableName = "BackboardDesign";
  static const std::vector<DesignColumn<BackboardDesign>>& Columns() {
    static const std::vector<DesignColumn<BackboardDesign>> columns = ColumnsOf<BackboardDesign>(false);
    return columns;
  }
};

}  // namespace game
