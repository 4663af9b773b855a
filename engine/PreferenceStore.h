#pragma once
// Integer, float and string entries by key in one SQLite file. Every set is committed before it
// returns (WAL journal), so a killed process loses no completed write. Sets that must land
// together (a grant and the record that it was granted) go inside one Transaction: a process
// killed before it ends keeps none of them.
#include <filesystem>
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

  // Opens or creates the file; an empty path or a file that cannot be opened gives a store in
  // memory (logged), so the game still runs.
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
  // Every entry in key order.
  std::vector<Entry> All() const;

  const std::filesystem::path& File() const { return file_; }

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
  std::optional<Value> Read(std::string_view key) const;
  void Write(std::string_view key, const Value& value);
  sqlite3_stmt* Prepare(const char* sql) const;
  void Exec(const char* sql) const;

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  int transactionDepth_ = 0;
};

}  // namespace engine
