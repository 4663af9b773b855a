#include "engine/PreferenceStore.h"

#include <fmt/chrono.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// The first row of a query as text, or empty.
std::string QueryText(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  std::string text;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
    if (const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) text = t;
  sqlite3_finalize(stmt);
  return text;
}

// A usable store holds no tables at all, or exactly the prefs table with its three columns.
bool SchemaFits(sqlite3* db) {
  const std::string tables = QueryText(db, "SELECT group_concat(name) FROM sqlite_schema WHERE type = 'table'");
  if (tables.empty()) return true;
  if (tables != "prefs") return false;
  return QueryText(db, "SELECT group_concat(name) FROM pragma_table_info('prefs')") == "key,kind,value";
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : file_(file) {
  Opened opened = Opened::Failed;
  if (!file.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const bool notAFile = std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec);
    opened = notAFile ? Opened::Damaged : OpenFile();
    if (opened == Opened::Damaged) {
      SetAsideDamagedFile();
      opened = trouble_ == Trouble::SetAside ? OpenFile() : Opened::Failed;
    }
    if (opened != Opened::Ok) {
      LogError("PreferenceStore: cannot use {}; progress is kept in memory only", file.string());
      trouble_ = Trouble::CannotSave;
    }
  }
  if (opened != Opened::Ok) OpenMemoryCopy();
  PrepareStatements();
}

PreferenceStore::~PreferenceStore() {
  if (!RetryPending()) LogError("PreferenceStore: {} writes could not be saved to {}", pending_.size(), file_.string());
  FinalizeStatements();
  sqlite3_close(db_);
}

PreferenceStore::Opened PreferenceStore::OpenFile() {
  sqlite3_close(db_);
  db_ = nullptr;
  std::error_code ec;
  const bool fresh = !std::filesystem::exists(file_, ec) || std::filesystem::file_size(file_, ec) == 0;
  const int rc = sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    LogError("PreferenceStore: cannot open {}: {}", file_.string(), db_ ? sqlite3_errmsg(db_) : "?");
    sqlite3_close(db_);
    db_ = nullptr;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT ? Opened::Damaged : Opened::Failed;
  }
  sqlite3_busy_timeout(db_, 2000);
  const std::string check = QueryText(db_, "PRAGMA quick_check");
  const int code = sqlite3_extended_errcode(db_) & 0xff;
  if (check != "ok" || !SchemaFits(db_)) {
    // A check that ran (or a file that is no database) means damage; anything else is an I/O failure.
    const bool damaged = !check.empty() || code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    LogError("PreferenceStore: {} fails its check: {}", file_.string(), check.empty() ? sqlite3_errmsg(db_) : check);
    sqlite3_close(db_);
    db_ = nullptr;
    return damaged ? Opened::Damaged : Opened::Failed;
  }
  // A new store holds nothing a crash could lose (a half-made file is set aside at the next
  // start), so it is laid out without waiting for the disk: on a cold start those waits were a
  // good part of the time to the first frame.
  if ((fresh && !Exec("PRAGMA synchronous=OFF")) || !Exec("PRAGMA journal_mode=WAL") || !Exec(kCreateTable) ||
      !Exec("PRAGMA synchronous=NORMAL")) {
    sqlite3_close(db_);
    db_ = nullptr;
    return Opened::Failed;
  }
  return Opened::Ok;
}

// Moves the file (and its journal files) to "prefs.damaged-<UTC time>.sqlite" beside it.
void PreferenceStore::SetAsideDamagedFile() {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const std::string stem = file_.stem().string() + ".damaged-" + fmt::format("{:%Y%m%d-%H%M%S}", now);
  std::error_code ec;
  std::filesystem::path target = file_.parent_path() / (stem + file_.extension().string());
  for (int n = 2; std::filesystem::exists(target, ec); ++n)
    target = file_.parent_path() / fmt::format("{}-{}{}", stem, n, file_.extension().string());
  std::filesystem::rename(file_, target, ec);
  if (ec) {
    LogError("PreferenceStore: cannot move the damaged {} aside: {}", file_.string(), ec.message());
    return;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;
    std::filesystem::path journal = file_, journalTarget = target;
    journal += suffix;
    journalTarget += suffix;
    if (std::filesystem::exists(journal, ignored)) std::filesystem::rename(journal, journalTarget, ignored);
  }
  setAside_ = target;
  trouble_ = Trouble::SetAside;
  LogError("PreferenceStore: {} was damaged; kept as {} and a fresh store started", file_.string(), target.string());
}

// A store in memory, holding a copy of whatever the file still gives when it can be read.
void PreferenceStore::OpenMemoryCopy() {
  sqlite3_close(db_);
  db_ = nullptr;
  sqlite3_open(":memory:", &db_);
  std::error_code ec;
  if (file_.empty() || !std::filesystem::is_regular_file(file_, ec)) return;
  sqlite3* source = nullptr;
  const std::string uri = "file:" + file_.string() + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
      QueryText(source, "PRAGMA quick_check") == "ok" && SchemaFits(source)) {
    if (sqlite3_backup* backup = sqlite3_backup_init(db_, "main", source, "main")) {
      sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
      LogInfo("PreferenceStore: read {} into memory", file_.string());
    }
  }
  sqlite3_close(source);
}

void PreferenceStore::PrepareStatements() {
  Exec(kCreateTable);
  select_ = Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
  upsert_ = Prepare(
      "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
}

void PreferenceStore::FinalizeStatements() {
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  select_ = upsert_ = delete_ = nullptr;
}

bool PreferenceStore::Exec(const char* sql) const {
  char* error = nullptr;
  const bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK;
  if (!ok) LogError("PreferenceStore: {}: {}", sql, error ? error : "?");
  sqlite3_free(error);
  return ok;
}

sqlite3_stmt* PreferenceStore::Prepare(const char* sql) const {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK)
    LogError("PreferenceStore: cannot prepare '{}': {}", sql, sqlite3_errmsg(db_));
  return stmt;
}

bool PreferenceStore::IntegrityOk() const { return QueryText(db_, "PRAGMA integrity_check") == "ok"; }

std::optional<PreferenceStore::Value> PreferenceStore::Read(std::string_view key) const {
  if (auto waiting = pending_.find(key); waiting != pending_.end()) return waiting->second;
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

// One committed statement: an upsert, or a deletion for an empty value.
bool PreferenceStore::Store(std::string_view key, const std::optional<Value>& value) {
  sqlite3_stmt* stmt = value ? upsert_ : delete_;
  if (stmt == nullptr) return false;
  sqlite3_reset(stmt);
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (value) {
    sqlite3_bind_int(stmt, 2, static_cast<int>(value->index()));
    if (const int* i = std::get_if<int>(&*value)) sqlite3_bind_int(stmt, 3, *i);
    if (const float* f = std::get_if<float>(&*value)) sqlite3_bind_double(stmt, 3, *f);
    if (const auto* s = std::get_if<std::string>(&*value))
      sqlite3_bind_text(stmt, 3, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  }
  const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
  if (!ok) LogError("PreferenceStore: cannot write '{}': {}", key, sqlite3_errmsg(db_));
  sqlite3_reset(stmt);
  if (ok && inTransaction_) transactionWrites_.insert_or_assign(std::string(key), value);
  return ok;
}

// The waiting writes land together or not at all: they may hold a group of a failed transaction
// (a grant and its record), which must not reach the file in part.
bool PreferenceStore::RetryPending() {
  if (pending_.empty()) return true;
  if (transactionDepth_ > 0) {
    // Inside a group: they join its commit, or the whole group waits.
    if (!inTransaction_ || transactionFailed_) return false;
    if (!StoreAll(pending_)) return (transactionFailed_ = true, false);
    pending_.clear();
    return true;
  }
  if (!Exec("BEGIN IMMEDIATE")) return false;
  if (!StoreAll(pending_) || !Exec("COMMIT")) {
    Exec("ROLLBACK");
    return false;
  }
  pending_.clear();
  return true;
}

bool PreferenceStore::StoreAll(const std::map<std::string, std::optional<Value>, std::less<>>& writes) {
  for (const auto& [key, value] : writes)
    if (!Store(key, value)) return false;
  return true;
}

void PreferenceStore::Write(std::string_view key, const std::optional<Value>& value) {
  // Earlier failed writes go first, so the file never holds a newer value under an older one. In
  // a group that could not begin, or that already failed, every set waits for the group's end.
  const bool groupWaits = transactionDepth_ > 0 && (!inTransaction_ || transactionFailed_);
  if (!groupWaits && RetryPending() && Store(key, value)) return;
  if (transactionDepth_ > 0) transactionFailed_ = true;
  pending_.insert_or_assign(std::string(key), value);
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

void PreferenceStore::SetInt(std::string_view key, int value) { Write(key, Value{value}); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Write(key, Value{value}); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Write(key, Value{std::string(value)}); }

bool PreferenceStore::HasKey(std::string_view key) const { return Read(key).has_value(); }

void PreferenceStore::DeleteKey(std::string_view key) { Write(key, std::nullopt); }

void PreferenceStore::DeleteAll() {
  for (const Entry& entry : All()) DeleteKey(entry.key);
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(store) {
  if (store_.transactionDepth_++ == 0) store_.inTransaction_ = store_.db_ != nullptr && store_.Exec("BEGIN IMMEDIATE");
}

PreferenceStore::Transaction::~Transaction() {
  if (--store_.transactionDepth_ == 0) store_.EndTransaction();
}

void PreferenceStore::EndTransaction() {
  const bool began = std::exchange(inTransaction_, false);
  const bool failed = std::exchange(transactionFailed_, false);
  std::map<std::string, std::optional<Value>, std::less<>> written;
  written.swap(transactionWrites_);
  if (began && !failed && Exec("COMMIT")) return;
  // Nothing of the group reached the file: all of it waits, together, like any failed write. A
  // set made after the failure is newer than the one the group wrote before it.
  if (began) Exec("ROLLBACK");
  for (auto& [key, value] : written) pending_.try_emplace(key, std::move(value));
  RetryPending();
}

std::vector<PreferenceStore::Entry> PreferenceStore::All() const {
  std::vector<std::string> keys;
  if (sqlite3_stmt* stmt = Prepare("SELECT key FROM prefs ORDER BY key")) {
    while (sqlite3_step(stmt) == SQLITE_ROW)
      keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
  }
  const auto stored = static_cast<std::ptrdiff_t>(keys.size());
  for (const auto& entry : pending_)
    if (!std::binary_search(keys.begin(), keys.begin() + stored, entry.first)) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());
  std::vector<Entry> entries;
  for (auto& key : keys)
    if (auto v = Read(key)) entries.push_back({std::move(key), std::move(*v)});
  return entries;
}

}  // namespace engine
