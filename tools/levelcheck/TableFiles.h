#pragma once
// Reads the level tables (assets/Tables/{RowType}.csv) into typed rows. Kept narrow on purpose:
// the checker needs nothing but these rows, so the reader can be swapped for the game's own
// table loader without touching the checks.
#include <optional>
#include <string>
#include <vector>

namespace game {

struct LevelDesignRow {
  int ID = 0, Level = 0, Type = 0;
  std::string LevelName;
};

struct LevelConfigDesignRow {
  int ID = 0, Type = 0, IsBossLevel = 0;
  float OrthographicSize = 0;
  int Difficulty = 0, Duration = 0;
  std::string Remark;
};

// The columns shared by HardLevelDesign and SuperHardLevelDesign.
struct ChallengeLevelDesignRow {
  int ID = 0, LevelGroupId = 0, Level = 0, UnlockType = 0, UnlockConditions = 0, OpenType = 0, OpenCondition = 0;
  std::string Rewards, LevelName;
};

struct LevelTables {
  std::vector<LevelDesignRow> levelDesigns;
  std::vector<LevelConfigDesignRow> levelConfigDesigns;
  std::vector<ChallengeLevelDesignRow> hardLevelDesigns;
  std::vector<ChallengeLevelDesignRow> superHardLevelDesigns;
  std::optional<std::vector<int>> goodsIds;  // ItemConfigDesign IDs, without repeats; none without the table
};

class TableFiles {
 public:
  // Each problem is appended to faults as "Tables/{file}.csv line N: column: message". A missing
  // table gives no rows (and a fault, except for the goods table, whose absence leaves goodsIds empty).
  static LevelTables Load(const std::string& tablesDir, std::vector<std::string>& faults);

  static const std::vector<std::string>& LevelDesignColumns();
  static const std::vector<std::string>& LevelConfigDesignColumns();
  static const std::vector<std::string>& ChallengeLevelDesignColumns();
};

}  // namespace game
