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
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace rampart {
namespace {
namespace fs = std::filesystem;
using Outcome = SettingsStore::OpenOutcome;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on the file with a connection of its own; true when it succeeded.
bool ExecSql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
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
          !name.ends_with("-shm")) {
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
    EXPECT_TRUE(log.ContainsFragment(copies[0].string()));
    EXPECT_EQ(log.Entries().front().level, LogLevel::Warning);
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

}  // namespace
}  // namespace rampart
