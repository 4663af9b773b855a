#pragma once
// Settings of one layout, keyed by the layout name read as an integer.
#include <string>
#include <vector>

#include "content/DesignColumn.h"

namespace game {

struct LevelConfigDesign {
  static constexpr const char* kTableName = "LevelConfigDesign";
  int ID = 0;
  int Type = 0;
  int IsBossLevel = 0;
  float OrthographicSize = 0;  // camera half-height in world units
  int Difficulty = 0;          // above 0: a boss level
  int Duration = 0;
  std::string Remark;

  static const std::vector<DesignColumn<LevelConfigDesign>>& Columns() {
    using R = LevelConfigDesign;
    static const std::vector<DesignColumn<R>> columns{
        {"ID", &R::ID},           {"Type", &R::Type},         {"IsBossLevel", &R::IsBossLevel},
        {"OrthographicSize", &R::OrthographicSize}, {"Difficulty", &R::Difficulty}, {"Duration", &R::Duration},
        {"Remark", &R::Remark}};
    return columns;
  }
};

}  // namespace game
