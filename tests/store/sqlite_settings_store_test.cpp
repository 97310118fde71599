// The file backend: persistence, damaged files and unusable locations.
#include "platform/store/sqlite_settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/store/memory_settings_store.h"
#include "support/file_bytes.h"
#include "support/full_disk_vfs.h"
#include "support/save_file_probe.h"

namespace rampart {
namespace {
namespace fs = std::filesystem;
using testing::ExecSql;
using testing::ReadFile;
using testing::WriteFile;
using Outcome = SettingsStore::OpenOutcome;

// Runs SQL in write-ahead-log mode on a connection of its own and closes it the way a crash
// leaves the file: the commits since the last checkpoint only in "-wal", the "-shm" index
// beside it. True when it worked and the journal holds something.
bool ExecLeavingJournal(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db);
  std::error_code error;
  return ok && fs::file_size(path.string() + "-wal", error) > 0;
}

// The names of the tables in the file at `path`.
std::vector<std::string> TablesOf(const fs::path& path) {
  std::vector<std::string> names;
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &statement,
                         nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW)
      names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return names;
}

// The bytes of a file and of each of its journal files, by suffix ("" for the file itself);
// a missing one is absent from the map.
using FileSetBytes = std::map<std::string, std::string>;

FileSetBytes ReadFileSet(const fs::path& path) {
  FileSetBytes bytes;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const fs::path member = path.string() + suffix;
    if (fs::exists(member)) bytes[suffix] = ReadFile(member);
  }
  return bytes;
}

// A rename that fails for the files whose names end with `failing`, and works for the rest.
std::function<std::error_code(const std::string&, const std::string&)> RenameFailingFor(
    std::string failing) {
  return [failing](const std::string& from, const std::string& to) {
    std::error_code error;
    if (from.ends_with(failing)) return std::make_error_code(std::errc::permission_denied);
    fs::rename(from, to, error);
    return error;
  };
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("rampart_sqlite_" + std::to_string(getpid()) + "_" + std::to_string(counter_++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = dir_ / "settings.db";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Every file in the folder whose name starts with the damaged-copy prefix.
  std::vector<fs::path> DamagedCopies() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("settings.db.damaged-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm") && !name.ends_with("-journal")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  static inline int counter_ = 0;
  fs::path dir_;
  fs::path path_;
};

TEST_F(SqliteStoreTest, ReopeningKeepsEveryType) {
  {
    SqliteSettingsStore store(path_.string());
    EXPECT_EQ(store.Report().outcome, Outcome::kCreated);
    store.SetInt("Coins", 1350);
    store.SetFloat("StrongWallExtra", 0.4f);
    store.SetString("name", "fort");
    store.SetInt("deleted", 1);
    store.DeleteKey("deleted");
  }
  SqliteSettingsStore store(path_.string());
  EXPECT_EQ(store.Report().outcome, Outcome::kOpened);
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("Coins", 200), 1350);
  EXPECT_EQ(store.GetFloat("StrongWallExtra"), 0.4f);
  EXPECT_EQ(store.GetString("name"), "fort");
  EXPECT_FALSE(store.HasKey("deleted"));
}

// Each write is its own committed transaction: a process killed right after a write, with no
// close and no flush, still leaves the value in the file.
TEST_F(SqliteStoreTest, WriteSurvivesKillWithoutClose) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto* store = new SqliteSettingsStore(path_.string());  // never destroyed on purpose
    store->SetInt("LevelReached", 12);
    store->SetString("last", "written");
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  SqliteSettingsStore store(path_.string());
  EXPECT_EQ(store.Report().outcome, Outcome::kOpened);
  EXPECT_EQ(store.GetInt("LevelReached"), 12);
  EXPECT_EQ(store.GetString("last"), "written");
}

TEST_F(SqliteStoreTest, FileUsesWalWithOurTable) {
  { SqliteSettingsStore(path_.string()).SetInt("a", 1); }
  {
    // The connection itself runs with the write-ahead log and FULL sync (2), also on a file
    // that existed already (synchronous is not kept in the file).
    SqliteSettingsStore reopened(path_.string());
    const SqliteSettingsStore::Durability durability = reopened.ReadDurability();
    EXPECT_EQ(durability.journalMode, "wal");
    EXPECT_EQ(durability.synchronous, 2);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
  sqlite3_finalize(statement);
  ASSERT_EQ(
      sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &statement, nullptr),
      SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)), "int");
  EXPECT_EQ(sqlite3_column_int(statement, 2), 1);
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

// Damage of several kinds: the file is kept byte for byte under a new name, a warning names
// it, and the game goes on with defaults in a fresh file that saves again.
struct DamageCase {
  const char* what;
  std::function<void(const fs::path&)> damage;
};

void PrintTo(const DamageCase& damage, std::ostream* out) {
  *out << damage.what;
}

class SqliteDamageTest : public SqliteStoreTest,
                         public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SqliteDamageTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  GetParam().damage(path_);
  const std::string original = ReadFile(path_);
  const FileSetBytes originalSet = ReadFileSet(path_);
  LogCapture log;
  {
    SqliteSettingsStore store(path_.string());
    EXPECT_EQ(store.Report().outcome, Outcome::kReplacedDamaged) << store.Report().detail;
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("Coins", 200), 200);
    EXPECT_FALSE(store.HasKey("Coins"));
    store.SetInt("Coins", 5);

    const std::vector<fs::path> copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].string(), store.Report().damagedCopy);
    EXPECT_TRUE(ReadFile(copies[0]) == original) << "the damaged copy differs from the file";
    // Its journal files went with it untouched, and none was made up for it.
    EXPECT_TRUE(ReadFileSet(copies[0]) == originalSet) << "the journal files differ";
    EXPECT_TRUE(log.ContainsFragment(copies[0].string()));
    EXPECT_EQ(log.Entries().front().level, LogLevel::Warning);
    // Nothing of the old file or its journal reached the fresh one.
    EXPECT_EQ(TablesOf(path_), std::vector<std::string>{"settings"});
  }
  SqliteSettingsStore reopened(path_.string());
  EXPECT_EQ(reopened.Report().outcome, Outcome::kOpened);
  EXPECT_EQ(reopened.GetInt("Coins"), 5);
}

// A real store with enough rows to span many pages, closed so everything is in the main file.
void MakeStoreWithRows(const fs::path& path) {
  SqliteSettingsStore store(path.string());
  for (int i = 0; i < 400; ++i)
    store.SetString("key" + std::to_string(i), std::string(100, 'v'));
}

const DamageCase kDamageCases[] = {
    {"Text", [](const fs::path& p) { WriteFile(p, "{\"Coins\": 200}\n this is not a database"); }},
    {"Binary", [](const fs::path& p) { WriteFile(p, std::string(5000, '\xAB')); }},
    {"TruncatedHeader",
     [](const fs::path& p) {
       MakeStoreWithRows(p);
       WriteFile(p, ReadFile(p).substr(0, 50));
     }},
    {"CorruptPages",
     [](const fs::path& p) {
       MakeStoreWithRows(p);
       std::string bytes = ReadFile(p);
       ASSERT_GT(bytes.size(), 20000u);
       for (size_t i = 4096; i < 16384; ++i)
         bytes[i] = static_cast<char>(i * 31);
       WriteFile(p, bytes);
     }},
    {"ForeignSchema",
     [](const fs::path& p) { ASSERT_TRUE(ExecSql(p, "CREATE TABLE scores (who, points)")); }},
    // Checking such a file must not fold its journal into it first.
    {"ForeignWithHotJournal",
     [](const fs::path& p) {
       ASSERT_TRUE(ExecLeavingJournal(p,
                                      "CREATE TABLE scores (who, points);"
                                      "PRAGMA wal_checkpoint(TRUNCATE);"
                                      "INSERT INTO scores VALUES ('Coins', 999999)"));
     }},
    // The journal is a healthy one of another database that looks like ours: it must never be
    // replayed into the fresh store (Coins would read 999999).
    {"CorruptWithAValidForeignJournal",
     [](const fs::path& p) {
       const fs::path other = p.string() + ".other";
       ASSERT_TRUE(ExecLeavingJournal(
           other,
           "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
           "PRAGMA wal_checkpoint(TRUNCATE);"
           "INSERT INTO settings VALUES ('Coins', 'int', 999999)"));
       WriteFile(p, std::string(8192, '\xCD'));
       fs::rename(other.string() + "-wal", p.string() + "-wal");
       fs::remove(other.string() + "-shm");
       fs::remove(other);
     }},
    {"EmptyWithAForeignJournal",
     [](const fs::path& p) {
       const fs::path other = p.string() + ".other";
       ASSERT_TRUE(ExecLeavingJournal(other, "CREATE TABLE scores (who, points)"));
       WriteFile(p, "");
       fs::rename(other.string() + "-wal", p.string() + "-wal");
       fs::remove(other.string() + "-shm");
       fs::remove(other);
     }},
    {"WrongColumns",
     [](const fs::path& p) {
       ASSERT_TRUE(ExecSql(p, "CREATE TABLE settings (name TEXT PRIMARY KEY, data)"));
     }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, SqliteDamageTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SqliteStoreTest, DamageTwiceKeepsBothCopies) {
  WriteFile(path_, "first damaged file");
  { SqliteSettingsStore store(path_.string()); }
  WriteFile(path_, "second damaged file");
  { SqliteSettingsStore store(path_.string()); }
  const std::vector<fs::path> copies = DamagedCopies();
  ASSERT_EQ(copies.size(), 2u);
  std::vector<std::string> contents = {ReadFile(copies[0]), ReadFile(copies[1])};
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damaged file", "second damaged file"}));
}

// SQLite may already have dropped an unreadable journal while finding the damage; whatever is
// left of it goes with the damaged file and never into the fresh store.
TEST_F(SqliteStoreTest, JournalOfADamagedFileStaysOutOfTheFreshStore) {
  WriteFile(path_, "not a database");
  WriteFile(fs::path(path_.string() + "-wal"), "old journal");
  SqliteSettingsStore store(path_.string());
  ASSERT_EQ(store.Report().outcome, Outcome::kReplacedDamaged);
  EXPECT_NE(ReadFile(path_.string() + "-wal"), "old journal");
  store.SetInt("a", 1);
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(DamagedCopies().size(), 1u);
}

// A file where the save folder should be: unusable even for root. The store works in memory and
// says so once, however many writes follow.
TEST_F(SqliteStoreTest, UnwritableLocationKeepsWorkingInMemory) {
  WriteFile(dir_ / "blocker", "x");
  const fs::path path = dir_ / "blocker" / "settings.db";
  LogCapture log;
  SqliteSettingsStore store(path.string());
  EXPECT_EQ(store.Report().outcome, Outcome::kInMemory);
  EXPECT_FALSE(store.IsPersistent());
  const size_t logged = log.Entries().size();
  for (int i = 0; i < 5; ++i)
    store.SetInt("Coins", 100 + i);
  store.SetString("s", "kept");
  EXPECT_EQ(store.GetInt("Coins"), 104);
  EXPECT_EQ(store.GetString("s"), "kept");
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("s"));

  int memoryNotices = 0;
  for (const LogEntry& e : log.Entries()) {
    if (e.message.find("kept in memory") != std::string::npos) {
      ++memoryNotices;
      EXPECT_EQ(e.level, LogLevel::Error);
    }
  }
  EXPECT_EQ(memoryNotices, 1);
  EXPECT_EQ(log.Entries().size(), logged);  // later writes add nothing
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(SqliteStoreTest, ReadOnlyFileStartsFromItsContentsInMemory) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes through file permissions";
  { SqliteSettingsStore(path_.string()).SetInt("Coins", 999); }
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read);
  LogCapture log;
  SqliteSettingsStore store(path_.string());
  EXPECT_EQ(store.Report().outcome, Outcome::kInMemory);
  EXPECT_EQ(store.GetInt("Coins"), 999);
  store.SetInt("Coins", 1);
  EXPECT_EQ(store.GetInt("Coins"), 1);
  EXPECT_TRUE(fs::exists(path_));
  EXPECT_TRUE(DamagedCopies().empty());
}

// Another process holding the file's write lock makes a write fail mid-session: the session
// carries on in memory with everything stored so far, logs one error, and leaves the file as
// it was.
TEST_F(SqliteStoreTest, FailedWriteMidSessionFallsBackToMemory) {
  SqliteSettingsStore store(path_.string(), SqliteSettingsStore::Options{.busyTimeoutMs = 10});
  store.SetInt("Coins", 300);
  store.SetString("name", "fort");

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

  LogCapture log;
  store.SetInt("Coins", 450);
  store.SetInt("LevelReached", 3);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("Coins"), 450);
  EXPECT_EQ(store.GetInt("LevelReached"), 3);
  EXPECT_EQ(store.GetString("name"), "fort");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
  EXPECT_TRUE(log.ContainsFragment("kept in memory"));
  // The player is told too, once.
  EXPECT_EQ(store.LatestNotice().serial, 1u);
  EXPECT_EQ(store.LatestNotice().kind, SettingsStore::NoticeKind::kNotSaving);

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  store.SetInt("Coins", 500);  // stays in memory for the rest of the session
  EXPECT_EQ(log.Entries().size(), 1u);

  SqliteSettingsStore later(path_.string());
  EXPECT_EQ(later.GetInt("Coins"), 300);
  EXPECT_FALSE(later.HasKey("LevelReached"));
}

TEST_F(SqliteStoreTest, MissingFoldersAreCreated) {
  const fs::path path = dir_ / "a" / "b" / "settings.db";
  SqliteSettingsStore store(path.string());
  EXPECT_EQ(store.Report().outcome, Outcome::kCreated);
  store.SetInt("k", 1);
  EXPECT_TRUE(fs::exists(path));
}

TEST_F(SqliteStoreTest, FactoryReportsWhatHappened) {
  {
    LogCapture log;
    SettingsStore::Opening opening = SettingsStore::Open("");
    ASSERT_NE(opening.store, nullptr);
    EXPECT_EQ(opening.report.outcome, Outcome::kInMemory);
    EXPECT_FALSE(opening.store->IsPersistent());
    EXPECT_FALSE(log.Entries().empty());
  }
  {
    SettingsStore::Opening opening = SettingsStore::Open(path_.string());
    EXPECT_EQ(opening.report.outcome, Outcome::kCreated);
    EXPECT_TRUE(opening.store->IsPersistent());
    opening.store->SetInt("Coins", 7);
  }
  SettingsStore::Opening again = SettingsStore::Open(path_.string());
  EXPECT_EQ(again.report.outcome, Outcome::kOpened);
  EXPECT_EQ(again.store->GetInt("Coins"), 7);

  WriteFile(dir_ / "blocker", "x");
  SettingsStore::Opening blocked = SettingsStore::Open((dir_ / "blocker" / "s.db").string());
  ASSERT_NE(blocked.store, nullptr);
  EXPECT_EQ(blocked.report.outcome, Outcome::kInMemory);
  blocked.store->SetInt("Coins", 1);
  EXPECT_EQ(blocked.store->GetInt("Coins"), 1);
}

// --- Moving aside that fails -------------------------------------------------------------

// A store whose first row is "Coins" = 777, with pages enough that damage near the end of the
// file leaves the start readable; then its last pages overwritten.
void MakeStoreDamagedAtTheEnd(const fs::path& path) {
  {
    SqliteSettingsStore store(path.string());
    store.SetInt("Coins", 777);
    store.SetInt("LevelReached", 6);
    for (int i = 0; i < 400; ++i)
      store.SetString("key" + std::to_string(i), std::string(100, 'v'));
  }
  std::string bytes = ReadFile(path);
  ASSERT_GT(bytes.size(), 20000u);
  for (size_t i = bytes.size() - 8192; i < bytes.size(); ++i)
    bytes[i] = static_cast<char>(i * 31);
  WriteFile(path, bytes);
}

// The damaged file stays where it is, unchanged, and the session starts from the rows that
// can still be read, never from nothing; the player is told progress is not saved.
TEST_F(SqliteStoreTest, DamagedFileThatCannotBeMovedStartsFromWhatCanBeRead) {
  MakeStoreDamagedAtTheEnd(path_);
  const FileSetBytes before = ReadFileSet(path_);
  LogCapture log;
  SqliteSettingsStore store(path_.string(), {.rename = RenameFailingFor("")});
  EXPECT_EQ(store.Report().outcome, Outcome::kInMemory);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("Coins", 200), 777);
  EXPECT_EQ(store.GetInt("LevelReached"), 6);
  EXPECT_EQ(store.LatestNotice().serial, 1u);
  EXPECT_EQ(store.LatestNotice().kind, SettingsStore::NoticeKind::kNotSaving);
  EXPECT_TRUE(log.ContainsFragment("cannot move"));
  store.SetInt("Coins", 800);
  EXPECT_EQ(store.GetInt("Coins"), 800);
  EXPECT_TRUE(ReadFileSet(path_) == before) << "the damaged file was changed";
  EXPECT_TRUE(DamagedCopies().empty());
}

// A file and its journal move together or not at all: when any one of them cannot move, the
// ones already moved come back, the set stays in place byte for byte, and no fresh file is
// started beside a journal that is not its own.
TEST_F(SqliteStoreTest, FileAndJournalMoveTogetherOrNotAtAll) {
  for (const std::string failing : {"-wal", "-shm", "settings.db"}) {
    SCOPED_TRACE("the move of " + failing + " fails");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_TRUE(ExecLeavingJournal(path_,
                                   "CREATE TABLE scores (who, points);"
                                   "PRAGMA wal_checkpoint(TRUNCATE);"
                                   "INSERT INTO scores VALUES ('Coins', 999999)"));
    const FileSetBytes before = ReadFileSet(path_);
    ASSERT_EQ(before.size(), 3u);
    {
      SqliteSettingsStore store(path_.string(), {.rename = RenameFailingFor(failing)});
      EXPECT_EQ(store.Report().outcome, Outcome::kInMemory);
      EXPECT_EQ(store.GetInt("Coins", 200), 200);
      store.SetInt("Coins", 5);
      EXPECT_TRUE(ReadFileSet(path_) == before) << "the foreign file set was changed";
      EXPECT_TRUE(DamagedCopies().empty());
      EXPECT_EQ(TablesOf(path_), std::vector<std::string>{"scores"});
    }
  }
}

// --- A full disk ---------------------------------------------------------------------------

// The disk is full as the game starts: the session shows everything the file holds, its
// journal included, nothing of the file changes, the player is told once, and once space is
// freed the next checkpoint moment saves the session.
TEST_F(SqliteStoreTest, FullDiskAtStartShowsTheProgressAndChangesNothing) {
  testing::ScopedFullDiskVfs disk;
  const SqliteSettingsStore::Options options{.vfs = disk.Name()};
  {
    SqliteSettingsStore store(path_.string(), options);
    store.SetInt("Coins", 777);
    store.SetInt("LevelReached", 5);
  }
  // One commit of the last session lives only in the journal, as after a crash.
  ASSERT_TRUE(ExecLeavingJournal(path_, "INSERT INTO settings VALUES ('LevelStars5', 'int', 3)"));
  const FileSetBytes before = ReadFileSet(path_);

  testing::FullDiskVfs::Fill();
  LogCapture log;
  SqliteSettingsStore store(path_.string(), options);
  EXPECT_EQ(store.Report().outcome, Outcome::kInMemory);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("Coins", 200), 777);
  EXPECT_EQ(store.GetInt("LevelReached"), 5);
  EXPECT_EQ(store.GetInt("LevelStars5"), 3) << "the journal's commit was not read";
  EXPECT_EQ(store.LatestNotice().serial, 1u);
  EXPECT_EQ(store.LatestNotice().kind, SettingsStore::NoticeKind::kNotSavingDiskFull);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);

  store.SetInt("Coins", 800);
  {
    SettingsStore::Batch battle(store);
    store.SetInt("LevelReached", 6);
  }
  store.Checkpoint();  // still full: tried again without a word
  EXPECT_EQ(store.GetInt("Coins"), 800);
  EXPECT_EQ(store.LatestNotice().serial, 1u) << "told once";
  EXPECT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(ReadFileSet(path_) == before) << "the file was changed on a full disk";

  testing::FullDiskVfs::Free();
  store.Checkpoint();
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.LatestNotice().kind, SettingsStore::NoticeKind::kSavingAgain);
  const testing::SavedRows saved = testing::ReadMainFileAlone(path_);
  EXPECT_EQ(testing::ValueIn(saved, "Coins"), "800");
  EXPECT_EQ(testing::ValueIn(saved, "LevelReached"), "6");
  EXPECT_EQ(testing::ValueIn(saved, "LevelStars5"), "3");
}

// The disk fills in the middle of a session: the next write fails, the session goes on in
// memory with everything, and the player is told once (a log line alone is not enough).
TEST_F(SqliteStoreTest, DiskFillingMidSessionRaisesOneNotice) {
  testing::ScopedFullDiskVfs disk;
  SqliteSettingsStore store(path_.string(), {.vfs = disk.Name()});
  store.SetInt("Coins", 300);
  EXPECT_EQ(store.LatestNotice().serial, 0u);
  testing::FullDiskVfs::Fill();
  LogCapture log;
  for (int coins = 310; coins <= 350; coins += 10)
    store.SetInt("Coins", coins);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("Coins"), 350);
  EXPECT_EQ(store.LatestNotice().serial, 1u);
  EXPECT_EQ(store.LatestNotice().kind, SettingsStore::NoticeKind::kNotSavingDiskFull);
  EXPECT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(testing::ValueIn(testing::ReadSavedRows(path_), "Coins"), "300");
}

// --- Batches --------------------------------------------------------------------------------

// A battle's outcome written while the disk fills at every possible moment: the file holds
// either all of it or none of it, and the session shows all of it either way.
TEST_F(SqliteStoreTest, BatchCommitsTogetherOrNotAtAllWhileTheDiskFills) {
  testing::ScopedFullDiskVfs disk;
  int kept = 0;
  int saved = 0;
  for (std::int64_t room = 0; room <= 24 * 1024; room += 512) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    const fs::path path = dir_ / ("outcome" + std::to_string(room) + ".db");
    SqliteSettingsStore store(path.string(), {.vfs = disk.Name()});
    {
      SettingsStore::Batch earlier(store);
      store.SetInt("Coins", 100);
      store.SetInt("LevelReached", 2);
      for (int i = 0; i < 60; ++i)  // a few pages of other progress
        store.SetString("filler" + std::to_string(i), std::string(150, 'f'));
    }
    testing::FullDiskVfs::AllowBytes(room);
    {
      SettingsStore::Batch outcome(store);
      store.SetInt("Coins", 250);
      store.SetInt("LevelStars3", 3);
      store.SetInt("LevelReached", 3);
      store.DeleteKey("filler7");
    }
    EXPECT_EQ(store.GetInt("Coins"), 250);
    EXPECT_EQ(store.GetInt("LevelStars3"), 3);
    EXPECT_EQ(store.GetInt("LevelReached"), 3);
    EXPECT_FALSE(store.HasKey("filler7"));
    testing::FullDiskVfs::Free();

    const testing::SavedRows rows = testing::ReadSavedRows(path);
    const bool all = testing::ValueIn(rows, "Coins") == "250" && rows.count("LevelStars3") == 1 &&
                     testing::ValueIn(rows, "LevelReached") == "3" && rows.count("filler7") == 0;
    const bool none = testing::ValueIn(rows, "Coins") == "100" && rows.count("LevelStars3") == 0 &&
                      testing::ValueIn(rows, "LevelReached") == "2" && rows.count("filler7") == 1;
    EXPECT_TRUE(all || none) << "Coins " << testing::ValueIn(rows, "Coins") << ", LevelReached "
                             << testing::ValueIn(rows, "LevelReached") << ", LevelStars3 "
                             << rows.count("LevelStars3");
    EXPECT_EQ(store.IsPersistent(), all);
    kept += none;
    saved += all;
  }
  EXPECT_GT(kept, 0) << "no room was small enough to stop the commit";
  EXPECT_GT(saved, 0) << "no room was large enough for the commit";
}

// --- Reads from memory ----------------------------------------------------------------------

// Every read of the store agrees with a memory store that saw the same calls: each type, a
// missing key, a key of another type.
void ExpectSameReads(const SettingsStore& store, const MemorySettingsStore& model,
                     const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    EXPECT_EQ(store.HasKey(key), model.HasKey(key));
    EXPECT_EQ(store.GetInt(key, -7), model.GetInt(key, -7));
    EXPECT_EQ(store.GetFloat(key, -7.5f), model.GetFloat(key, -7.5f));
    EXPECT_EQ(store.GetString(key, "none"), model.GetString(key, "none"));
  }
}

// A long session of writes, removals and batches (nested, and one that wipes everything),
// read from memory: reads see each change at once, and the file holds what the session shows
// when it is opened again.
TEST_F(SqliteStoreTest, ReadsComeFromMemoryAndSeeEveryWriteAtOnce) {
  {
    SqliteSettingsStore before(path_.string());
    before.SetInt("Coins", 200);
    before.SetString("name", "fort");
  }
  ASSERT_TRUE(ExecSql(path_, "INSERT INTO settings VALUES ('odd', 'blob', x'00')"));
  SqliteSettingsStore store(path_.string());
  MemorySettingsStore model;
  model.SetInt("Coins", 200);
  model.SetString("name", "fort");
  const std::vector<std::string> keys = {"Coins", "name", "Stars1", "Wall", "missing"};
  ExpectSameReads(store, model, keys);
  // A row of a type this game does not write still occupies its key.
  EXPECT_TRUE(store.HasKey("odd"));
  EXPECT_EQ(store.GetInt("odd", 5), 5);

  std::mt19937 random(17);
  auto write = [&](SettingsStore& target, int op, const std::string& key, int n) {
    switch (op) {
      case 0:
        target.SetInt(key, n);
        break;
      case 1:
        target.SetFloat(key, static_cast<float>(n) * 0.25f);
        break;
      case 2:
        target.SetString(key, "v" + std::to_string(n));
        break;
      default:
        target.DeleteKey(key);
        break;
    }
  };
  for (int step = 0; step < 300; ++step) {
    const int op = static_cast<int>(random() % 4);
    const std::string& key = keys[random() % (keys.size() - 1)];
    const int n = static_cast<int>(random() % 1000);
    if (step % 50 == 49) {
      // A battle's outcome: several writes together, one batch inside another.
      SettingsStore::Batch outcome(store);
      write(store, op, key, n);
      write(model, op, key, n);
      ExpectSameReads(store, model, keys);
      {
        SettingsStore::Batch inner(store);
        store.SetInt("Stars1", n % 4);
        model.SetInt("Stars1", n % 4);
      }
      if (step == 149) {
        store.DeleteAll();
        model.DeleteAll();
        store.SetInt("Coins", 1);
        model.SetInt("Coins", 1);
      }
      ExpectSameReads(store, model, keys);
    } else {
      write(store, op, key, n);
      write(model, op, key, n);
    }
    ExpectSameReads(store, model, keys);
  }
  EXPECT_FALSE(store.HasKey("odd"));  // wiped with everything else
  EXPECT_TRUE(store.IsPersistent());

  SqliteSettingsStore again(path_.string());
  ExpectSameReads(again, model, keys);
}

// Reads of every kind never reach the file once it is open; a write does.
TEST_F(SqliteStoreTest, ReadsNeverReachTheFile) {
  testing::ScopedFullDiskVfs disk;
  {
    SqliteSettingsStore before(path_.string(), {.vfs = disk.Name()});
    before.SetInt("Coins", 250);
    before.SetString("name", "fort");
  }
  SqliteSettingsStore store(path_.string(), {.vfs = disk.Name()});
  const std::int64_t locks = testing::FullDiskVfs::Locks();
  for (int frame = 0; frame < 100; ++frame) {
    EXPECT_EQ(store.GetInt("Coins"), 250);
    EXPECT_EQ(store.GetString("name"), "fort");
    EXPECT_FALSE(store.HasKey("LevelStars9"));
    EXPECT_EQ(store.GetFloat("Coins", 1.5f), 1.5f);
  }
  {
    SettingsStore::Batch batch(store);
    store.SetInt("Coins", 300);
    EXPECT_EQ(store.GetInt("Coins"), 300);
    EXPECT_EQ(testing::FullDiskVfs::Locks(), locks);  // the batch has not committed yet
  }
  EXPECT_GT(testing::FullDiskVfs::Locks(), locks);
  const std::int64_t afterCommit = testing::FullDiskVfs::Locks();
  EXPECT_EQ(store.GetInt("Coins"), 300);
  EXPECT_EQ(testing::FullDiskVfs::Locks(), afterCommit);
}

// A batch whose commit fails on a full disk: the file keeps what it had before the batch, the
// session shows the batch, and once the disk has room again the file is brought to what the
// session shows, with reads agreeing all along.
TEST_F(SqliteStoreTest, AFailedCommitKeepsMemoryAndFileConsistent) {
  testing::ScopedFullDiskVfs disk;
  SqliteSettingsStore store(path_.string(), {.vfs = disk.Name()});
  MemorySettingsStore model;
  for (SettingsStore* s :
       {static_cast<SettingsStore*>(&store), static_cast<SettingsStore*>(&model)}) {
    s->SetInt("Coins", 100);
    s->SetInt("LevelReached", 2);
    s->SetString("gone", "soon");
  }
  const std::vector<std::string> keys = {"Coins", "LevelReached", "LevelStars3", "gone"};
  LogCapture log;
  testing::FullDiskVfs::Fill();
  for (SettingsStore* s :
       {static_cast<SettingsStore*>(&store), static_cast<SettingsStore*>(&model)}) {
    SettingsStore::Batch outcome(*s);
    s->SetInt("Coins", 250);
    s->SetInt("LevelStars3", 3);
    s->DeleteKey("gone");
  }
  EXPECT_FALSE(store.IsPersistent());
  ExpectSameReads(store, model, keys);
  testing::SavedRows rows = testing::ReadSavedRows(path_);
  EXPECT_EQ(testing::ValueIn(rows, "Coins"), "100");
  EXPECT_EQ(rows.count("LevelStars3"), 0u);
  EXPECT_EQ(testing::ValueIn(rows, "gone"), "soon");

  // Still full: a checkpoint moment tries the file and leaves everything as it is.
  store.Checkpoint();
  ExpectSameReads(store, model, keys);
  testing::FullDiskVfs::Free();
  store.Checkpoint();
  EXPECT_TRUE(store.IsPersistent());
  ExpectSameReads(store, model, keys);
  rows = testing::ReadSavedRows(path_);
  EXPECT_EQ(testing::ValueIn(rows, "Coins"), "250");
  EXPECT_EQ(testing::ValueIn(rows, "LevelStars3"), "3");
  EXPECT_EQ(rows.count("gone"), 0u);
  // Writing goes on into the file, and reads keep up with it.
  store.SetInt("Coins", 260);
  model.SetInt("Coins", 260);
  ExpectSameReads(store, model, keys);
  EXPECT_EQ(testing::ValueIn(testing::ReadSavedRows(path_), "Coins"), "260");
}

// --- Checkpoints ----------------------------------------------------------------------------

// After each checkpoint moment the main file holds everything committed on its own, so a copy
// of it alone, or the file after its journal is lost, misses nothing up to that moment.
TEST_F(SqliteStoreTest, MainFileAloneHoldsEverythingUpToACheckpointMoment) {
  struct Moment {
    const char* what;
    std::function<void(std::unique_ptr<SqliteSettingsStore>&)> write;
  };
  const Moment moments[] = {
      {"a batch's commit",
       [](auto& store) {
         SettingsStore::Batch batch(*store);
         store->SetInt("Coins", 250);
         store->SetInt("LevelReached", 3);
       }},
      {"Checkpoint()",
       [](auto& store) {
         store->SetInt("Coins", 250);
         store->SetInt("LevelReached", 3);
         store->Checkpoint();
       }},
      {"closing the store",
       [](auto& store) {
         store->SetInt("Coins", 250);
         store->SetInt("LevelReached", 3);
         store.reset();
       }},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    auto store = std::make_unique<SqliteSettingsStore>(path_.string());
    store->SetInt("Coins", 100);
    moment.write(store);
    const testing::SavedRows alone = testing::ReadMainFileAlone(path_);
    ASSERT_EQ(alone.count("Coins"), 1u);
    EXPECT_EQ(testing::ValueIn(alone, "Coins"), "250");
    EXPECT_EQ(alone.count("LevelReached"), 1u);
  }
}

// Inside a batch nothing reaches the file, not even at a checkpoint: it waits for the commit.
TEST_F(SqliteStoreTest, CheckpointInsideABatchWaitsForItsCommit) {
  SqliteSettingsStore store(path_.string());
  store.SetInt("Coins", 100);
  store.Checkpoint();
  {
    SettingsStore::Batch battle(store);
    store.SetInt("Coins", 250);
    store.Checkpoint();
    EXPECT_EQ(testing::ValueIn(testing::ReadSavedRows(path_), "Coins"), "100");
  }
  EXPECT_EQ(testing::ValueIn(testing::ReadMainFileAlone(path_), "Coins"), "250");
}

// The game is killed right after a battle's outcome was saved and its journal is then lost (a
// cleaner, a sync tool): the outcome is still there.
TEST_F(SqliteStoreTest, OutcomeSurvivesACrashAndTheLossOfTheJournal) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto* store = new SqliteSettingsStore(path_.string());  // never destroyed on purpose
    {
      SettingsStore::Batch outcome(*store);
      store->SetInt("Coins", 250);
      store->SetInt("LevelReached", 3);
      store->SetInt("LevelStars3", 2);
    }
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  fs::remove(path_.string() + "-wal");
  fs::remove(path_.string() + "-shm");
  SqliteSettingsStore store(path_.string());
  EXPECT_EQ(store.Report().outcome, Outcome::kOpened);
  EXPECT_EQ(store.GetInt("Coins"), 250);
  EXPECT_EQ(store.GetInt("LevelReached"), 3);
  EXPECT_EQ(store.GetInt("LevelStars3"), 2);
}

// Journal files whose database is gone are kept aside rather than dropped, and a fresh store
// starts without them.
TEST_F(SqliteStoreTest, JournalWithoutItsFileIsKeptAside) {
  const fs::path other = dir_ / "other.db";
  ASSERT_TRUE(ExecLeavingJournal(other, "CREATE TABLE scores (who, points)"));
  fs::rename(other.string() + "-wal", path_.string() + "-wal");
  const std::string journal = ReadFile(path_.string() + "-wal");
  SqliteSettingsStore store(path_.string());
  EXPECT_EQ(store.Report().outcome, Outcome::kCreated);
  bool kept = false;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    const std::string name = entry.path().filename().string();
    kept |= name.starts_with("settings.db.damaged-") && name.ends_with("-wal") &&
            ReadFile(entry.path()) == journal;
  }
  EXPECT_TRUE(kept);
  EXPECT_EQ(TablesOf(path_), std::vector<std::string>{"settings"});
}

}  // namespace
}  // namespace rampart
