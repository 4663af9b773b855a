#pragma once
// The columns shared by the two challenge track tables.
#include <string>
#include <vector>

#include "content/DesignColumn.h"

namespace game {

struct ChallengeLevelDesign {
  int ID = 0;  // also the level number the track looks rows up by
  int LevelGroupId = 0;
  int Level = 0;
  int UnlockType = 0;  // 0 free, 1 currency, 2 video
  int UnlockConditions = 0;
  int OpenType = 0;  // 0 always, 1 by campaign level, 2 by hard levels completed
  int OpenCondition = 0;
  std::string Rewards;  // "type:count" pairs separated by ","
  std::string LevelName;

  template <class Row>
  static std::vector<DesignColumn<Row>> ColumnsOf() {
    using B = ChallengeLevelDesign;
    return {{"ID", &B::ID},
            {"LevelGroupId", &B::LevelGroupId},
            {"Level", &B::Level},
            {"UnlockType", &B::UnlockType},
            {"UnlockConditions", &B::UnlockConditions},
            {"OpenType", &B::OpenType},
            {"OpenCondition", &B::OpenCondition},
            {"Rewards", &B::Rewards},
            {"LevelName", &B::LevelName}};
  }
};

}  // namespace game
