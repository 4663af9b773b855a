/*
 * Reads a whole file into memory and splits it into rows with libcsv. Read feeds the text to the
 * parser, whose callbacks collect fields in Parser::row and move each finished row into the
 * result. Faults go through ReportTableFault, and reading continues after a malformed line.
 */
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
    // Only the first field sets the line, so a row whose later quoted field spans lines keeps its
    // starting number.
    if (p->row.fields.empty()) p->row.line = p->line;
    p->row.fields.emplace_back(static_cast<const char*>(data), size);
  }
  static void OnRowEnd(int /*terminator*/, void* self) {
    auto* p = static_cast<Parser*>(self);
    p->csv.rows.push_back(std::move(p->row));
    // A moved-from row has no guaranteed content, and OnField relies on empty fields to detect a
    // new row.
    p->row = {};
  }
};

}  // namespace

void ReportTableFault(const TableFaultSink& report, const std::string& fault) {
  if (report)
    report(fault);
  else
    engine::LogError("{}", fault);
}

std::optional<CsvFile> CsvFile::Read(const std::filesystem::path& file, const TableFaultSink& report) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ReportTableFault(report, fmt::format("CsvFile: cannot read {}", file.string()));
    return std::nullopt;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // byte-order mark of spreadsheet exports

  // The strict options turn bad quoting, and a quote still open at the end of the file, into
  // errors.
  const int options = CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL;
  csv_parser parser;
  if (csv_init(&parser, options) != 0) return std::nullopt;
  Parser p;
  // Fed line by line, so a row knows its line and a malformed line costs only its own row.
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    // csv_parse returns the bytes it consumed, so a smaller number means it stopped at an error.
    if (csv_parse(&parser, text.data() + start, end - start, Parser::OnField, Parser::OnRowEnd, &p) != end - start) {
      ReportTableFault(report, fmt::format("CsvFile: {}:{}: {}; row skipped", file.string(), p.line,
                                           csv_strerror(csv_error(&parser))));
      csv_free(&parser);
      csv_init(&parser, options);
      // Without this, fields read before the error would join the next row.
      p.row = {};
    }
    start = end;
    ++p.line;
  }
  // Finishes a last row that has no newline. The loop has already stepped past it: after 5 lines
  // p.line is 6, hence the - 1.
  if (csv_fini(&parser, Parser::OnField, Parser::OnRowEnd, &p) != 0)
    ReportTableFault(report, fmt::format("CsvFile: {}:{}: {}; row skipped", file.string(), p.line - 1,
                                         csv_strerror(csv_error(&parser))));
  csv_free(&parser);
  return std::move(p.csv);
}

}  // namespace game
