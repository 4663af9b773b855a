#pragma once
// A CSV file read with libcsv: UTF-8, fields quoted when they hold commas or quotes.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct CsvRow {
  int line = 0;  // 1 is the first line of the file
  std::vector<std::string> fields;
};

class CsvFile {
 public:
  // None (and one log line) when the file cannot be read; rows up to a syntax error are kept.
  static std::optional<CsvFile> Read(const std::filesystem::path& file);

  std::vector<CsvRow> rows;
};

}  // namespace game
