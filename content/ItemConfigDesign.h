#pragma once
// A goods kind that the board may put into levels 2 and above.
#include <string>
#include <vector>

#include "content/DesignColumn.h"

namespace game {

struct ItemConfigDesign {
  static constexpr const char* kTableName = "ItemConfigDesign";
  int ID = 0;
  int CateId = 0;
  std::string Name;

  static const std::vector<DesignColumn<ItemConfigDesign>>& Columns() {
    using R = ItemConfigDesign;
    static const std::vector<DesignColumn<R>> columns{{"ID", &R::ID}, {"CateId", &R::CateId}, {"Name", &R::Name}};
    return columns;
  }
};

}  // namespace game
