#include "engine/PreferenceStore.h"

#include <fmt/chrono.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/CheckedNumber.h"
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

// A row's value; none for a number that does not fit its kind (a file another program wrote).
std::optional<PreferenceStore::Value> ColumnValue(sqlite3_stmt* stmt, int kindColumn) {
  const int valueColumn = kindColumn + 1;
  switch (sqlite3_column_int64(stmt, kindColumn)) {
    case kInt:
      if (const auto n = CheckedNumber<int>(sqlite3_column_int64(stmt, valueColumn))) return *n;
      return std::nullopt;
    case kFloat:
      if (const auto n = CheckedNumber<float>(sqlite3_column_double(stmt, valueColumn))) return *n;
      return std::nullopt;
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, valueColumn));
      return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, valueColumn)));
    }
  }
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : _file(file) {
  if (!file.empty()) {
    std::string why;
    if (OpenStore(_db, why) != Opened::Ok) {
      _trouble = Trouble::CannotSave;
      _writable = false;
      NoteFailure(fmt::format("cannot use {}: {}", file.string(), why));
    }
  }
  if (_db == nullptr) OpenMemoryCopy();
  PrepareStatements();
}

PreferenceStore::~PreferenceStore() {
  if (!RetryPending()) LogError("PreferenceStore: {} writes could not be saved to {}", _pending.size(), _file.string());
  FinalizeStatements();
  sqlite3_close(_db);
}

// Opens the file, first setting it aside when it is damaged.
PreferenceStore::Opened PreferenceStore::OpenStore(sqlite3*& db, std::string& why) {
  std::error_code ec;
  std::filesystem::create_directories(_file.parent_path(), ec);
  const bool notAFile = std::filesystem::exists(_file, ec) && !std::filesystem::is_regular_file(_file, ec);
  if (notAFile) why = "not a file";
  const Opened opened = notAFile ? Opened::Damaged : OpenFile(db, why);
  if (opened != Opened::Damaged) return opened;
  return SetAsideDamagedFile(std::string(why), why) ? OpenFile(db, why) : Opened::Failed;
}

PreferenceStore::Opened PreferenceStore::OpenFile(sqlite3*& db, std::string& why) const {
  std::error_code ec;
  const bool fresh = !std::filesystem::exists(_file, ec) || std::filesystem::file_size(_file, ec) == 0;
  const int rc = sqlite3_open_v2(_file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const auto fail = [&](Opened opened, const std::string& what) {
    why = fmt::format("{}: {}", what, db ? sqlite3_errmsg(db) : "?");
    sqlite3_close(db);
    db = nullptr;
    return opened;
  };
  if (rc != SQLITE_OK)
    return fail(rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT ? Opened::Damaged : Opened::Failed, "cannot open it");
  sqlite3_busy_timeout(db, 2000);
  const std::string check = QueryText(db, "PRAGMA quick_check");
  const int code = sqlite3_extended_errcode(db) & 0xff;
  if (check != "ok") {
    // A check that ran (or a file that is no database) means damage; anything else is an I/O failure.
    const bool damaged = !check.empty() || code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    return fail(damaged ? Opened::Damaged : Opened::Failed,
                check.empty() ? std::string("its check cannot run") : "its check fails (" + check + ")");
  }
  if (!SchemaFits(db)) return fail(Opened::Damaged, "it holds other tables");
  // A new store holds nothing a crash could lose (a half-made file is set aside at the next
  // start), so it is laid out without waiting for the disk: on a cold start those waits were a
  // good part of the time to the first frame.
  const auto exec = [db](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
  if ((fresh && !exec("PRAGMA synchronous=OFF")) || !exec("PRAGMA journal_mode=WAL") || !exec(kCreateTable) ||
      !exec("PRAGMA synchronous=NORMAL"))
    return fail(Opened::Failed, "cannot lay it out");
  return Opened::Ok;
}

// Moves the file (and its journal files) to "prefs.damaged-<UTC time>.sqlite" beside it.
bool PreferenceStore::SetAsideDamagedFile(std::string damage, std::string& why) {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const std::string stem = _file.stem().string() + ".damaged-" + fmt::format("{:%Y%m%d-%H%M%S}", now);
  std::error_code ec;
  std::filesystem::path target = _file.parent_path() / (stem + _file.extension().string());
  for (int n = 2; std::filesystem::exists(target, ec); ++n)
    target = _file.parent_path() / fmt::format("{}-{}{}", stem, n, _file.extension().string());
  std::filesystem::rename(_file, target, ec);
  if (ec) {
    why = fmt::format("it is damaged ({}) and cannot be moved aside: {}", damage, ec.message());
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;
    std::filesystem::path journal = _file, journalTarget = target;
    journal += suffix;
    journalTarget += suffix;
    if (std::filesystem::exists(journal, ignored)) std::filesystem::rename(journal, journalTarget, ignored);
  }
  _setAside = target;
  _trouble = Trouble::SetAside;
  LogError("PreferenceStore: {} was damaged ({}); kept as {} and a fresh store started", _file.string(), damage,
           target.string());
  return true;
}

// The file in place of the copy in memory, once it opens: the waiting writes are then saved.
bool PreferenceStore::ReopenFile() {
  sqlite3* file = nullptr;
  std::string why;
  if (OpenStore(file, why) != Opened::Ok) {
    NoteFailure(fmt::format("cannot use {}: {}", _file.string(), why));
    return false;
  }
  FinalizeStatements();
  sqlite3_close(_db);
  _db = file;
  _writable = true;
  _trouble = _setAside.empty() ? Trouble::None : Trouble::SetAside;
  PrepareStatements();
  return true;
}

// A store in memory, holding a copy of whatever the file still gives when it can be read.
void PreferenceStore::OpenMemoryCopy() {
  sqlite3_close(_db);
  _db = nullptr;
  sqlite3_open(":memory:", &_db);
  std::error_code ec;
  if (_file.empty() || !std::filesystem::is_regular_file(_file, ec)) return;
  sqlite3* source = nullptr;
  const std::string uri = "file:" + _file.string() + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
      QueryText(source, "PRAGMA quick_check") == "ok" && SchemaFits(source)) {
    if (sqlite3_backup* backup = sqlite3_backup_init(_db, "main", source, "main")) {
      sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
    }
  }
  sqlite3_close(source);
}

void PreferenceStore::PrepareStatements() {
  Exec(kCreateTable);
  _select = Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
  _upsert = Prepare(
      "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
  _delete = Prepare("DELETE FROM prefs WHERE key = ?1");
}

void PreferenceStore::FinalizeStatements() {
  sqlite3_finalize(_select);
  sqlite3_finalize(_upsert);
  sqlite3_finalize(_delete);
  _select = _upsert = _delete = nullptr;
}

bool PreferenceStore::Exec(const char* sql) const {
  return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3_stmt* PreferenceStore::Prepare(const char* sql) const {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(_db, sql, -1, &stmt, nullptr) != SQLITE_OK)
    LogError("PreferenceStore: cannot prepare '{}': {}", sql, sqlite3_errmsg(_db));
  return stmt;
}

bool PreferenceStore::IntegrityOk() const { return QueryText(_db, "PRAGMA integrity_check") == "ok"; }

std::optional<PreferenceStore::Value> PreferenceStore::Read(std::string_view key) const {
  if (auto waiting = _pending.find(key); waiting != _pending.end()) return waiting->second;
  if (_select == nullptr) return std::nullopt;
  sqlite3_reset(_select);
  sqlite3_bind_text(_select, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  std::optional<Value> result;
  if (sqlite3_step(_select) == SQLITE_ROW) result = ColumnValue(_select, 0);
  sqlite3_reset(_select);
  return result;
}

// One committed statement: an upsert, or a deletion for an empty value.
bool PreferenceStore::Store(std::string_view key, const std::optional<Value>& value) {
  sqlite3_stmt* stmt = value ? _upsert : _delete;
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
  if (!ok) NoteFailure(fmt::format("cannot write '{}' to {}: {}", key, _file.string(), sqlite3_errmsg(_db)));
  sqlite3_reset(stmt);
  if (ok && _inTransaction) _transactionWrites.insert_or_assign(std::string(key), value);
  return ok;
}

bool PreferenceStore::RetryPending() {
  if (_pending.empty()) return true;
  if (!_writable && (_transactionDepth > 0 || !ReopenFile())) return false;
  return FlushPending();
}

// The waiting writes land together or not at all: they may hold a group of a failed transaction
// (a grant and its record), which must not reach the file in part.
bool PreferenceStore::FlushPending() {
  if (_pending.empty()) return true;
  if (!_writable) return false;
  if (_transactionDepth > 0) {
    // Inside a group: they join its commit, or the whole group waits.
    if (!_inTransaction || _transactionFailed) return false;
    if (!StoreAll(_pending)) return (_transactionFailed = true, false);
    _pending.clear();
    return true;
  }
  if (!Exec("BEGIN IMMEDIATE")) {
    NoteFailure(fmt::format("cannot begin a write to {}: {}", _file.string(), sqlite3_errmsg(_db)));
    return false;
  }
  if (!StoreAll(_pending) || !Exec("COMMIT")) {
    NoteFailure(fmt::format("cannot save to {}: {}", _file.string(), sqlite3_errmsg(_db)));
    Rollback();
    return false;
  }
  _pending.clear();
  NoteSaved();
  return true;
}

bool PreferenceStore::StoreAll(const Writes& writes) {
  for (const auto& [key, value] : writes)
    if (!Store(key, value)) return false;
  return true;
}

// A full disk or an I/O error may have ended the transaction already; there is nothing to roll
// back then.
void PreferenceStore::Rollback() {
  if (!sqlite3_get_autocommit(_db)) Exec("ROLLBACK");
}

void PreferenceStore::NoteFailure(std::string_view what) {
  if (std::exchange(_failing, true)) return;
  LogError("PreferenceStore: {}; progress is kept in memory and saved once the file takes writes again", what);
}

void PreferenceStore::NoteSaved() {
  if (std::exchange(_failing, false))
    LogInfo("PreferenceStore: {} takes writes again; nothing is waiting", _file.string());
}

void PreferenceStore::Write(std::string_view key, const std::optional<Value>& value) {
  // Earlier failed writes go first, so the file never holds a newer value under an older one. In
  // a group that could not begin, or that already failed, every set waits for the group's end.
  const bool groupWaits = _transactionDepth > 0 && (!_inTransaction || _transactionFailed);
  if (_writable && !groupWaits && FlushPending() && Store(key, value)) {
    if (_transactionDepth == 0) NoteSaved();
    return;
  }
  if (_transactionDepth > 0) _transactionFailed = true;
  _pending.insert_or_assign(std::string(key), value);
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

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : _store(store) {
  if (_store._transactionDepth++ > 0 || !_store._writable) return;
  _store._inTransaction = _store.Exec("BEGIN IMMEDIATE");
  if (!_store._inTransaction)
    _store.NoteFailure(
        fmt::format("cannot begin a write to {}: {}", _store._file.string(), sqlite3_errmsg(_store._db)));
}

PreferenceStore::Transaction::~Transaction() {
  if (--_store._transactionDepth == 0) _store.EndTransaction();
}

void PreferenceStore::EndTransaction() {
  const bool began = std::exchange(_inTransaction, false);
  const bool failed = std::exchange(_transactionFailed, false);
  Writes written;
  written.swap(_transactionWrites);
  if (began && !failed) {
    if (Exec("COMMIT")) return NoteSaved();
    NoteFailure(fmt::format("cannot save to {}: {}", _file.string(), sqlite3_errmsg(_db)));
  }
  // Nothing of the group reached the file: all of it waits, together, like any failed write. A
  // set made after the failure is newer than the one the group wrote before it.
  if (began) Rollback();
  for (auto& [key, value] : written) _pending.try_emplace(key, std::move(value));
  FlushPending();
}

// One pass over the file's rows in key order, merged with the writes still waiting.
std::vector<PreferenceStore::Entry> PreferenceStore::All() const {
  std::vector<Entry> entries;
  auto waiting = _pending.begin();
  // Takes the waiting writes before the key (all that are left without one).
  const auto takeWaiting = [&](const std::string* key) {
    for (; waiting != _pending.end() && (key == nullptr || waiting->first < *key); ++waiting)
      if (waiting->second) entries.push_back({waiting->first, *waiting->second});
  };
  if (sqlite3_stmt* stmt = Prepare("SELECT key, kind, value FROM prefs ORDER BY key")) {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      std::string key(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
      takeWaiting(&key);
      if (waiting != _pending.end() && waiting->first == key) {  // a newer value, or a deletion
        if (waiting->second) entries.push_back({std::move(key), *waiting->second});
        ++waiting;
      } else if (auto value = ColumnValue(stmt, 1)) {
        entries.push_back({std::move(key), std::move(*value)});
      }
    }
    sqlite3_finalize(stmt);
  }
  takeWaiting(nullptr);
  return entries;
}

}  // namespace engine
