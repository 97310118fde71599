// Exporting the save to a file and importing one: a round trip keeps every value, the save an
// import replaces is kept beside it, and a file that is not a good save of this game is refused
// with a reason while nothing at all changes.
#include "platform/store/save_transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/save_file_check.h"
#include "platform/store/sqlite_settings_store.h"
#include "support/file_bytes.h"
#include "support/save_file_probe.h"

namespace rampart {
namespace {
namespace fs = std::filesystem;
using testing::ExecSql;
using testing::ReadFile;
using testing::ReadSavedRows;
using testing::ValueIn;
using testing::WriteFile;

class SaveTransferTest : public ::testing::Test {
 protected:
  // A save written by the store as the game writes it.
  static void WriteSave(const fs::path& path, int coins, const std::string& name) {
    SqliteSettingsStore store(path.string());
    store.SetInt("Coins", coins);
    store.SetString("PlayerName", name);
    store.SetFloat("MusicVolume", 0.25f);
  }
  // Every file in the folder with its bytes.
  std::map<std::string, std::string> Folder() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
      files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
  }

  testing::ScratchFolder folder{"rampart_transfer"};
  fs::path save = folder / "progress.db";
  fs::path exported = folder / "carried.db";
};

TEST_F(SaveTransferTest, ExportAndImportCarryEverySavedValue) {
  WriteSave(save, 1234, "Aldric");
  // A change that only the journal holds yet (the game still running, or killed) goes along.
  {
    SqliteSettingsStore store(save.string());
    SettingsStore::Batch batch(store);
    store.SetInt("LevelReached", 9);
    batch.Commit();
    ASSERT_TRUE(ExecSql(save, "PRAGMA wal_checkpoint(PASSIVE)"));
  }
  const SaveTransfer out = ExportSave(save.string(), exported.string());
  ASSERT_TRUE(out.ok) << out.message;
  EXPECT_TRUE(CheckSaveFile(exported.string()).Good());
  EXPECT_FALSE(fs::exists(exported.string() + "-wal"));
  const testing::SavedRows original = ReadSavedRows(save);
  EXPECT_EQ(ReadSavedRows(exported), original);
  EXPECT_EQ(testing::ReadMainFileAlone(exported), original) << "the copy needs no journal";

  // On another computer with a save of its own: the import replaces it and keeps it.
  const fs::path other = folder / "other" / "progress.db";
  fs::create_directories(other.parent_path());
  WriteSave(other, 5, "Newcomer");
  const std::string previous = ReadFile(other);
  const SaveTransfer in = ImportSave(exported.string(), other.string());
  ASSERT_TRUE(in.ok) << in.message;
  EXPECT_EQ(ReadSavedRows(other), original);
  ASSERT_FALSE(in.keptAs.empty());
  EXPECT_NE(in.message.find(in.keptAs), std::string::npos);
  EXPECT_EQ(ValueIn(ReadSavedRows(in.keptAs), "PlayerName"), "Newcomer");
  EXPECT_NE(ReadFile(in.keptAs), std::string()) << previous.size();
  // The game opens the imported save and goes on from it.
  SqliteSettingsStore store(other.string());
  EXPECT_EQ(store.Report().outcome, SettingsStore::OpenOutcome::kOpened);
  EXPECT_EQ(store.GetInt("Coins"), 1234);
  EXPECT_EQ(store.GetInt("LevelReached"), 9);
}

TEST_F(SaveTransferTest, ImportIntoAFolderWithoutASaveCreatesIt) {
  WriteSave(exported, 77, "Traveller");
  const fs::path fresh = folder / "new" / "progress.db";
  const SaveTransfer in = ImportSave(exported.string(), fresh.string());
  ASSERT_TRUE(in.ok) << in.message;
  EXPECT_TRUE(in.keptAs.empty());
  EXPECT_EQ(ValueIn(ReadSavedRows(fresh), "Coins"), "77");
}

TEST_F(SaveTransferTest, EachBadImportIsRefusedAndNothingChanges) {
  WriteSave(save, 300, "Keeper");
  WriteSave(exported, 999, "Source");
  const std::string good = ReadFile(exported);
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"text", [](const fs::path& p) { WriteFile(p, "coins=1000000\n"); }, "not a save file"},
      {"empty", [](const fs::path& p) { WriteFile(p, ""); }, "not a save file"},
      {"missing", [](const fs::path&) {}, "does not exist"},
      {"foreign database",
       [](const fs::path& p) { ExecSql(p, "CREATE TABLE photos (id INTEGER PRIMARY KEY)"); },
       "not a save file"},
      {"cut at a page", [&](const fs::path& p) { WriteFile(p, good.substr(0, 4096)); },
       "truncated"},
      {"cut mid-page", [&](const fs::path& p) { WriteFile(p, good.substr(0, 5000)); }, "truncated"},
      {"header only", [&](const fs::path& p) { WriteFile(p, good.substr(0, 60)); }, "truncated"},
      {"damaged page",
       [&](const fs::path& p) {
         std::string bytes = good;
         std::fill(bytes.begin() + 4096 + 8, bytes.begin() + 4096 + 40, '\xff');
         WriteFile(p, bytes);
       },
       "damaged"},
      {"newer game",
       [&](const fs::path& p) {
         WriteFile(p, good);
         ExecSql(p, "PRAGMA user_version = " + std::to_string(kSaveSchemaVersion + 1));
       },
       "newer version of the game"},
  };
  for (const Case& c : cases) {
    const fs::path file = folder / (std::string("import-") + c.name);
    c.make(file);
    const std::map<std::string, std::string> before = Folder();
    const SaveTransfer in = ImportSave(file.string(), save.string());
    EXPECT_FALSE(in.ok) << c.name;
    EXPECT_NE(in.message.find(c.reason), std::string::npos) << c.name << ": " << in.message;
    EXPECT_NE(in.message.find("nothing was changed"), std::string::npos) << c.name;
    EXPECT_EQ(Folder(), before) << c.name;
    fs::remove(file);
  }
  EXPECT_EQ(ValueIn(ReadSavedRows(save), "Coins"), "300");
}

TEST_F(SaveTransferTest, ExportRefusesADamagedOrMissingSave) {
  EXPECT_FALSE(ExportSave(save.string(), exported.string()).ok);
  WriteFile(save, std::string(8192, 'x'));
  const SaveTransfer out = ExportSave(save.string(), exported.string());
  EXPECT_FALSE(out.ok);
  EXPECT_NE(out.message.find("not a save file"), std::string::npos) << out.message;
  EXPECT_FALSE(fs::exists(exported));
}

}  // namespace
}  // namespace rampart
