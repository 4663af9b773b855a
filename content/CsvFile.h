#pragma once
// A CSV file read with libcsv: UTF-8, fields quoted when they hold commas or quotes.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Receives one line per problem found in a table file ("{file}:{line}: ...").
using TableFaultSink = std::function<void(const std::string&)>;
// Sends the fault to the sink, or to the log as an error when there is none.
void ReportTableFault(const TableFaultSink& report, const std::string& fault);

struct CsvRow {
  int line = 0;  // 1 is the first line of the file
  std::vector<std::string> fields;
};

class CsvFile {
 public:
  // None (and one log line) when the file cannot be read. A line with a quoting error is reported
  // with its line number and skipped.
  // With a sink, problems go to it instead of the log (tools collect them as faults).
  static std::optional<CsvFile> Read(const std::filesystem::path& file, const TableFaultSink& report = {});

  std::vector<CsvRow> rows;
};

}  // namespace game
