#pragma once
// Integer, float and string entries by key in one SQLite file. Every set is committed before it
// returns (WAL journal), so a killed process loses no completed write. Sets that must land
// together (a grant and the record that it was granted) go inside one Transaction: a process
// killed before it ends keeps none of them.
//
// A damaged file (not a database, failing its integrity check, or holding other tables) is never
// written over: it is renamed aside ("prefs.damaged-<UTC time>.sqlite") and a fresh store starts.
// A folder that cannot hold the file gives a store in memory (with what could still be read).
// A write that fails (or any set of a transaction that fails) stays in memory, is read back from
// there, and is retried before every later write and by RetryPending(); the waiting writes are
// retried in one commit, so a group never reaches the file in part. Trouble() tells the game so
// it can tell the player.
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

  const std::filesystem::path& File() const { return file_; }
  // Writes waiting for a retry count as CannotSave until they are saved.
  Trouble GetTrouble() const { return pending_.empty() ? trouble_ : Trouble::CannotSave; }
  // Where a damaged file was moved, when it was.
  const std::filesystem::path& SetAsidePath() const { return setAside_; }
  size_t PendingWrites() const { return pending_.size(); }
  // Writes the waiting entries; true when none is left.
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
    PreferenceStore& store_;
  };

 private:
  enum class Opened { Ok, Damaged, Failed };
  Opened OpenFile();
  void SetAsideDamagedFile();
  void OpenMemoryCopy();
  void PrepareStatements();
  void FinalizeStatements();
  void EndTransaction();
  std::optional<Value> Read(std::string_view key) const;
  void Write(std::string_view key, const std::optional<Value>& value);
  bool Store(std::string_view key, const std::optional<Value>& value);
  bool StoreAll(const std::map<std::string, std::optional<Value>, std::less<>>& writes);
  sqlite3_stmt* Prepare(const char* sql) const;
  bool Exec(const char* sql) const;

  std::filesystem::path file_;
  std::filesystem::path setAside_;
  Trouble trouble_ = Trouble::None;  // found when the file was opened
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  // Writes that failed, in key order; an empty value is a deletion.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  int transactionDepth_ = 0;
  bool inTransaction_ = false;      // BEGIN succeeded; false: the group's sets wait in pending_
  bool transactionFailed_ = false;  // a set of the open group failed: the group is rolled back
  // What the open transaction wrote: kept for the retry should its commit fail.
  std::map<std::string, std::optional<Value>, std::less<>> transactionWrites_;
};

}  // namespace engine
