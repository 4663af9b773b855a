#include "engine/PreferenceStore.h"

#include <sqlite3.h>

#include "engine/Log.h"

namespace engine {
namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : file_(file) {
  int rc = SQLITE_CANTOPEN;
  if (!file.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    rc = sqlite3_open(file.string().c_str(), &db_);
  }
  if (rc != SQLITE_OK) {
    if (!file.empty()) LogError("PreferenceStore: cannot open {}: {}", file.string(), db_ ? sqlite3_errmsg(db_) : "?");
    sqlite3_close(db_);
    db_ = nullptr;
    sqlite3_open(":memory:", &db_);
  }
  sqlite3_busy_timeout(db_, 2000);
  Exec("PRAGMA journal_mode=WAL");
  Exec("PRAGMA synchronous=NORMAL");
  Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
  select_ = Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
  upsert_ = Prepare(
      "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
}

PreferenceStore::~PreferenceStore() {
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_close(db_);
}

void PreferenceStore::Exec(const char* sql) const {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    LogError("PreferenceStore: {}: {}", sql, error ? error : "?");
    sqlite3_free(error);
  }
}

sqlite3_stmt* PreferenceStore::Prepare(const char* sql) const {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK)
    LogError("PreferenceStore: cannot prepare '{}': {}", sql, sqlite3_errmsg(db_));
  return stmt;
}

std::optional<PreferenceStore::Value> PreferenceStore::Read(std::string_view key) const {
  if (select_ == nullptr) return std::nullopt;
  sqlite3_reset(select_);
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  std::optional<Value> result;
  if (sqlite3_step(select_) == SQLITE_ROW) {
    switch (sqlite3_column_int(select_, 0)) {
      case kInt: result = sqlite3_column_int(select_, 1); break;
      case kFloat: result = static_cast<float>(sqlite3_column_double(select_, 1)); break;
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 1));
        result = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select_, 1)));
      }
    }
  }
  sqlite3_reset(select_);
  return result;
}

void PreferenceStore::Write(std::string_view key, const Value& value) {
  if (upsert_ == nullptr) return;
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
  if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(upsert_, 3, *i);
  if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(upsert_, 3, *f);
  if (const auto* s = std::get_if<std::string>(&value))
    sqlite3_bind_text(upsert_, 3, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  if (sqlite3_step(upsert_) != SQLITE_DONE)
    LogError("PreferenceStore: cannot write '{}': {}", key, sqlite3_errmsg(db_));
  sqlite3_reset(upsert_);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  auto v = Read(key);
  const int* i = v ? std::get_if<int>(&*v) : nullptr;
  return i ? *i : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  auto v = Read(key);
  const float* f = v ? std::get_if<float>(&*v) : nullptr;
  return f ? *f : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto v = Read(key);
  const std::string* s = v ? std::get_if<std::string>(&*v) : nullptr;
  return s ? *s : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Write(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

bool PreferenceStore::HasKey(std::string_view key) const { return Read(key).has_value(); }

void PreferenceStore::DeleteKey(std::string_view key) {
  if (delete_ == nullptr) return;
  sqlite3_reset(delete_);
  sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_step(delete_);
  sqlite3_reset(delete_);
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(store) {
  if (store_.transactionDepth_++ == 0) store_.Exec("BEGIN IMMEDIATE");
}

PreferenceStore::Transaction::~Transaction() {
  if (--store_.transactionDepth_ == 0) store_.Exec("COMMIT");
}

void PreferenceStore::DeleteAll() { Exec("DELETE FROM prefs"); }

std::vector<PreferenceStore::Entry> PreferenceStore::All() const {
  std::vector<Entry> entries;
  sqlite3_stmt* stmt = Prepare("SELECT key FROM prefs ORDER BY key");
  if (stmt == nullptr) return entries;
  std::vector<std::string> keys;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  sqlite3_finalize(stmt);
  for (auto& key : keys)
    if (auto v = Read(key)) entries.push_back({std::move(key), std::move(*v)});
  return entries;
}

}  // namespace engine
