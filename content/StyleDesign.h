#pragma once
// The columns shared by the unlockable style tables (environments, container styles, item and
// backboard skins). Count exists only in the tables that pass withCount.
#include <string>
#include <vector>

#include "content/DesignColumn.h"

namespace game {

struct StyleDesign {
  int ID = 0;
  int SortId = 0;
  std::string Name;
  std::string Description;
  int UnlockType = 0;       // UnlockType: Default, Currency, Video
  int UnlockCondition = 0;  // coins for Currency, videos for Video
  int OpenType = 0;
  int OpenCondition = 0;
  int Count = 0;

  template <class Row>
  static std::vector<DesignColumn<Row>> ColumnsOf(bool withCount) {
    using B = StyleDesign;
    std::vector<DesignColumn<Row>> columns{{"ID", &B::ID},
                                           {"SortId", &B::SortId},
                                           {"Name", &B::Name},
                                           {"Description", &B::Description},
                                           {"UnlockType", &B::UnlockType},
                                           {"UnlockCondition", &B::UnlockCondition},
                                           {"OpenType", &B::OpenType},
                                           {"OpenCondition", &B::OpenCondition}};
    if (withCount) columns.push_back({"Count", &B::Count});
    return columns;
  }
};

}  // namespace game
