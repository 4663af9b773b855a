/*
 * Looks up one key in the prefs table of the store's SQLite file over a read-only connection of
 * its own; a file that will not open, a missing key and a NULL value all give nullopt.
 */
#include "support/CommittedPrefs.h"

#include <sqlite3.h>

namespace testing_support {

std::optional<std::string> CommittedValue(const std::filesystem::path& file, std::string_view key) {
  sqlite3* db = nullptr;
  std::optional<std::string> value;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &select, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(select) == SQLITE_ROW)
        if (const unsigned char* text = sqlite3_column_text(select, 0)) value = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(select);
  }
  // A failed open usually leaves a handle too, so closing stands outside the success branch.
  sqlite3_close(db);
  return value;
}

}  // namespace testing_support
