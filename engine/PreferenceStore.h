#pragma once
// Integer, float and string entries by key in one SQLite file. Every set is committed before it
// returns (WAL journal), so a killed process loses no completed write. Sets that must land
// together (a grant and the record that it was granted) go inside one Transaction: a process
// killed before it ends keeps none of them.
//
// A damaged file (not a database, failing its integrity check, or holding other tables) is never
// written over: it is renamed aside ("prefs.damaged-<UTC time>.sqlite") and a fresh store starts.
// A file that cannot be opened (a full or read-only disk, a folder that cannot hold it) leaves a
// read-only copy in memory of what it still gives. A write that fails (or any set of a
// transaction that fails), and every write while the file is not open, stays in memory, is read
// back from there, and is retried before every later write and by RetryPending(), which also
// opens the file again; the waiting writes are retried in one commit, so a group never reaches
// the file in part. Trouble() tells the game so it can tell the player; the log gets one line
// when saving starts failing and one when it works again, not one per retry.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;
  struct Entry {
    std::string key;
    Value value;
  };
  enum class Trouble {
    None,
    SetAside,   // the saved file was damaged, kept aside, and a fresh store started
    CannotSave  // progress is kept in memory only (folder unusable, or writes failing)
  };

  // Opens or creates the file; an empty path gives a store in memory without trouble.
  explicit PreferenceStore(const std::filesystem::path& file);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // A key holding another type reads as the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every entry in key order (writes still waiting included).
  std::vector<Entry> All() const;

  const std::filesystem::path& File() const { return _file; }
  // Writes waiting for a retry count as CannotSave until they are saved.
  Trouble GetTrouble() const { return _pending.empty() ? _trouble : Trouble::CannotSave; }
  // Where a damaged file was moved, when it was.
  const std::filesystem::path& SetAsidePath() const { return _setAside; }
  size_t PendingWrites() const { return _pending.size(); }
  // Opens the file if it is not open yet and writes the waiting entries; true when none is left.
  bool RetryPending();
  // Whether the file passes SQLite's integrity check (for tests and tools).
  bool IntegrityOk() const;

  // Groups the sets made while it lives into one commit at its end. Nested transactions join
  // the outermost one.
  class Transaction {
   public:
    explicit Transaction(PreferenceStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    PreferenceStore& _store;
  };

 private:
  using Writes = std::map<std::string, std::optional<Value>, std::less<>>;
  enum class Opened { Ok, Damaged, Failed };
  // Quiet: what failed goes into `why`, for the caller's one log line.
  Opened OpenStore(sqlite3*& db, std::string& why);
  Opened OpenFile(sqlite3*& db, std::string& why) const;
  bool SetAsideDamagedFile(std::string damage, std::string& why);
  bool ReopenFile();
  void OpenMemoryCopy();
  void PrepareStatements();
  void FinalizeStatements();
  void EndTransaction();
  std::optional<Value> Read(std::string_view key) const;
  void Write(std::string_view key, const std::optional<Value>& value);
  bool Store(std::string_view key, const std::optional<Value>& value);
  bool StoreAll(const Writes& writes);
  bool FlushPending();
  void Rollback();
  // The log lines of saving that stops and starts working again: one each, not one per retry.
  void NoteFailure(std::string_view what);
  void NoteSaved();
  sqlite3_stmt* Prepare(const char* sql) const;
  bool Exec(const char* sql) const;

  std::filesystem::path _file;
  std::filesystem::path _setAside;
  Trouble _trouble = Trouble::None;  // found when the file was opened
  sqlite3* _db = nullptr;
  // Whether _db takes the writes: false while it is a read-only copy of a file that could not
  // be opened, when every write waits in _pending.
  bool _writable = true;
  bool _failing = false;  // the last attempt to save failed (and said so in the log)
  sqlite3_stmt* _select = nullptr;
  sqlite3_stmt* _upsert = nullptr;
  sqlite3_stmt* _delete = nullptr;
  // Writes that failed, in key order; an empty value is a deletion.
  Writes _pending;
  int _transactionDepth = 0;
  bool _inTransaction = false;      // BEGIN succeeded; false: the group's sets wait in _pending
  bool _transactionFailed = false;  // a set of the open group failed: the group is rolled back
  // What the open transaction wrote: kept for the retry should its commit fail.
  Writes _transactionWrites;
};

}  // namespace engine
