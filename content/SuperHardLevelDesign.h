#pragma once
// A level of the super-hard challenge track.
#include "content/ChallengeLevelDesign.h"

namespace game {

struct SuperHardLevelDesign : ChallengeLevelDesign {
  static constexpr const char* kTableName = "SuperHardLevelDesign";
  static const std::vector<DesignColumn<SuperHardLevelDesign>>& Columns() {
    static const std::vector<DesignColumn<SuperHardLevelDesign>> columns = ColumnsOf<SuperHardLevelDesign>();
    return columns;
  }
};

}  // namespace game
