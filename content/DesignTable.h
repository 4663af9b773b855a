#pragma once
// The rows of one configuration table in sheet order, indexed by their ID column (the first row
// of a repeated id wins the index; every row stays in the list).
#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "content/CsvFile.h"
#include "content/DesignColumn.h"
#include "engine/Log.h"
#include "engine/ParseNumber.h"

namespace game {

template <class Row>
class DesignTable {
 public:
  using RowType = Row;

  void Add(Row row) {
    _byId.try_emplace(row.ID, _rows.size());
    _rows.push_back(std::move(row));
  }
  size_t Count() const { return _rows.size(); }
  const Row& GetAt(size_t index) const { return _rows.at(index); }
  const std::vector<Row>& Rows() const { return _rows; }
  const Row* Get(int id) const {
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : &_rows[it->second];
  }
  void Clear() {
    _rows.clear();
    _byId.clear();
  }

  // Replaces the rows with those of the file. The header must name the columns in schema order;
  // a row with the wrong number of fields or a cell that is not a number is reported and skipped.
  void LoadCsv(const std::filesystem::path& file, const TableFaultSink& report = {}) {
    Clear();
    auto csv = CsvFile::Read(file, report);
    if (!csv) return;
    const auto& columns = Row::Columns();
    if (csv->rows.empty() || !HeaderMatches(csv->rows.front().fields)) {
      ReportTableFault(report, fmt::format("DesignTable: {}: header does not match the columns of {}", file.string(),
                                           Row::kTableName));
      return;
    }
    for (size_t i = 1; i < csv->rows.size(); ++i) {
      const CsvRow& cells = csv->rows[i];
      if (cells.fields.size() != columns.size()) {
        ReportTableFault(report, fmt::format("DesignTable: {}:{}: {} fields, expected {}; row skipped", file.string(),
                                             cells.line, cells.fields.size(), columns.size()));
        continue;
      }
      Row row{};
      size_t bad = columns.size();
      for (size_t c = 0; c < columns.size() && bad == columns.size(); ++c)
        if (!Fill(row, columns[c], cells.fields[c])) bad = c;
      if (bad != columns.size()) {
        ReportTableFault(report, fmt::format("DesignTable: {}:{}: column {} holds '{}', not a number; row skipped",
                                             file.string(), cells.line, columns[bad].name, cells.fields[bad]));
        continue;
      }
      Add(std::move(row));
    }
  }

 private:
  static bool HeaderMatches(const std::vector<std::string>& header) {
    const auto& columns = Row::Columns();
    if (header.size() != columns.size()) return false;
    for (size_t c = 0; c < columns.size(); ++c)
      if (header[c] != columns[c].name) return false;
    return true;
  }

  // An empty numeric cell reads as 0, as spreadsheets leave unset numbers blank.
  static bool Fill(Row& row, const DesignColumn<Row>& column, const std::string& text) {
    return std::visit(
        [&](auto member) {
          auto& target = row.*member;
          using T = std::remove_reference_t<decltype(target)>;
          if constexpr (std::is_same_v<T, std::string>) {
            target = text;
            return true;
          } else {
            if (text.empty()) return (target = 0, true);
            const std::optional<T> value = engine::ParseNumber<T>(text);
            if (value) target = *value;
            return value.has_value();
          }
        },
        column.field);
  }

  std::vector<Row> _rows;
  std::map<int, size_t> _byId;
};

}  // namespace game
