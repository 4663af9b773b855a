#pragma once
// Reads the level tables (assets/Tables/{RowType}.csv) through the game's own table reader and
// collects every problem it meets as a fault instead of a log line.
#include <optional>
#include <string>
#include <vector>

#include "content/HardLevelDesign.h"
#include "content/LevelConfigDesign.h"
#include "content/LevelDesign.h"
#include "content/SuperHardLevelDesign.h"

namespace game {

struct LevelTables {
  std::vector<LevelDesign> levelDesigns;
  std::vector<LevelConfigDesign> levelConfigDesigns;
  std::vector<ChallengeLevelDesign> hardLevelDesigns;  // the columns both tracks share
  std::vector<ChallengeLevelDesign> superHardLevelDesigns;
  std::optional<std::vector<int>> goodsIds;  // ItemConfigDesign IDs, without repeats; none without the table
};

class TableFiles {
 public:
  // Each problem is appended to faults. A missing table gives no rows and the fault
  // "Tables/{RowType}.csv: missing", except the goods table, whose absence leaves goodsIds empty.
  static LevelTables Load(const std::string& tablesDir, std::vector<std::string>& faults);
  // The goods pool: ItemConfigDesign IDs in table order, without repeats; none without the table.
  static std::optional<std::vector<int>> GoodsIds(const std::string& tablesDir, std::vector<std::string>& faults);
};

}  // namespace game
