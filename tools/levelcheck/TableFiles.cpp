/*
 * Loads each level table from its CSV file into plain rows. Load reads them one after another and
 * goes on after a missing one, so a single run gathers the faults of all; GoodsIds reduces the
 * goods table to its distinct IDs.
 */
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
  // Problems in the content become faults but do not change the result: true means the file
  // existed, not that it was free of faults.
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
  tables.goodsIds = GoodsIds(tablesDir, faults);
  return tables;
}

std::optional<std::vector<int>> TableFiles::GoodsIds(const std::string& tablesDir, std::vector<std::string>& faults) {
  std::vector<ItemConfigDesign> goods;
  // A missing goods table is no fault here. The caller can tell it from a table without rows,
  // which gives an empty list.
  if (!ReadTable<ItemConfigDesign>(std::filesystem::path(tablesDir), goods, faults, false)) return std::nullopt;
  std::vector<int> ids;
  for (const ItemConfigDesign& row : goods)
    if (std::find(ids.begin(), ids.end(), row.ID) == ids.end()) ids.push_back(row.ID);
  return ids;
}

}  // namespace game
