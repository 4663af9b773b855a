#pragma once
// A row of the campaign catalogue: one campaign level and the layout it plays.
#include <string>
#include <vector>

#include "content/DesignColumn.h"

namespace game {

struct LevelDesign {
  static constexpr const char* kTableName = "LevelDesign";
  int ID = 0;
  int Level = 0;
  int Type = 0;           // LevelType; only Normal (0) rows take part in the campaign
  std::string LevelName;  // layout "Levels/{LevelName}", a decimal integer

  static const std::vector<DesignColumn<LevelDesign>>& Columns() {
    static const std::vector<DesignColumn<LevelDesign>> columns{
        {"ID", &LevelDesign::ID}, {"Level", &LevelDesign::Level}, {"Type", &LevelDesign::Type},
        {"LevelName", &LevelDesign::LevelName}};
    return columns;
  }
};

}  // namespace game
