/*
 * Checks that saved progress survives restarts, kills, damage, full or read-only disks, locks held
 * by others and folders without permission. Most tests run an engine on a temporary folder, change
 * values, let a frame or the engine's end save them, and read the store again through a new
 * engine, a plain Preferences or a separate SQLite connection. Where a process has to be killed or
 * to give up its rights, a forked child plays the game and the parent judges by its exit status or
 * by the files. Captured log lines show what the player is told.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/engine.h"
#include "engine/parse_integer.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "faulty_disk.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace {

/// While set, every lock fails, as on a file system that has none.
bool locks_fail = false;

}  // namespace

// Defined in the program itself, this takes the place of the C library's flock for calls from the
// engine too. The real one is the next definition that the dynamic linker finds, looked up once on
// first use.
extern "C" int flock(int fd, int operation) {
  if (locks_fail) {
    errno = ENOLCK;
    return -1;
  }
  static const auto real = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
  return real(fd, operation);
}

namespace tavrinel {
namespace {

class Storage : public testing::Test {
 protected:
  EngineOptions Options() const { return {.data_dir = dir_.path()}; }
  std::filesystem::path Store() const { return dir_.path() / Preferences::kFileName; }

  void Execute(const char* sql) const { Execute(Store(), sql); }

  // Opens a connection of its own, as another program would, and closes it at once so that it
  // holds no lock afterwards.
  static void Execute(const std::filesystem::path& store, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_open(store.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }

  /// The coins in the file, as another program reads them.
  static int StoredCoins(const std::filesystem::path& folder) {
    sqlite3* database = nullptr;
    const std::string store = (folder / Preferences::kFileName).string();
    sqlite3_open_v2(store.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    std::string coins;
    const auto keep = [](void* to, int, char** values, char**) {
      *static_cast<std::string*>(to) = values[0];
      return 0;
    };
    sqlite3_exec(database, "SELECT value FROM preferences WHERE key = 'coins'", keep, &coins,
                 nullptr);
    sqlite3_close(database);
    // A value that does not read as a number gives -1, which no test here stores as its coins.
    return ParseInteger(coins).value_or(-1);
  }

  TempDir dir_;
  LogCapture log_;
};

TEST_F(Storage, ValuesOutliveTheRunAndBadNumbersReadAsTheirDefault) {
  {
    // The block ends this engine before the next one opens the same folder, since only one may
    // have it at a time.
    const Engine engine(Options());
    prefs().SetInt("coins", -12);
    prefs().SetString("it's", "a 'text'");
    // Too large for a 32-bit int, whereas "12x" below begins as a number but does not end as one.
    // Both must give the default, not a part of the value.
    prefs().SetString("huge", "99999999999");
    prefs().SetString("tail", "12x");
  }
  const Engine engine(Options());
  EXPECT_EQ(prefs().GetInt("coins"), -12);
  EXPECT_EQ(prefs().GetString("it's"), "a 'text'");
  for (const char* key : {"it's", "huge", "tail", "missing"})
    EXPECT_EQ(prefs().GetInt(key, 7), 7) << key;
}

TEST_F(Storage, AKillLeavesAllOfAFramesChangesOrNone) {
  constexpr int kKills = 200;
  for (int round = 0; round < kKills; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      Engine engine(Options());
      for (bool first = true;; first = false) {
        // Coins fall by 10 for each booster gained, so after any number of whole frames coins
        // equal -10 times the boosters. A save that took in only one of the two would break this.
        prefs().SetInt("coins", prefs().GetInt("coins") - 10);
        prefs().SetInt("boosters", prefs().GetInt("boosters") + 1);
        engine.Frame();
        // Closing the pipe tells the parent that one frame is done. Only the first pass may do it,
        // as the descriptor is no longer the pipe's afterwards.
        if (first) close(ready[1]);
      }
    }
    // The parent gives up its own writing end first; while that was open, the read below would
    // never meet the end of the pipe.
    close(ready[1]);
    char end_of_pipe = 0;
    ASSERT_EQ(read(ready[0], &end_of_pipe, 1), 0);
    close(ready[0]);
    // The wait grows from 0 to 1393 microseconds over the rounds, so that the kill falls at
    // different points of a frame.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 7));
    kill(child, SIGKILL);
    // Waits until the child is really gone, and with it its hold on the folder, before the parent
    // opens the store.
    waitpid(child, nullptr, 0);

    const Engine engine(Options());
    // Each round saves at least one frame before the kill, so after round 0 there is at least 1
    // booster, after round 1 at least 2.
    ASSERT_GT(prefs().GetInt("boosters"), round);
    ASSERT_EQ(prefs().GetInt("coins"), -10 * prefs().GetInt("boosters"));
  }
}

TEST_F(Storage, EachDamagedStoreIsSetAsideUntouched) {
  {
    const Engine engine(Options());
    prefs().SetInt("coins", 5);
  }
  std::string torn = *ReadFile(Store());
  // Leaves the start of the file whole, so that it still looks like a database. With SQLite's
  // usual pages of 4096 bytes, this spoils the beginning of the second page.
  torn.replace(4096, 64, 64, '\xff');
  const std::string damaged[] = {torn, "no database, but long enough to be taken for one"};

  for (const std::string& content : damaged) {
    // In the second round this replaces the fresh store that the first round made, so the two
    // damaged files must get different numbers.
    dir_.Write(Store().filename(), content);
    const Engine engine(Options());
    EXPECT_FALSE(prefs().HasKey("coins"));
    prefs().SetInt("coins", 9);
  }
  EXPECT_EQ(ReadFile(Store().string() + ".damaged-1"), damaged[0]);
  EXPECT_EQ(ReadFile(Store().string() + ".damaged-2"), damaged[1]);
  EXPECT_EQ(log_.Count("starts afresh"), 2);
  EXPECT_EQ(Preferences(dir_.path()).GetInt("coins"), 9);
}

TEST_F(Storage, AFailedSaveWritesNothingAndGoesAgain) {
  Engine engine(Options());
  // RAISE(FAIL) stops the statement but leaves what the transaction did before it. The store has
  // to roll back by itself, or "first" might be saved without "second".
  Execute(
      "CREATE TRIGGER full BEFORE INSERT ON preferences WHEN NEW.key = 'second' "
      "BEGIN SELECT RAISE(FAIL, 'full'); END");
  for (int value : {1, 2}) {
    prefs().SetInt("first", value);
    prefs().SetInt("second", value);
    engine.Frame();
  }
  // Both frames fail, yet the message comes once, and the game goes on with the newest value in
  // memory.
  EXPECT_EQ(log_.Count("cannot be saved"), 1);
  EXPECT_EQ(prefs().GetInt("second"), 2);
  EXPECT_FALSE(Preferences(dir_.path()).HasKey("first"));

  Execute("DROP TRIGGER full");
  // The save that this change sets off must also carry the values left over from the failed ones.
  prefs().SetInt("third", 3);
  engine.Frame();
  EXPECT_EQ(Preferences(dir_.path()).GetInt("second"), 2);
}

TEST_F(Storage, AStoreThatCannotBeWrittenIsShownAsLastSavedAndLeftAlone) {
  struct Case {
    const char* name;
    DiskFault fault;
    const char* how_it_was_left;
  };
  const Case cases[] = {
      {"a full disk", DiskFault::kFull, ""},
      {"a full disk, the store in rollback mode", DiskFault::kFull, "PRAGMA journal_mode = DELETE"},
      {"a read-only file system", DiskFault::kReadOnly, ""},
      {"a read-only file system, the store in rollback mode", DiskFault::kReadOnly,
       "PRAGMA journal_mode = DELETE"},
      {"a folder where the journal goes", DiskFault::kNone, ""},
  };
  // Made before the engines, so that their connections open on it, and destroyed after they have
  // closed.
  FaultyDisk disk;
  for (const Case& c : cases) {
    const std::filesystem::path folder = dir_.path() / c.name;
    const std::filesystem::path store = folder / Preferences::kFileName;
    {
      const Engine engine({.data_dir = folder});
      prefs().SetInt("coins", 345);
      prefs().SetInt("level", 12);
    }
    // The journal mode is kept in the file itself, so the engine that opens the store next finds
    // it in rollback mode.
    if (*c.how_it_was_left) Execute(store, c.how_it_was_left);
    // SQLite has removed its journal on closing, which leaves the name free for a folder that no
    // journal can replace.
    if (c.fault == DiskFault::kNone) std::filesystem::create_directory(store.string() + "-wal");
    const std::optional<std::string> saved = ReadFile(store);

    log_.Clear();
    // The fault is set before the engine opens the store, so reading has to work under it as well
    // as the failed save.
    disk.Fail(c.fault);
    {
      Engine engine({.data_dir = folder});
      EXPECT_EQ(prefs().GetInt("coins"), 345) << c.name;
      EXPECT_EQ(prefs().GetInt("level"), 12) << c.name;
      prefs().SetInt("coins", 9);
      engine.Frame();
      engine.Frame();
    }
    disk.Fail(DiskFault::kNone);
    EXPECT_EQ(log_.Count("cannot be saved"), 1) << c.name;
    // Compared byte for byte: neither the opening nor the failed saves may have touched the store.
    // Nor may a disk that fails be mistaken for a damaged store, which would be set aside.
    EXPECT_EQ(ReadFile(store), saved) << c.name;
    EXPECT_FALSE(std::filesystem::exists(store.string() + ".damaged-1")) << c.name;
  }
}

TEST_F(Storage, AChangeThatFailedToSaveIsSavedAsSoonAsItCanBe) {
  /// A second program's write lock on the store.
  class Lock {
   public:
    explicit Lock(const std::filesystem::path& store) {
      sqlite3_open(store.c_str(), &database_);
      // Takes the write lock at once rather than at a first write, while others can still read.
      EXPECT_EQ(sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { Release(); }
    void Release() {
      // The pointer is cleared first, so the destructor can call this again after an early
      // release; closing null does nothing.
      sqlite3_close_v2(std::exchange(database_, nullptr));  // which ends the transaction
    }

   private:
    sqlite3* database_ = nullptr;
  };
  enum class Mended { kBeforeTheNextFrame, kBeforeTheGameQuits, kWhileTheGameQuits };
  struct Case {
    const char* name;
    DiskFault fault;  // or else a lock
    Mended mended;
  };
  const Case cases[] = {
      {"space freed, then a frame", DiskFault::kFull, Mended::kBeforeTheNextFrame},
      {"space freed, then quit", DiskFault::kFull, Mended::kBeforeTheGameQuits},
      {"lock released, then a frame", DiskFault::kNone, Mended::kBeforeTheNextFrame},
      {"lock released, then quit", DiskFault::kNone, Mended::kBeforeTheGameQuits},
      {"lock released while the game quits", DiskFault::kNone, Mended::kWhileTheGameQuits},
  };
  FaultyDisk disk;
  for (const Case& c : cases) {
    const std::filesystem::path folder = dir_.path() / c.name;
    std::optional<Lock> lock;  // which outlives the game
    std::thread releasing;
    {
      Engine engine({.data_dir = folder});
      prefs().SetInt("coins", 345);
      // Saves 345 while all is well, so that the later checks can tell the old value from the new
      // one.
      engine.Frame();
      disk.Fail(c.fault);
      if (c.fault == DiskFault::kNone) lock.emplace(folder / Preferences::kFileName);

      prefs().SetInt("coins", 375);
      // Two frames fail to save: the file keeps 345, while the game goes on with 375.
      engine.Frame();
      engine.Frame();
      EXPECT_EQ(StoredCoins(folder), 345) << c.name;
      EXPECT_EQ(prefs().GetInt("coins"), 375) << c.name;

      disk.Fail(DiskFault::kNone);
      if (c.mended == Mended::kWhileTheGameQuits) {
        // The engine's end begins while the lock is still held, so it has to keep trying until the
        // release about 300 milliseconds later.
        releasing = std::thread([&lock] {
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          lock->Release();
        });
      } else if (lock) {
        lock->Release();
      }
      if (c.mended == Mended::kBeforeTheNextFrame) {
        // Nothing has changed since the failure, so this frame must save the older change of its
        // own accord.
        engine.Frame();
        EXPECT_EQ(StoredCoins(folder), 375) << c.name;
      }
    }
    // The thread uses the lock, so it has to end before the lock goes; a thread still joinable at
    // its destruction would end the program.
    if (releasing.joinable()) releasing.join();
    EXPECT_EQ(StoredCoins(folder), 375) << c.name;
  }
}

TEST_F(Storage, TheGamePlaysOnWithoutADataFolder) {
  // The parent of this folder is a plain file, so the folder cannot be made even by a superuser.
  Engine engine({.data_dir = dir_.Write("a file", "") / "data"});
  prefs().SetInt("coins", 3);
  engine.Frame();
  EXPECT_EQ(prefs().GetInt("coins"), 3);
  EXPECT_TRUE(log_.Has("cannot be saved"));
  EXPECT_FALSE(data_files().Write("icon", "bytes"));
}

TEST_F(Storage, ProgressThatCannotBeSavedIsShownAndKeptAsItWas) {
  namespace fs = std::filesystem;
  // Should the path go to SQLite as a URI without escapes, the ? and # would cut it short and %3F
  // would turn into a question mark.
  const EngineOptions options{.data_dir = dir_.path() / "odd?name%3F#1"};
  {
    const Engine engine(options);
    prefs().SetInt("coins", 5);
  }
  // Another user must be able to pass through the temporary folder to reach the one inside it.
  fs::permissions(dir_.path(), fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(options.data_dir, fs::perms::owner_write, fs::perm_options::remove);
  fs::permissions(options.data_dir, fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::add);
  fs::permissions(fs::path(options.data_dir) / Preferences::kFileName, fs::perms::owner_write,
                  fs::perm_options::remove);

  const pid_t child = fork();
  if (child == 0) {
    // A superuser may write anywhere, so it plays as somebody else.
    constexpr uid_t kNobody = 65534;
    // The group goes first, since without the superuser's rights it could no longer be changed.
    // This happens in the child, as the parent could not take it back.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    if (access(options.data_dir.c_str(), R_OK | X_OK) != 0) _exit(3);
    Engine engine(options);
    const bool shown = prefs().GetInt("coins") == 5;
    prefs().SetInt("coins", 9);
    engine.Frame();
    // Leaves without running destructors, so the child does not delete the temporary folder that
    // the parent still uses. Status 0 is success, 1 a wrong result, 2 a failed change of user and
    // 3 a folder out of reach.
    _exit(shown && log_.Has("cannot be saved") ? 0 : 1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  // Gives the right to write back before the result is judged, so that the folder can be opened
  // and cleaned up on each way out.
  fs::permissions(options.data_dir, fs::perms::owner_write, fs::perm_options::add);
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "the temporary folder is out of others' reach";
  EXPECT_EQ(WEXITSTATUS(status), 0);

  EXPECT_EQ(Preferences(options.data_dir).GetInt("coins"), 5);
}

TEST_F(Storage, AJournalWithoutItsIndexIsShownWhereTheFolderCannotBeWritten) {
  namespace fs = std::filesystem;
  const fs::path folder = dir_.path() / "data";
  const fs::path store = folder / Preferences::kFileName;
  {
    const Engine engine({.data_dir = folder});
    prefs().SetInt("coins", 345);
  }
  // Changes that only the journal holds, and no index beside it, as a copy may leave them.
  sqlite3* database = nullptr;
  sqlite3_open(store.c_str(), &database);
  // The last connection to close would normally move the journal's changes into the store. With
  // this set, the store keeps 345 and the journal alone holds 375.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_exec(database, "UPDATE preferences SET value = '375' WHERE key = 'coins'", nullptr,
               nullptr, nullptr);
  sqlite3_close(database);
  fs::remove(store.string() + "-shm");
  const std::optional<std::string> saved = ReadFile(store);
  const std::optional<std::string> journal = ReadFile(store.string() + "-wal");
  // Without anything in the journal the cases below would prove nothing.
  ASSERT_GT(journal.value_or("").size(), 0U);

  fs::permissions(dir_.path(), fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
  fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  struct Case {
    const char* temporary_folder;
    int coins;
    const char* said;
  };
  // With a usable temporary folder the journal's 375 can be shown. Without one only the store
  // itself can be read, which gives 345 and another message.
  const Case cases[] = {
      {nullptr, 375, "It is shown as last saved"},
      {"/nowhere", 345, "It is shown without its latest changes, which stay in "},
  };
  for (const Case& c : cases) {
    const pid_t child = fork();
    if (child == 0) {
      constexpr uid_t kNobody = 65534;
      if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
      if (access(folder.c_str(), R_OK | X_OK) != 0) _exit(3);
      // Set in the child only, so the parent and the other case keep their own environment.
      if (c.temporary_folder) setenv("TMPDIR", c.temporary_folder, 1);
      const Engine engine({.data_dir = folder});
      _exit(prefs().GetInt("coins") == c.coins && log_.Has(c.said) ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "the temporary folder is out of others' reach";
    EXPECT_EQ(WEXITSTATUS(status), 0) << c.said;
  }
  fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
  // Showing the progress must leave both files as they were, so the journal's changes are still
  // there to be taken up later.
  EXPECT_EQ(ReadFile(store), saved);
  EXPECT_EQ(ReadFile(store.string() + "-wal"), journal);
}

TEST_F(Storage, OnlyOneCopyAtATimeHasTheDataFolder) {
  {
    // Such a lock belongs to the open file and not to the process, so a second opening within the
    // same test is refused like that of another program.
    const DataFiles first(dir_.path());
    EXPECT_THROW(Engine second(Options()), std::runtime_error);
  }
  EXPECT_NO_THROW(Engine later(Options()));
}

TEST_F(Storage, AFolderThatCannotBeLockedIsRefusedWithTheReason) {
  namespace fs = std::filesystem;
  const auto refusal = [](const fs::path& folder) -> std::string {
    try {
      const Engine engine({.data_dir = folder});
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "none";
  };
  locks_fail = true;
  EXPECT_THAT(refusal(dir_.path()), testing::HasSubstr("cannot be locked against a second copy of "
                                                       "the game: No locks available"));
  // The flag is shared by the whole program, and left set it would make later locks fail as well.
  locks_fail = false;

  // A folder that may be written and searched but not read, as somebody else's if need be.
  const fs::path folder = dir_.path() / "data";
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
  fs::permissions(dir_.path(), fs::perms::others_exec, fs::perm_options::add);
  constexpr uid_t kNobody = 65534;
  if (geteuid() == 0) {
    // As superuser the test gives the folder to the user that the child turns into, so that the
    // owner's rights, write and search without read, are the ones that apply.
    ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
  }
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    if (access(folder.c_str(), W_OK | X_OK) != 0) _exit(3);
    _exit(refusal(folder).ends_with(" cannot be locked against a second copy of the game: "
                                    "Permission denied")
              ? 0
              : 1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "the temporary folder is out of others' reach";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(Storage, FilesStayInTheFolderAndOffTheStore) {
  const Engine engine({.data_dir = dir_.path() / "data"});
  for (const char* name :
       {"", ".", "..", "../up", "a/b", "a\\b", "progress.db", "Progress.DB-wal"}) {
    EXPECT_FALSE(data_files().Write(name, "bytes")) << name;
    // Delete reports nothing here; that the store still exists after the loop shows that its name
    // was refused.
    data_files().Delete(name);
  }
  // The length 9 takes in the zero byte, at which a C function would stop and see only "progress".
  EXPECT_FALSE(data_files().Write(std::string("progress\0", 9), "bytes"));
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "data/progress.db"));

  // A second name for the old file shows that it is replaced, not written over.
  data_files().Write("list", "old");
  std::filesystem::create_hard_link(dir_.path() / "data/list", dir_.path() / "link");
  data_files().Write("list", "new");
  EXPECT_EQ(data_files().Read("list"), "new");
  // Had the file been written over in place, this second name would show "new" as well.
  EXPECT_EQ(ReadFile(dir_.path() / "link"), "old");
}

}  // namespace
}  // namespace tavrinel
