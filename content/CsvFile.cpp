#include "content/CsvFile.h"

#include <csv.h>

#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace game {
namespace {

struct Parser {
  CsvFile csv;
  CsvRow row;
  int line = 1;  // line being fed to libcsv

  static void OnField(void* data, size_t size, void* self) {
    auto* p = static_cast<Parser*>(self);
    if (p->row.fields.empty()) p->row.line = p->line;
    p->row.fields.emplace_back(static_cast<const char*>(data), size);
  }
  static void OnRowEnd(int /*terminator*/, void* self) {
    auto* p = static_cast<Parser*>(self);
    p->csv.rows.push_back(std::move(p->row));
    p->row = {};
  }
};

}  // namespace

std::optional<CsvFile> CsvFile::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::LogWarn("CsvFile: cannot read {}", file.string());
    return std::nullopt;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // byte-order mark of spreadsheet exports

  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL) != 0) return std::nullopt;
  Parser p;
  // Feed line by line so every row knows the line it starts on.
  size_t start = 0;
  bool failed = false;
  while (start < text.size() && !failed) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    if (csv_parse(&parser, text.data() + start, end - start, Parser::OnField, Parser::OnRowEnd, &p) != end - start) {
      engine::LogWarn("CsvFile: {}:{}: {}", file.string(), p.line, csv_strerror(csv_error(&parser)));
      failed = true;
    }
    start = end;
    ++p.line;
  }
  if (!failed && csv_fini(&parser, Parser::OnField, Parser::OnRowEnd, &p) != 0)
    engine::LogWarn("CsvFile: {}:{}: {}", file.string(), p.line - 1, csv_strerror(csv_error(&parser)));
  csv_free(&parser);
  return std::move(p.csv);
}

}  // namespace game
