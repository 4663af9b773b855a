// A damaged or unusable preference file is kept aside, never written over; failed writes are kept
// and retried; the log keeps only the last runs.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Opened in binary so that comparisons are byte for byte, without newline translation. A file that
// cannot be opened reads as an empty string, the same as an empty file.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Opens its own connection, apart from any PreferenceStore, and creates the file if it is missing.
// A failed ASSERT leaves only this helper, not the calling test.
void Sql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

TEST(DamagedStorageTest, ADamagedFileIsKeptAsideAndAFreshStoreStarts) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
  } cases[] = {
      {"not a database", [](const auto& file) { std::ofstream(file) << "these are not the bytes of a database"; }},
      {"a wrong table",
       [](const auto& file) { Sql(file, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x')"); }},
      {"another program's tables", [](const auto& file) { Sql(file, "CREATE TABLE photos (id INTEGER)"); }},
      {"truncated",
       [](const auto& file) {
         {
           // The inner scope closes the store before the file is cut. The 400 values of 200
           // characters make 80,000 bytes, enough to spread over many pages.
           PreferenceStore prefs(file);
           for (int i = 0; i < 400; ++i) prefs.SetString("key" + std::to_string(i), std::string(200, 'x'));
         }
         // SQLite files are whole pages long, so half the size plus 100 bytes ends in the middle
         // of a page.
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2 + 100);
       }},
      {"a folder", [](const auto& file) { std::filesystem::create_directories(file / "inside"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine t;
    const auto file = t.dir.Path() / "saved" / "prefs.sqlite";
    std::filesystem::create_directories(file.parent_path());
    c.damage(file);
    // Recorded before the store opens, because afterwards the path holds the fresh database. A
    // folder has no bytes to compare, so its inner directory serves as the evidence instead.
    const bool wasFolder = std::filesystem::is_directory(file);
    const std::string before = wasFolder ? std::string{} : ReadAll(file);
    {
      // This scope closes the first store, so that the second one below reads from the file and
      // not from anything still held in memory.
      PreferenceStore prefs(file);
      EXPECT_EQ(prefs.GetTrouble(), PreferenceStore::Trouble::SetAside);
      ASSERT_FALSE(prefs.SetAsidePath().empty());
      EXPECT_NE(prefs.SetAsidePath().filename().string().find("prefs.damaged-"), std::string::npos);
      if (wasFolder)
        EXPECT_TRUE(std::filesystem::is_directory(prefs.SetAsidePath() / "inside"));
      else
        EXPECT_EQ(ReadAll(prefs.SetAsidePath()), before) << "the damaged file is kept byte for byte";
      prefs.SetInt("Level", 7);
    }
    PreferenceStore again(file);
    // Setting aside happens once: the replacement is a sound database, so the next opening reports
    // no trouble.
    EXPECT_EQ(again.GetTrouble(), PreferenceStore::Trouble::None);
    EXPECT_EQ(again.GetInt("Level"), 7) << "the fresh store keeps what this run wrote";
    EXPECT_TRUE(again.IntegrityOk());
  }
}

TEST(DamagedStorageTest, ADataPathThatIsAFileKeepsTheRunInMemoryAndSaysSo) {
  testing_support::TempDir dir;
  std::ofstream(dir.Path() / "data") << "a file where the folder should be";
  // The parent of the database path is an ordinary file, so neither the folder nor the database
  // can be created. The obstacle is not the preference file itself, so nothing is moved aside and
  // the run continues in memory.
  PreferenceStore prefs(dir.Path() / "data" / "prefs.sqlite");
  EXPECT_EQ(prefs.GetTrouble(), PreferenceStore::Trouble::CannotSave);
  prefs.SetInt("Coin", 40);
  EXPECT_EQ(prefs.GetInt("Coin"), 40);
  EXPECT_EQ(ReadAll(dir.Path() / "data"), "a file where the folder should be");
}

// Another connection holds the write lock: the write waits in memory, reads see it, and it is
// saved once the lock is gone.
TEST(DamagedStorageTest, AFailedWriteIsKeptReadBackAndSavedByTheRetry) {
  testing_support::TestEngine t;
  const auto file = t.dir.Path() / "locked.sqlite";
  PreferenceStore prefs(file);
  // Written before the lock is taken, so the file holds 10. Reading 25 later therefore proves that
  // the waiting value hides the older saved one.
  prefs.SetInt("Coin", 10);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  prefs.SetInt("Coin", 25);
  EXPECT_EQ(prefs.GetInt("Coin"), 25);
  EXPECT_EQ(prefs.PendingWrites(), 1u);
  EXPECT_EQ(prefs.GetTrouble(), PreferenceStore::Trouble::CannotSave);
  EXPECT_TRUE(t->log.Contains("cannot write 'Coin'"));
  // The other connection changed nothing; the commit only releases its lock.
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(prefs.RetryPending());
  EXPECT_EQ(prefs.GetTrouble(), PreferenceStore::Trouble::None);
  // A new store has no waiting writes of its own, so 25 must come from the file.
  EXPECT_EQ(PreferenceStore(file).GetInt("Coin"), 25);
}

// A transaction that cannot take the write lock: neither of its sets is dropped; both wait in
// memory and the retry saves them.
TEST(DamagedStorageTest, ATransactionThatCannotWriteKeepsAllItsSetsForTheRetry) {
  testing_support::TestEngine t;
  const auto file = t.dir.Path() / "locked.sqlite";
  PreferenceStore prefs(file);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    // The lock is already held when the group begins, and the group ends with this scope. The
    // checks below therefore see the state after its end has failed as well.
    PreferenceStore::Transaction grant(prefs);
    prefs.SetInt("Coin", 300);
    prefs.SetString("chest_opened", "5");
  }
  EXPECT_EQ(prefs.GetInt("Coin"), 300);
  EXPECT_EQ(prefs.GetString("chest_opened"), "5");
  EXPECT_EQ(prefs.PendingWrites(), 2u);
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(prefs.RetryPending());
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("Coin"), 300);
  EXPECT_EQ(reopened.GetString("chest_opened"), "5");
}

// One set of a group fails (the file refuses that key, as a full disk might): the group's other
// set must not reach the file alone, neither at the end of the group nor by the retry; once the
// file takes writes again the retry saves the group whole.
TEST(DamagedStorageTest, AGroupReachesTheFileWholeOrNotAtAll) {
  testing_support::TestEngine t;
  const auto file = t.dir.Path() / "refusing.sqlite";
  PreferenceStore prefs(file);
  // Runs after the store is constructed, because the trigger needs the prefs table to exist. It is
  // stored in the file, so it applies to the store's own connection too, and it refuses only the
  // chest_opened key.
  Sql(file,
      "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'chest_opened' "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  {
    PreferenceStore::Transaction grant(prefs);
    prefs.SetInt("Coin", 300);
    prefs.SetString("chest_opened", "5");
    prefs.SetInt("Coin", 320);  // set after the failure: the newer value
  }
  EXPECT_EQ(prefs.GetInt("Coin"), 320);
  EXPECT_EQ(prefs.GetString("chest_opened"), "5");
  // Three sets but two keys: the second Coin value replaces the first, so 320 waits and 300 is
  // gone.
  EXPECT_EQ(prefs.PendingWrites(), 2u);
  // Asked through a second store, since the first would answer from its waiting writes and hide
  // what the file really holds.
  EXPECT_FALSE(PreferenceStore(file).HasKey("Coin")) << "the grant reached the file without its record";
  // The trigger is still there, so the retry must fail as a group and not save Coin, which on its
  // own would be accepted.
  EXPECT_FALSE(prefs.RetryPending());
  EXPECT_FALSE(PreferenceStore(file).HasKey("Coin")) << "the retry saved the grant without its record";

  Sql(file, "DROP TRIGGER refuse");
  EXPECT_TRUE(prefs.RetryPending());
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("Coin"), 320);
  EXPECT_EQ(reopened.GetString("chest_opened"), "5");
}

// A set of a key whose earlier write failed is the newer value: it must be the one on disk, however
// the failure ends (a lock released, a refusing file mended) and whether the set is in a group.
TEST(DamagedStorageTest, ASetAfterAFailedWriteOfTheSameKeyWinsOnDisk) {
  const char* kRefuse25 = "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.value = 25 "
                          "BEGIN SELECT RAISE(ABORT, 'disk full'); END";
  const char* kRefuseUpdate25 = "CREATE TRIGGER refuse_update BEFORE UPDATE ON prefs WHEN NEW.value = 25 "
                                "BEGIN SELECT RAISE(ABORT, 'disk full'); END";
  const struct {
    const char* name;
    bool lock;  // the failure: another connection holds the write lock, else the file refuses 25
    std::function<void(PreferenceStore&, const std::function<void()>& mend)> play;
  } cases[] = {
      // (a lock costs the store's busy wait of 2 s per blocked write: one row of it)
      {"lock released, then set", true, [](PreferenceStore& p, auto& mend) { p.SetInt("Coin", 25); mend(); p.SetInt("Coin", 40); }},
      {"refused value, then set", false, [](PreferenceStore& p, auto&) { p.SetInt("Coin", 25); p.SetInt("Coin", 40); }},
      {"refused value, then set in a group", false,
       [](PreferenceStore& p, auto&) {
         p.SetInt("Coin", 25);
         PreferenceStore::Transaction group(p);
         p.SetInt("Coin", 40);
       }},
      {"refused value, then set and mended", false,
       [](PreferenceStore& p, auto& mend) { p.SetInt("Coin", 25); p.SetInt("Coin", 40); mend(); p.RetryPending(); }},
      {"refused value in a group, then set outside", false,
       [](PreferenceStore& p, auto& mend) {
         {
           PreferenceStore::Transaction group(p);
           p.SetInt("Coin", 25);
         }
         p.SetInt("Coin", 40);
         mend();
         p.RetryPending();
       }},
  };
  for (const auto& c : cases) {
    testing_support::TestEngine t;
    const auto file = t.dir.Path() / "prefs.sqlite";
    PreferenceStore prefs(file);
    prefs.SetInt("Coin", 10);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
    if (c.lock) {
      ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    } else {
      ASSERT_EQ(sqlite3_exec(other, kRefuse25, nullptr, nullptr, nullptr), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(other, kRefuseUpdate25, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    bool mended = false;
    const std::function<void()> mend = [&] {
      mended = true;
      if (c.lock) {
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
      } else {
        sqlite3_exec(other, "DROP TRIGGER refuse", nullptr, nullptr, nullptr);
        sqlite3_exec(other, "DROP TRIGGER refuse_update", nullptr, nullptr, nullptr);
      }
    };
    c.play(prefs, mend);
    if (!mended) mend();
    sqlite3_close(other);
    prefs.RetryPending();
    EXPECT_TRUE(t->log.Contains("cannot write 'Coin'")) << c.name << ": the first write did not fail";
    EXPECT_EQ(prefs.GetInt("Coin"), 40) << c.name;
    EXPECT_EQ(PreferenceStore(file).GetInt("Coin"), 40) << c.name;
  }
}

// Rows another program wrote with numbers beyond their kind read as absent, never converted.
TEST(DamagedStorageTest, ANumberBeyondItsKindReadsAsAbsent) {
  testing_support::TestEngine t;
  const auto file = t.dir.Path() / "foreign.sqlite";
  { PreferenceStore(file).SetInt("Level", 3); }
  Sql(file, "INSERT INTO prefs VALUES ('Coin', 0, 1099511627776), ('Volume', 1, 1e300), ('Music', 1, 0.5)");
  PreferenceStore prefs(file);
  EXPECT_EQ(prefs.GetInt("Coin", -1), -1);
  EXPECT_EQ(prefs.GetFloat("Volume", -1), -1);
  EXPECT_EQ(prefs.GetFloat("Music"), 0.5f);
  std::vector<std::string> keys;
  for (const auto& entry : prefs.All()) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Level", "Music"}));
}

TEST(LogFileTest, KeepsTheLastRunsOnly) {
  testing_support::TempDir dir;
  const auto file = dir.Path() / "shelftrio.log";
  // Each pass constructs and destroys a Log, which counts as one run. The newest run keeps the
  // plain name and the one before moves to .1, so after seven runs these hold 7 and 6.
  for (int run = 1; run <= 7; ++run) Log(file, false).Write(LogLevel::Info, "run " + std::to_string(run));
  EXPECT_EQ(ReadAll(file), "run 7\n");
  EXPECT_EQ(ReadAll(dir.Path() / "shelftrio.1.log"), "run 6\n");
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) ++files;
  // Counts everything in the folder, so an old run left under any name would fail too.
  EXPECT_EQ(files, Log::kKeptRuns);
}

}  // namespace
