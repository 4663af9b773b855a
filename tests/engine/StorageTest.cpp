/*
 * Checks that saved data survives what can happen to a process or its file. The preference store
 * is reopened, killed in mid-write and pointed at a path it cannot open; the keyed JSON file is
 * edited and then damaged on disk. The kill cases fork a child that writes and reports over a
 * pipe, and the parent kills it and opens the same file afresh to see what remained.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/KeyedSaveFile.h"
#include "engine/PreferenceStore.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

TEST(PreferenceStoreTest, KeepsValuesAndTypesAcrossReopen) {
  testing_support::TempDir dir;
  const auto file = dir.Path() / "prefs.sqlite";
  {
    // The inner block closes this store before the file is opened again, so the values below come
    // from the file.
    PreferenceStore prefs(file);
    prefs.SetInt("Level", 12);
    prefs.SetFloat("volume", 0.25f);
    prefs.SetString("level_data", R"({"3":{"level":3,"bestScore":120}})");
    prefs.SetInt("changes", 1);
    prefs.SetString("changes", "now text");
    prefs.SetInt("gone", 5);
    prefs.DeleteKey("gone");
  }
  PreferenceStore prefs(file);
  EXPECT_EQ(prefs.GetInt("Level", 1), 12);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.25f);
  EXPECT_EQ(prefs.GetString("level_data"), R"({"3":{"level":3,"bestScore":120}})");
  // A key keeps the type it was last written with; reading it as another type gives the default.
  EXPECT_EQ(prefs.GetInt("changes", -7), -7);
  EXPECT_EQ(prefs.GetString("changes"), "now text");
  EXPECT_EQ(prefs.GetString("Level", "x"), "x");
  EXPECT_FALSE(prefs.HasKey("gone"));
  EXPECT_EQ(prefs.GetInt("gone", 3), 3);
  // Level, volume, level_data and changes: rewriting a key with another type leaves one entry, and
  // a deleted key leaves none.
  EXPECT_EQ(prefs.All().size(), 4u);
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("Level"));
}

TEST(PreferenceStoreTest, KilledWriterLosesNoCompletedWrite) {
  testing_support::TempDir dir;
  const auto file = dir.Path() / "prefs.sqlite";
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    // The child opens its store after the fork, so no open handle is shared between the two
    // processes.
    PreferenceStore prefs(file);
    for (int i = 1;; ++i) {
      prefs.SetInt("counter", i);
      prefs.SetString("text", std::to_string(i));
      // A number is reported only after both of its sets have returned, so whatever the parent
      // reads must already be in the file. _exit leaves without running the exit handlers
      // inherited from the test process.
      if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(1);
    }
  }
  ::close(pipeFds[1]);
  // The parent's copy of the write end is closed first; otherwise the draining loop below would
  // never see the end of the pipe.
  int last = 0;
  for (int n = 0; n < 200; ++n) ASSERT_EQ(::read(pipeFds[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Drain what the writer reported before it died.
  int value;
  while (::read(pipeFds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) last = value;
  ::close(pipeFds[0]);

  PreferenceStore prefs(file);
  // Counter is set before text, so a kill between them can leave, say, 251 and "250" when 250 was
  // the last report.
  const int stored = prefs.GetInt("counter");
  EXPECT_GE(stored, last);  // every reported write survived; at most one more was in flight
  EXPECT_LE(stored, last + 1);
  EXPECT_GE(std::stoi(prefs.GetString("text", "0")), last);
}

// A writer killed inside a transaction keeps none of its sets; one killed after it keeps all.
TEST(PreferenceStoreTest, AKilledTransactionLandsWholeOrNotAtAll) {
  for (const bool commitFirst : {false, true}) {
    SCOPED_TRACE(commitFirst ? "killed after the commit" : "killed inside the transaction");
    testing_support::TempDir dir;
    const auto file = dir.Path() / "prefs.sqlite";
    // The temporary store is closed at the end of this statement, before the fork.
    PreferenceStore(file).SetInt("Coin", 100);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      PreferenceStore prefs(file);
      {
        PreferenceStore::Transaction grant(prefs);
        prefs.SetInt("Coin", 150);
        {
          // The end of this inner scope must not commit by itself: in the run killed inside the
          // transaction it has already ended, and last_claim is still expected to be missing.
          PreferenceStore::Transaction nested(prefs);  // joins the outer one
          prefs.SetString("last_claim", "42");
        }
        if (!commitFirst) {
          const char ready = 1;
          if (::write(pipeFds[1], &ready, 1) != 1) ::_exit(1);
          // Waiting here keeps the outer transaction open. SIGKILL runs no destructors, so nothing
          // can commit it on the way out.
          for (;;) ::pause();
        }
      }
      const char ready = 1;
      if (::write(pipeFds[1], &ready, 1) != 1) ::_exit(1);
      for (;;) ::pause();
    }
    ::close(pipeFds[1]);
    char ready = 0;
    // Blocks until the child has reached its waiting point, so the kill strikes a known state.
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);

    PreferenceStore prefs(file);
    EXPECT_EQ(prefs.GetInt("Coin"), commitFirst ? 150 : 100);
    EXPECT_EQ(prefs.GetString("last_claim"), commitFirst ? "42" : "");
  }
}

TEST(PreferenceStoreTest, UnopenableFileFallsBackToMemory) {
  testing_support::TestEngine t;
  // Directories cannot be created under /proc, so opening fails whatever rights the test has.
  PreferenceStore prefs("/proc/definitely/not/here.sqlite");
  prefs.SetInt("a", 1);
  EXPECT_EQ(prefs.GetInt("a"), 1);
  EXPECT_TRUE(t->log.Contains("cannot open"));
}

TEST(KeyedSaveFileTest, SetGetDeleteAndDamagedFileReadsEmpty) {
  testing_support::TestEngine t;
  const auto path = t.dir.Path() / "Game" / "HardLevelData.json";
  KeyedSaveFile file(path);
  EXPECT_FALSE(file.Get("level_data").has_value());
  ASSERT_TRUE(file.Set("level_data", {{"1", {{"level", 1}}}}));
  // Writing a second key must keep the first, which is read back next.
  ASSERT_TRUE(file.Set("other", 5));
  EXPECT_EQ(file.Get("level_data")->at("1").at("level"), 1);
  EXPECT_TRUE(file.Delete("level_data"));
  EXPECT_FALSE(file.HasKey("level_data"));
  EXPECT_EQ(*file.Get("other"), 5);
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));

  // Replaces the file with JSON cut off in the middle; the temporary stream closes with the
  // statement. The same object then has to read the disk again to notice.
  std::ofstream(path) << "{\"level_data\": {\"1\"";
  EXPECT_FALSE(file.Get("level_data").has_value());
  EXPECT_TRUE(t->log.Contains("damaged"));
}

}  // namespace
