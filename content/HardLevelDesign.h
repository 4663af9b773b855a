#pragma once
// A level of the hard challenge track.
#include "content/ChallengeLevelDesign.h"

namespace game {

struct HardLevelDesign : ChallengeLevelDesign {
  static constexpr const char* kTableName = "HardLevelDesign";
  static const std::vector<DesignColumn<HardLevelDesign>>& Columns() {
    static const std::vector<DesignColumn<HardLevelDesign>> columns = ColumnsOf<HardLevelDesign>();
    return columns;
  }
};

}  // namespace game
