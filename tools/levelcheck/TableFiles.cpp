#include "tools/levelcheck/TableFiles.h"

#include <algorithm>
#include <filesystem>

#include "content/DesignTable.h"
#include "content/ItemConfigDesign.h"

namespace game {
namespace {

// Reads the table of Row into rows (of Row or of a base of it).
template <class Row, class Out>
bool ReadTable(const std::filesystem::path& dir, std::vector<Out>& rows, std::vector<std::string>& faults,
               bool required = true) {
  const std::filesystem::path file = dir / (std::string(Row::kTableName) + ".csv");
  if (!std::filesystem::exists(file)) {
    if (required) faults.push_back(std::string("Tables/") + Row::kTableName + ".csv: missing");
    return false;
  }
  DesignTable<Row> table;
  table.LoadCsv(file, [&](const std::string& fault) { faults.push_back(fault); });
  rows.assign(table.Rows().begin(), table.Rows().end());
  return true;
}

}  // namespace

LevelTables TableFiles::Load(const std::string& tablesDir, std::vector<std::string>& faults) {
  const std::filesystem::path dir(tablesDir);
  LevelTables tables;
  ReadTable<LevelDesign>(dir, tables.levelDesigns, faults);
  ReadTable<LevelConfigDesign>(dir, tables.levelConfigDesigns, faults);
  ReadTable<HardLevelDesign>(dir, tables.hardLevelDesigns, faults);
  ReadTable<SuperHardLevelDesign>(dir, tables.superHardLevelDesigns, faults);
  std::vector<ItemConfigDesign> goods;
  if (ReadTable<ItemConfigDesign>(dir, goods, faults, false)) {
    tables.goodsIds.emplace();
    for (const ItemConfigDesign& row : goods)
      if (std::find(tables.goodsIds->begin(), tables.goodsIds->end(), row.ID) == tables.goodsIds->end())
        tables.goodsIds->push_back(row.ID);
  }
  return tables;
}

}  // namespace game
