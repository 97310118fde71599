// A game killed while it made its save file for the first time leaves the file part-made, with
// journals that hold nothing (the kill test found each of these). Such a file is not damaged:
// it holds nothing committed, so the next start uses it as a new store without moving it aside,
// and journals that do hold something still send the file aside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/store/sqlite_settings_store.h"
#include "support/save_file_probe.h"

namespace rampart {
namespace {
namespace fs = std::filesystem;
using Outcome = SettingsStore::OpenOutcome;

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A rollback journal's header as SQLite writes it while a transaction runs: `valid` with the
// magic number (else zeros, as before the header is synced), the file's size in pages when the
// transaction began, 512-byte sectors and 4096-byte pages; padded to its sector.
std::string RollbackHeader(bool valid, uint32_t initialPages) {
  std::string header(512, '\0');
  if (valid) header.replace(0, 8, "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7");
  auto put = [&](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
      header[at + static_cast<size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
  };
  put(16, initialPages);
  put(20, 512);
  put(24, 4096);
  return header;
}

// The first page of a new file already switched to the write-ahead log, before our table was
// made in it (what the store writes first).
void WriteFirstPageOnly(const fs::path& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  ASSERT_EQ(fs::file_size(path), 4096u);
}

// The first page, and frames of a transaction that reached the log but never its commit: a
// process writes more than its cache holds and is killed before committing.
void WriteFirstPageAndUncommittedFrames(const fs::path& path) {
  WriteFirstPageOnly(path);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA cache_size=2; BEGIN; CREATE TABLE settings (key, type, value);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                 "INSERT INTO settings SELECT i, 'string', randomblob(900) FROM n;",
                 nullptr, nullptr, nullptr);
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_GT(fs::file_size(path.string() + "-wal"), 4096u);
}

struct Leftover {
  const char* what;
  std::function<void(const fs::path&)> make;
};

void PrintTo(const Leftover& leftover, std::ostream* out) {
  *out << leftover.what;
}

const Leftover kLeftovers[] = {
    {"EmptyFileWithAnEmptyJournal",
     [](const fs::path& p) {
       WriteBytes(p, "");
       WriteBytes(p.string() + "-journal", "");
     }},
    {"EmptyFileWithAJournalHeaderNotYetValid",
     [](const fs::path& p) {
       WriteBytes(p, "");
       WriteBytes(p.string() + "-journal", RollbackHeader(false, 0));
     }},
    {"EmptyFileWithAValidJournalOfAnEmptyFile",
     [](const fs::path& p) {
       WriteBytes(p, "");
       WriteBytes(p.string() + "-journal", RollbackHeader(true, 0));
     }},
    // The first page written, its journal (recording an empty file) not yet removed.
    {"FirstPageWithAHotJournalOfAnEmptyFile",
     [](const fs::path& p) {
       WriteFirstPageOnly(p);
       WriteBytes(p.string() + "-journal", RollbackHeader(true, 0));
     }},
    // In the write-ahead log already, killed before the table's commit reached it.
    {"FirstPageWithAnEmptyLog",
     [](const fs::path& p) {
       WriteFirstPageOnly(p);
       WriteBytes(p.string() + "-wal", "");
     }},
    {"FirstPageWithALogHeaderOnly",
     [](const fs::path& p) {
       WriteFirstPageOnly(p);
       WriteBytes(p.string() + "-wal", std::string(32, '\0'));
     }},
    {"FirstPageWithUncommittedFrames", WriteFirstPageAndUncommittedFrames},
};

class UnfinishedCreationTest : public ::testing::TestWithParam<Leftover> {};

TEST_P(UnfinishedCreationTest, OpensAsANewStoreWithoutMovingItAside) {
  testing::ScratchFolder folder("rampart_unfinished");
  const fs::path path = folder / "progress.db";
  GetParam().make(path);
  {
    SqliteSettingsStore store(path.string());
    const Outcome outcome = store.Report().outcome;
    EXPECT_TRUE(outcome == Outcome::kOpened || outcome == Outcome::kCreated)
        << store.Report().detail;
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("Coins"));
    store.SetInt("Coins", 40);
  }
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos)
        << entry.path();
  SqliteSettingsStore reopened(path.string());
  EXPECT_EQ(reopened.Report().outcome, Outcome::kOpened);
  EXPECT_EQ(reopened.GetInt("Coins"), 40);
}

INSTANTIATE_TEST_SUITE_P(Leftovers, UnfinishedCreationTest, ::testing::ValuesIn(kLeftovers),
                         [](const auto& info) { return std::string(info.param.what); });

// The other side: a journal beside an empty file that holds pages of a file that had some
// (the file was emptied by something else) is the only copy of them, and goes aside with it.
TEST(UnfinishedCreation, AJournalWithPagesBesideAnEmptyFileStillGoesAside) {
  for (const uint32_t pages : {0u, 3u}) {
    testing::ScratchFolder folder("rampart_unfinished");
    const fs::path path = folder / "progress.db";
    WriteBytes(path, "");
    // With a page record after the header (or a header recording three pages).
    WriteBytes(path.string() + "-journal",
               RollbackHeader(true, pages) + (pages == 0 ? std::string(4100, 'p') : ""));
    SqliteSettingsStore store(path.string());
    EXPECT_EQ(store.Report().outcome, Outcome::kReplacedDamaged) << pages;
    EXPECT_TRUE(fs::exists(store.Report().damagedCopy + "-journal")) << pages;
  }
}

}  // namespace
}  // namespace rampart
