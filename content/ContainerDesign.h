#pragma once
// A container style that the player can unlock.
#include "content/StyleDesign.h"

namespace game {

struct ContainerDesign : StyleDesign {
  static constexpr const char* kTableName = "ContainerDesign";
  static const std::vector<DesignColumn<ContainerDesign>>& Columns() {
    static const std::vector<DesignColumn<ContainerDesign>> columns = ColumnsOf<ContainerDesign>(true);
    return columns;
  }
};

}  // namespace game
