#include "tools/levelcheck/TableFiles.h"

#include <csv.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace game {
namespace {

struct CsvRows {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> current;
};

void OnField(void* text, size_t length, void* data) {
  static_cast<CsvRows*>(data)->current.emplace_back(static_cast<const char*>(text), length);
}

void OnRowEnd(int, void* data) {
  auto* rows = static_cast<CsvRows*>(data);
  rows->rows.push_back(std::move(rows->current));
  rows->current.clear();
}

// A table's rows as text: the header first. None (with a fault) when the file is missing or malformed.
std::optional<std::vector<std::vector<std::string>>> ReadCsv(const std::filesystem::path& path, const std::string& name,
                                                             std::vector<std::string>& faults) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  const std::string bytes = text.str();
  csv_parser parser;
  csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
  CsvRows rows;
  const bool parsed = csv_parse(&parser, bytes.data(), bytes.size(), OnField, OnRowEnd, &rows) == bytes.size() &&
                      csv_fini(&parser, OnField, OnRowEnd, &rows) == 0;
  const int error = csv_error(&parser);
  csv_free(&parser);
  if (!parsed) {
    faults.push_back(name + ": not valid CSV (" + csv_strerror(error) + ")");
    return std::nullopt;
  }
  return rows.rows;
}

// Walks the data rows of one table, checking the header and handing each complete row to read.
// read gets the cells and a function that parses an integer cell, recording a fault when it cannot.
using IntCell = std::function<int(size_t column)>;
using FloatCell = std::function<float(size_t column)>;

void ReadTable(const std::filesystem::path& dir, const std::string& rowType, const std::vector<std::string>& columns,
               bool required, std::vector<std::string>& faults,
               const std::function<void(const std::vector<std::string>&, const IntCell&, const FloatCell&)>& read) {
  const std::string name = "Tables/" + rowType + ".csv";
  if (!std::filesystem::exists(dir / (rowType + ".csv"))) {
    if (required) faults.push_back(name + ": missing");
    return;
  }
  const auto rows = ReadCsv(dir / (rowType + ".csv"), name, faults);
  if (!rows) return;
  if (rows->empty() || rows->front() != columns) {
    std::string expected;
    for (const std::string& column : columns) expected += (expected.empty() ? "" : ",") + column;
    faults.push_back(name + " line 1: header must be " + expected);
    return;
  }
  for (size_t r = 1; r < rows->size(); ++r) {
    const std::vector<std::string>& cells = (*rows)[r];
    const std::string where = name + " line " + std::to_string(r + 1) + ": ";
    if (cells.size() != columns.size()) {
      faults.push_back(where + "has " + std::to_string(cells.size()) + " fields, expected " +
                       std::to_string(columns.size()));
      continue;
    }
    const IntCell intCell = [&](size_t column) {
      const std::string& cell = cells[column];
      int value = 0;
      const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
      if (ec != std::errc() || end != cell.data() + cell.size() || cell.empty()) {
        faults.push_back(where + columns[column] + " \"" + cell + "\": not an integer");
      }
      return value;
    };
    const FloatCell floatCell = [&](size_t column) {
      const std::string& cell = cells[column];
      float value = 0;
      const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
      if (ec != std::errc() || end != cell.data() + cell.size() || cell.empty()) {
        faults.push_back(where + columns[column] + " \"" + cell + "\": not a number");
      }
      return value;
    };
    read(cells, intCell, floatCell);
  }
}

}  // namespace

const std::vector<std::string>& TableFiles::LevelDesignColumns() {
  static const std::vector<std::string> columns{"ID", "Level", "Type", "LevelName"};
  return columns;
}

const std::vector<std::string>& TableFiles::LevelConfigDesignColumns() {
  static const std::vector<std::string> columns{"ID",         "Type",     "IsBossLevel", "OrthographicSize",
                                                "Difficulty", "Duration", "Remark"};
  return columns;
}

const std::vector<std::string>& TableFiles::ChallengeLevelDesignColumns() {
  static const std::vector<std::string> columns{
      "ID",       "LevelGroupId",  "Level",   "UnlockType", "UnlockConditions",
      "OpenType", "OpenCondition", "Rewards", "LevelName"};
  return columns;
}

LevelTables TableFiles::Load(const std::string& tablesDir, std::vector<std::string>& faults) {
  const std::filesystem::path dir(tablesDir);
  LevelTables tables;
  // A row with an unreadable cell is dropped: the fault is reported and nothing half-read is checked.
  auto keep = [&](auto& list, auto row, size_t faultsBefore) {
    if (faults.size() == faultsBefore) list.push_back(std::move(row));
  };
  ReadTable(dir, "LevelDesign", LevelDesignColumns(), true, faults, [&](const auto& cells, const auto& i, const auto&) {
    const size_t before = faults.size();
    keep(tables.levelDesigns, LevelDesignRow{i(0), i(1), i(2), cells[3]}, before);
  });
  ReadTable(
      dir, "LevelConfigDesign", LevelConfigDesignColumns(), true, faults,
      [&](const auto& cells, const auto& i, const auto& f) {
        const size_t before = faults.size();
        keep(tables.levelConfigDesigns, LevelConfigDesignRow{i(0), i(1), i(2), f(3), i(4), i(5), cells[6]}, before);
      });
  for (auto [rowType, list] : {std::pair{"HardLevelDesign", &tables.hardLevelDesigns},
                               std::pair{"SuperHardLevelDesign", &tables.superHardLevelDesigns}}) {
    ReadTable(
        dir, rowType, ChallengeLevelDesignColumns(), true, faults, [&](const auto& cells, const auto& i, const auto&) {
          const size_t before = faults.size();
          keep(*list, ChallengeLevelDesignRow{i(0), i(1), i(2), i(3), i(4), i(5), i(6), cells[7], cells[8]}, before);
        });
  }
  if (std::filesystem::exists(dir / "ItemConfigDesign.csv")) {
    tables.goodsIds.emplace();
    ReadTable(dir, "ItemConfigDesign", {"ID", "CateId", "Name"}, true, faults,
              [&](const auto&, const auto& i, const auto&) {
                const size_t before = faults.size();
                const int id = i(0);
                if (faults.size() != before) return;
                if (std::find(tables.goodsIds->begin(), tables.goodsIds->end(), id) == tables.goodsIds->end()) {
                  tables.goodsIds->push_back(id);
                }
              });
  }
  return tables;
}

}  // namespace game
