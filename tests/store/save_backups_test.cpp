// The rolling backups beside the save: one per day, the newest five kept, none kept that fails
// to copy or verify, and the newest good one put in place of a save found damaged.
#include "platform/store/save_backups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/store/backed_up_store.h"
#include "platform/store/save_file_check.h"
#include "support/file_bytes.h"
#include "support/full_disk_vfs.h"
#include "support/save_file_probe.h"

namespace rampart {
namespace {
namespace fs = std::filesystem;
using testing::DamageSettingsPage;
using testing::ReadFile;
using testing::ReadSavedRows;
using testing::ValueIn;

std::vector<std::string> Names(const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  for (const std::string& path : paths)
    names.push_back(fs::path(path).filename().string());
  return names;
}

class SaveBackupsTest : public ::testing::Test {
 protected:
  // The save holds `coins`, written and closed by the store as the game does.
  void SaveCoins(int coins) {
    SqliteSettingsStore store(save.string());
    store.SetInt("Coins", coins);
  }
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  LogCapture log;
  testing::ScratchFolder folder{"rampart_backups"};
  fs::path save = folder / "progress.db";
  SaveBackups backups{save.string()};
};

TEST_F(SaveBackupsTest, KeepsOneBackupPerDayAndTheNewestFive) {
  const std::vector<std::string> days = {"2026-01-03", "2026-01-04", "2026-01-06", "2026-01-09",
                                         "2026-01-10", "2026-01-11", "2026-02-01"};
  for (size_t i = 0; i < days.size(); ++i) {
    SaveCoins(100 + static_cast<int>(i));
    ASSERT_TRUE(backups.TakeDaily(days[i]));
    // Played again the same day: that day's backup stays as the day's first one.
    SaveCoins(900);
    ASSERT_TRUE(backups.TakeDaily(days[i]));
  }
  EXPECT_EQ(
      Names(backups.List()),
      (std::vector<std::string>{"progress.db.backup-2026-02-01", "progress.db.backup-2026-01-11",
                                "progress.db.backup-2026-01-10", "progress.db.backup-2026-01-09",
                                "progress.db.backup-2026-01-06"}));
  for (size_t i = 2; i < days.size(); ++i) {
    const std::string backup = backups.PathFor(days[i]);
    EXPECT_EQ(ValueIn(ReadSavedRows(backup), "Coins"), std::to_string(100 + i)) << backup;
    EXPECT_TRUE(CheckSaveFile(backup).Good()) << backup;
    EXPECT_FALSE(fs::exists(backup + "-wal")) << "a backup is complete on its own";
  }
}

TEST_F(SaveBackupsTest, AFullDiskKeepsTheEarlierBackupsAndLeavesNoPartialCopy) {
  testing::ScopedFullDiskVfs disk;
  SaveCoins(250);
  SaveBackups onDisk(save.string(), disk.Name());
  ASSERT_TRUE(onDisk.TakeDaily("2026-03-01"));
  const std::string earlier = ReadFile(onDisk.PathFor("2026-03-01"));
  SaveCoins(300);
  const std::vector<std::string> before = FolderNames();
  for (const std::int64_t room : {std::int64_t{0}, std::int64_t{1500}, std::int64_t{5000}}) {
    testing::FullDiskVfs::AllowBytes(room);
    EXPECT_FALSE(onDisk.TakeDaily("2026-03-02")) << "room for " << room << " bytes";
    EXPECT_EQ(FolderNames(), before) << "room for " << room << " bytes";
  }
  EXPECT_EQ(ReadFile(onDisk.PathFor("2026-03-01")), earlier);
  EXPECT_TRUE(log.ContainsFragment("earlier backups are kept"));
  // Space again: the day's backup is made.
  testing::FullDiskVfs::Free();
  EXPECT_TRUE(onDisk.TakeDaily("2026-03-02"));
  EXPECT_EQ(ValueIn(ReadSavedRows(onDisk.PathFor("2026-03-02")), "Coins"), "300");
}

TEST_F(SaveBackupsTest, ADamagedSaveIsKeptAsideAndTheNewestGoodBackupRestored) {
  SaveCoins(410);
  ASSERT_TRUE(backups.TakeDaily("2026-04-01"));
  SaveCoins(420);
  ASSERT_TRUE(backups.TakeDaily("2026-04-02"));
  SaveCoins(430);
  ASSERT_TRUE(backups.TakeDaily("2026-04-03"));
  // The newest backup is damaged too: the one before it is used.
  DamageSettingsPage(backups.PathFor("2026-04-03"));
  DamageSettingsPage(save);
  const std::string damaged = ReadFile(save);

  BackedUpStore opened = OpenBackedUpStore(save.string(), "2026-04-05");
  EXPECT_EQ(opened.store->GetInt("Coins"), 420);
  EXPECT_TRUE(opened.store->IsPersistent());
  EXPECT_EQ(opened.report.outcome, SettingsStore::OpenOutcome::kReplacedDamaged);
  EXPECT_EQ(opened.report.restoredFrom, backups.PathFor("2026-04-02"));
  ASSERT_FALSE(opened.report.damagedCopy.empty());
  EXPECT_EQ(ReadFile(opened.report.damagedCopy), damaged) << "the damaged file is kept as it was";
  EXPECT_EQ(opened.store->LatestNotice().kind, SettingsStore::NoticeKind::kRestoredFromBackup);
  EXPECT_EQ(opened.store->LatestNotice().serial, 1u) << "told once";
  // The restored save is in use and gets the day's backup.
  opened.store->SetInt("Coins", 440);
  opened.store.reset();
  EXPECT_EQ(ValueIn(ReadSavedRows(save), "Coins"), "440");
  EXPECT_EQ(ValueIn(ReadSavedRows(backups.PathFor("2026-04-05")), "Coins"), "420");
}

TEST_F(SaveBackupsTest, WithoutAGoodBackupADamagedSaveStartsFresh) {
  SaveCoins(510);
  ASSERT_TRUE(backups.TakeDaily("2026-05-01"));
  DamageSettingsPage(backups.PathFor("2026-05-01"));
  DamageSettingsPage(save);
  BackedUpStore opened = OpenBackedUpStore(save.string(), "2026-05-02");
  EXPECT_EQ(opened.store->GetInt("Coins", -1), -1);
  EXPECT_TRUE(opened.report.restoredFrom.empty());
  EXPECT_EQ(opened.store->LatestNotice().kind, SettingsStore::NoticeKind::kNone);
  EXPECT_FALSE(opened.report.damagedCopy.empty());
}

TEST_F(SaveBackupsTest, OnlyASaveInUseIsBackedUp) {
  // A new save holds nothing yet; an existing one is backed up as it was when the game started.
  OpenBackedUpStore(save.string(), "2026-06-01").store->SetInt("Coins", 610);
  EXPECT_TRUE(backups.List().empty());
  BackedUpStore second = OpenBackedUpStore(save.string(), "2026-06-01");
  second.store->SetInt("Coins", 620);
  EXPECT_EQ(ValueIn(ReadSavedRows(backups.PathFor("2026-06-01")), "Coins"), "610");
}

}  // namespace
}  // namespace rampart
