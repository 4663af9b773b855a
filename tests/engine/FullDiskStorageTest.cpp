// The store on a disk that is full (or refuses writes) from the start or during the run: nothing
// of the session is lost once writes work again, the player is told once, and the log gets one
// line when saving stops working and one when it works again, not one per retry.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// SQLite's own file layer with every write failing as a full disk fails while `full` is set: a
// wrapper registered as the default, so the store opens its file through it.
class FullDisk {
 public:
  // Copies the default layer whole, so every function not replaced here, such as deleting a file
  // or checking that it exists, still goes to SQLite's own code. SQLite keeps the address of
  // `_vfs`, so this object must stay in place while it is registered.
  FullDisk() {
    _real = sqlite3_vfs_find(nullptr);
    _vfs = *_real;
    _vfs.zName = "full-disk";
    // SQLite allocates this many bytes per open file: the record first, then room for the real
    // layer's own file data behind it.
    _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
    // Open is a static function, and this pointer is its way back to the object.
    _vfs.pAppData = this;
    _vfs.xOpen = &Open;
    sqlite3_vfs_register(&_vfs, 1);
  }
  // Runs after the stores have closed their files, because each test declares its stores after the
  // disk. Registering the real layer again with 1 makes it the default for later tests.
  ~FullDisk() {
    sqlite3_vfs_unregister(&_vfs);
    sqlite3_vfs_register(_real, 1);
  }
  // Read on each write and truncation, so flipping it also affects files that are already open.
  bool full = false;

 private:
  // SQLite only knows the `sqlite3_file` at the start, so `base` must stay the first member for
  // the casts between the two to hold.
  struct File {
    sqlite3_file base;
    FullDisk* disk;
    sqlite3_file* real;  // SQLite's own file, right behind this record
  };
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  static bool Full(sqlite3_file* f) { return reinterpret_cast<File*>(f)->disk->full; }

  // Opening ignores `full`: the file itself can be opened on a full disk, and the failure comes
  // with the first write to it.
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* disk = static_cast<FullDisk*>(vfs->pAppData);
    auto* file = reinterpret_cast<File*>(f);
    file->disk = disk;
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    // The real layer gets its own vfs pointer, not the wrapper, since its code may read its own
    // data from there.
    const int rc = disk->_real->xOpen(disk->_real, name, file->real, flags, outFlags);
    // SQLite calls xClose only on a file whose methods are set, so a failed open leaves them null
    // and Close never runs on it.
    file->base.pMethods = rc == SQLITE_OK ? &kMethods : nullptr;
    return rc;
  }
  static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
  static int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
  }
  // Fails before touching the real file, so a refused write leaves no partial data behind. Reads,
  // locks and syncs keep working while the disk is full.
  static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    return Full(f) ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Full(f) ? SQLITE_FULL : Real(f)->pMethods->xTruncate(Real(f), size);
  }
  static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
  static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
  static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
  static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
  static int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
  }
  static int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
  }
  static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
  static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
  static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
  }
  static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
  }
  static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
  static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

  // Version 2 of the table adds the shared-memory calls that write-ahead logging needs. The two
  // fetch entries belong to version 3, so SQLite does not look at them here.
  static constexpr sqlite3_io_methods kMethods = {
      .iVersion = 2,
      .xClose = &Close,
      .xRead = &Read,
      .xWrite = &Write,
      .xTruncate = &Truncate,
      .xSync = &Sync,
      .xFileSize = &FileSize,
      .xLock = &Lock,
      .xUnlock = &Unlock,
      .xCheckReservedLock = &CheckReservedLock,
      .xFileControl = &FileControl,
      .xSectorSize = &SectorSize,
      .xDeviceCharacteristics = &DeviceCharacteristics,
      .xShmMap = &ShmMap,
      .xShmLock = &ShmLock,
      .xShmBarrier = &ShmBarrier,
      .xShmUnmap = &ShmUnmap,
      .xFetch = nullptr,
      .xUnfetch = nullptr,
  };

  // The default layer found at construction: it does the real work and becomes the default again
  // at the end.
  sqlite3_vfs* _real = nullptr;
  sqlite3_vfs _vfs{};
};

// Log lines that name the store.
size_t StoreLines(const Log& log) { return log.Count("PreferenceStore:"); }
std::string AllLines(const Log& log) { return testing::PrintToString(log.Lines()); }

// The disk is full before the store opens, so the trouble must show right after construction. The
// inner scope then closes the store, and the second one can only read what reached the file.
TEST(FullDiskStorageTest, ADiskFullFromTheStartKeepsTheSessionAndSavesItOnceSpaceComesBack) {
  testing_support::TestEngine t;
  FullDisk disk;
  const auto file = t.dir.Path() / "saved" / "prefs.sqlite";
  disk.full = true;
  // Drops the lines logged so far, so that the counts below start at zero.
  t->log.ClearLines();
  {
    PreferenceStore prefs(file);
    EXPECT_EQ(prefs.GetTrouble(), PreferenceStore::Trouble::CannotSave);
    prefs.SetInt("Level", 4);
    {
      // Two writes grouped until the scope ends; with the disk full they wait along with the
      // single writes around them.
      PreferenceStore::Transaction grant(prefs);
      prefs.SetInt("Coin", 300);
      prefs.SetString("chest_opened", "5");
    }
    prefs.SetInt("Level", 5);
    // Fifty failed retries must add no line, so the count two lines down stays at 1.
    for (int retry = 0; retry < 50; ++retry) EXPECT_FALSE(prefs.RetryPending());
    EXPECT_EQ(prefs.GetInt("Level"), 5) << "reads see what waits";
    EXPECT_EQ(StoreLines(t->log), 1u) << AllLines(t->log);

    disk.full = false;
    // True once the waiting writes are in the file. This success logs the second line.
    EXPECT_TRUE(prefs.RetryPending());
    EXPECT_EQ(prefs.GetTrouble(), PreferenceStore::Trouble::None);
    EXPECT_EQ(StoreLines(t->log), 2u) << AllLines(t->log);
    // Written after the recovery, so the file must end with 6 and not with the 5 that waited.
    prefs.SetInt("Level", 6);
  }
  EXPECT_FALSE(t->log.Contains("ROLLBACK"));
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetTrouble(), PreferenceStore::Trouble::None);
  EXPECT_EQ(reopened.GetInt("Level"), 6);
  EXPECT_EQ(reopened.GetInt("Coin"), 300);
  EXPECT_EQ(reopened.GetString("chest_opened"), "5");
  EXPECT_TRUE(reopened.IntegrityOk());
}

// The first write lands in the file and everything after it waits. The last group sets Coin to 10
// + 199 = 209 and spins to 199, so both values must arrive together at the end.
TEST(FullDiskStorageTest, ADiskThatFillsDuringTheRunLogsEachChangeOnceAndKeepsGroupsWhole) {
  testing_support::TestEngine t;
  FullDisk disk;
  const auto file = t.dir.Path() / "prefs.sqlite";
  PreferenceStore prefs(file);
  prefs.SetInt("Coin", 10);
  disk.full = true;
  t->log.ClearLines();
  for (int i = 0; i < 200; ++i) {
    PreferenceStore::Transaction grant(prefs);
    prefs.SetInt("Coin", 10 + i);
    prefs.SetInt("spins", i);
  }
  // Single writes after the groups, which must not add log lines either.
  for (int i = 0; i < 200; ++i) prefs.SetInt("frame", i);
  EXPECT_FALSE(prefs.RetryPending());
  EXPECT_EQ(prefs.GetTrouble(), PreferenceStore::Trouble::CannotSave);
  EXPECT_EQ(StoreLines(t->log), 1u) << AllLines(t->log);
  EXPECT_FALSE(t->log.Contains("ROLLBACK")) << "no rollback of a transaction the disk already ended";
  // A second store on the same file reads only what is on disk, so it still sees the 10 from
  // before the disk filled.
  EXPECT_EQ(PreferenceStore(file).GetInt("Coin"), 10) << "nothing reached the file";

  disk.full = false;
  // No retry is called here: the write itself must empty the queue, leaving nothing pending and
  // frame at 200.
  prefs.SetInt("frame", 200);  // the next write takes the waiting ones with it
  EXPECT_EQ(prefs.PendingWrites(), 0u);
  EXPECT_EQ(StoreLines(t->log), 2u) << AllLines(t->log);
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("Coin"), 209);
  EXPECT_EQ(reopened.GetInt("spins"), 199);
  EXPECT_EQ(reopened.GetInt("frame"), 200);
}

// The entries in key order: the file's rows with the waiting writes over them.
TEST(FullDiskStorageTest, AllMergesTheWaitingWritesIntoTheFilesRows) {
  // Each kind of waiting write meets the rows a, c and e: b falls between two rows, c is deleted,
  // e changes from a number to a string, and f comes after the last row. Only a is listed as the
  // file has it.
  testing_support::TestEngine t;
  FullDisk disk;
  PreferenceStore prefs(t.dir.Path() / "prefs.sqlite");
  for (const char* key : {"a", "c", "e"}) prefs.SetInt(key, 1);
  disk.full = true;
  prefs.SetInt("b", 2);
  prefs.DeleteKey("c");
  prefs.SetString("e", "new");
  prefs.SetInt("f", 2);
  // The deletion counts as a waiting write too, which makes four.
  ASSERT_EQ(prefs.PendingWrites(), 4u);
  std::vector<std::string> listed;
  for (const auto& entry : prefs.All())
    listed.push_back(entry.key + "=" + std::visit([](const auto& v) { return fmt::format("{}", v); }, entry.value));
  EXPECT_EQ(listed, (std::vector<std::string>{"a=1", "b=2", "e=new", "f=2"}));
}

}  // namespace
