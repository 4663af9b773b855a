/*
 * Fills each table of the tuple from the CSV named by its row type's kTableName, so a table type
 * added to the tuple is loaded with no further code here.
 */
#include "content/TableLoader.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Resources.h"

namespace game {

void TableLoader::Load(const engine::Resources& resources) {
  std::apply(
      [&](auto&... table) {
        auto load = [&](auto& t) {
          using Row = typename std::remove_reference_t<decltype(t)>::RowType;
          const std::string path = std::string("Tables/") + Row::kTableName;
          if (auto file = resources.Find(path, ".csv")) {
            t.LoadCsv(*file);
          } else {
            // Rows of an earlier load must not outlive their file.
            t.Clear();
            engine::LogWarn("TableLoader: no table '{}'", path);
          }
        };
        (load(table), ...);
      },
      _tables);
}

void TableLoader::Load() { Load(engine::Engine::Current().resources); }

}  // namespace game
