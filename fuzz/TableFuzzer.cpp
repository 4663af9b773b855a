// libFuzzer target: the CSV table reader with the schemas of the level tables and the goods table.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/DesignTable.h"
#include "content/ItemConfigDesign.h"
#include "content/LevelConfigDesign.h"
#include "content/LevelDesign.h"

namespace {

// Loads the file with one row type, ignoring the messages handed to the callback, then looks up
// each loaded row by its own ID so that the lookup runs on accepted data too.
template <class Row>
void Load(const std::filesystem::path& file) {
  game::DesignTable<Row> table;
  table.LoadCsv(file, [](const std::string&) {});
  for (const Row& row : table.Rows()) (void)table.Get(row.ID);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("shelftrio-fuzz-table-" + std::to_string(::getpid()) + ".csv");
  // The temporary stream closes here, before the loads below open the same file by its path.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // The same bytes are read under three schemas.
  Load<game::LevelDesign>(file);
  Load<game::LevelConfigDesign>(file);
  Load<game::ItemConfigDesign>(file);
  return 0;
}
