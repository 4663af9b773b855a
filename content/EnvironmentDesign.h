#pragma once
// An environment (background theme) that the player can unlock.
#include "content/StyleDesign.h"

namespace game {

struct EnvironmentDesign : StyleDesign {
  static constexpr const char* kTableName = "EnvironmentDesign";
  static const std::vector<DesignColumn<EnvironmentDesign>>& Columns() {
    static const std::vector<DesignColumn<EnvironmentDesign>> columns = ColumnsOf<EnvironmentDesign>(false);
    return columns;
  }
};

}  // namespace game
