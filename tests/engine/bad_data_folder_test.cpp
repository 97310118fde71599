// The built game on damaged data folders: each row copies the shipped data folder with one part
// spoiled (a file missing, empty, truncated, not JSON, of the wrong shape, too big or too deep,
// a folder in a file's place) and runs the game without a display on it. The game must not
// crash, must exit with the row's status, must name what is wrong on stderr, and must leave the
// player's save byte for byte as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/sqlite_settings_store.h"
#include "support/game_process.h"
#include "support/save_file_probe.h"

namespace rampart {
namespace {
namespace fs = std::filesystem;

using testing::GameExit;
using testing::SaveFiles;
using testing::WriteFile;

/// One spoiled part of the data folder: `path` below it gets `text`, or is removed (`kGone`),
/// or becomes an empty folder (`kFolder`).
struct Spoil {
  std::string path;
  std::string text;
};
const std::string kGone = "\x01gone";
const std::string kFolder = "\x01folder";

struct BadData {
  const char* name;
  std::vector<Spoil> spoils;
  std::vector<std::string> args;  ///< after --headless --data --save --frames
  int status;
  std::string message;  ///< a part of what stderr must say
};

void PrintTo(const BadData& row, std::ostream* out) {
  *out << row.name;
}

std::string Nested(int depth) {
  return std::string(static_cast<size_t>(depth), '[') +
         std::string(static_cast<size_t>(depth), ']');
}

// A level table whose entries and waves are of every wrong shape.
const char* kMisshapenLevels = R"({"levels": [7, "two", {"level": "three", "waves": "none"},
  {"level": 1e20, "givenMana": -5, "waves": [3, {"wait": "soon", "enemySpawns": [null,
  {"enemy": 12, "numberEnemy": 1e9, "rate": -1}]}]}]})";

const BadData kRows[] = {
    // The level table. The menu still opens (it offers no level the table does not define).
    {"LevelTableNotJson",
     {{"levels/levels.json", "this is not JSON {"}},
     {},
     0,
     "level table \"levels/levels\": cannot be read"},
    {"LevelTableEmptyFile",
     {{"levels/levels.json", ""}},
     {},
     0,
     "level table \"levels/levels\": cannot be read"},
    {"LevelTableBinary",
     {{"levels/levels.json", std::string("\x00\xff\xfe{\x80", 5)}},
     {},
     0,
     "level table \"levels/levels\": cannot be read"},
    {"LevelTableAFolder",
     {{"levels/levels.json", kFolder}},
     {},
     0,
     "Level table \"levels/levels\" not found"},
    {"LevelTableGone", {{"levels", kGone}}, {}, 0, "Level table \"levels/levels\" not found"},
    {"LevelTableTooDeep",
     {{"levels/levels.json", Nested(100000)}},
     {},
     0,
     "nests deeper than 64 levels"},
    {"LevelTableTooBig",
     {{"levels/levels.json", std::string(20 << 20, ' ')}},
     {},
     0,
     "a text resource may have; not loaded"},
    {"LevelTableWithoutLevels",
     {{"levels/levels.json", R"({"levels": {"1": {}}})"}},
     {},
     0,
     "no \"levels\" array"},
    {"LevelTableMisshapen",
     {{"levels/levels.json", kMisshapenLevels}},
     {},
     0,
     "entry 1 is not an object; skipped"},
    // A battle of a level the spoiled table does not define does not start.
    {"LevelTableNotJsonWithALevel",
     {{"levels/levels.json", "this is not JSON {"}},
     {"--level", "1"},
     2,
     "rampart: level 1 is not in the level table (the table is missing or cannot be read)"},
    {"LevelTableMisshapenWithALevel",
     {{"levels/levels.json", kMisshapenLevels}},
     {"--level", "4"},
     2,
     "rampart: level 4 is not in the level table (it has no playable levels)"},
    // Unit records: a battle still plays, with a stand-in where a record is unreadable.
    {"UnitRecordGarbage",
     {{"units/Goblin.json", "\x7f garbage ]["}},
     {"--level", "1"},
     0,
     "\"Goblin\" has no readable record; a stand-in walks in its place"},
    {"UnitRecordNotAnObject",
     {{"units/Goblin.json", "[1, 2, 3]"}},
     {"--level", "1"},
     0,
     "roster record Goblin (body) must be a JSON object"},
    {"RosterEntryGarbage",
     {{"units/roster_Goblin.json", "{\"enemy\": "}},
     {"--level", "1"},
     0,
     "cannot parse units/roster_Goblin"},
    {"RosterEntryWithAnUnknownBehaviour",
     {{"units/roster_Goblin.json", R"({"name": "Goblin", "behaviour": "Teleporting"})"}},
     {"--level", "1"},
     0,
     "Unit \"Goblin\": no behaviour named \"Teleporting\"; it walks as SmartEnemyGrounded"},
    {"RosterIndexGarbage",
     {{"units/roster.json", "[[["}},
     {"--level", "1"},
     0,
     "Enemy roster: the index must be a JSON object"},
    {"UnitsGone",
     {{"units", kGone}},
     {"--level", "1"},
     0,
     "Enemy roster: no index \"units/roster\""},
    // The other records fall back to built-in defaults.
    {"TranslationsNotJson",
     {{"Localization/Localization.json", "nope"}},
     {},
     0,
     "Localization: the translation file is not valid JSON"},
    {"TranslationsOfTheWrongShape",
     {{"Localization/Localization.json", R"({"languages": 5})"}},
     {},
     0,
     "Localization: \"languages\" is not an array"},
    {"FortressRecordTruncated",
     {{"fortress/player.json", "{\"x\":"}},
     {"--level", "1"},
     0,
     "Using the built-in fortress record for fortress/player"},
    {"UpgradeRecordsNotAnObject",
     {{"upgrades/characters.json", "42"}},
     {"--level", "1"},
     0,
     "character upgrades (upgrades/characters)"},
    {"AdSettingsOfTheWrongTypes",
     {{"ads/desktop.json", R"({"rewardedVideos": "yes", "cardSeconds": 1e300})"}},
     {},
     0,
     "\"rewardedVideos\" should be true or false"},
    {"AlliesNull",
     {{"allies/allies.json", "null"}},
     {"--level", "1"},
     0,
     "no \"allies\" list; no ally can be summoned"},
    // The whole folder.
    {"EveryFileGone",
     {{"levels", kGone},
      {"units", kGone},
      {"Localization", kGone},
      {"fortress", kGone},
      {"upgrades", kGone},
      {"ads", kGone},
      {"allies", kGone}},
     {},
     0,
     "no translation file \"Localization/Localization\""},
    {"DataFolderIsAFile", {{"", "just a file"}}, {}, 1, "does not exist or is not a folder"},
};

class BadDataFolderTest : public ::testing::TestWithParam<BadData> {
 protected:
  void SetUp() override {
    const char* data = std::getenv("RAMPART_DATA");
    shipped_ = fs::absolute(data && *data ? data : "data");
    // Progress of a player who has passed three levels.
    SqliteSettingsStore store((folder_ / "progress.db").string());
    store.SetInt("LevelReached", 3);
    store.SetInt("Coins", 450);
  }

  /// Links `to` to the shipped entry at `relative`, making real folders along `spoiled` so
  /// that the spoiled entry can be replaced without touching the shipped data.
  void Mirror(const fs::path& relative, const fs::path& to, const fs::path& spoiled) {
    const fs::path source = shipped_ / relative;
    const bool onTheWay =
        std::mismatch(relative.begin(), relative.end(), spoiled.begin(), spoiled.end()).first ==
        relative.end();
    if (!onTheWay || !fs::is_directory(source) || relative == spoiled) {
      fs::create_symlink(source, to);
      return;
    }
    fs::create_directory(to);
    for (const auto& entry : fs::directory_iterator(source))
      Mirror(relative / entry.path().filename(), to / entry.path().filename(), spoiled);
  }

  /// The shipped data folder with the row's parts spoiled.
  fs::path SpoiledData(const BadData& row) {
    const fs::path data = folder_ / "data";
    if (row.spoils.size() == 1 && row.spoils[0].path.empty()) {
      WriteFile(data, row.spoils[0].text);
      return data;
    }
    fs::create_directory(data);
    for (const auto& entry : fs::directory_iterator(shipped_)) {
      const fs::path name = entry.path().filename();
      bool spoiledHere = false;
      for (const Spoil& spoil : row.spoils) {
        if (*fs::path(spoil.path).begin() == name) {
          Mirror(name, data / name, spoil.path);
          spoiledHere = true;
          break;
        }
      }
      if (!spoiledHere) fs::create_symlink(entry.path(), data / name);
    }
    for (const Spoil& spoil : row.spoils) {
      const fs::path target = data / spoil.path;
      fs::remove(target);
      if (spoil.text == kFolder) {
        fs::create_directory(target);
      } else if (spoil.text != kGone) {
        WriteFile(target, spoil.text);
      }
    }
    return data;
  }

  testing::ScratchFolder folder_{"rampart_bad_data"};
  fs::path shipped_;
};

TEST_P(BadDataFolderTest, GameSaysWhatIsWrongExitsAsDocumentedAndLeavesTheSave) {
  const BadData& row = GetParam();
  const fs::path data = SpoiledData(row);
  // Only the mirror was spoiled: the shipped data are as they were.
  for (const Spoil& spoil : row.spoils) {
    if (!spoil.path.empty()) {
      ASSERT_TRUE(fs::exists(shipped_ / spoil.path)) << spoil.path;
    }
  }
  const auto before = SaveFiles(folder_.Path(), testing::Backups::kLeftOut);
  ASSERT_EQ(before.size(), 1u);
  std::vector<std::string> args = {
      "--headless", "--data", data.string(), "--save", (folder_ / "progress.db").string(),
      "--frames",   "400"};
  args.insert(args.end(), row.args.begin(), row.args.end());
  const GameExit exit = testing::RunGame(RAMPART_GAME_EXECUTABLE, args, folder_.Path());
  EXPECT_EQ(exit.signal, 0) << "the game was killed by signal " << exit.signal << "\n"
                            << exit.errors;
  EXPECT_EQ(exit.status, row.status) << exit.errors;
  EXPECT_NE(exit.errors.find(row.message), std::string::npos) << exit.errors;
  EXPECT_EQ(SaveFiles(folder_.Path(), testing::Backups::kLeftOut), before)
      << "the save was changed";
  SqliteSettingsStore store((folder_ / "progress.db").string());
  EXPECT_EQ(store.GetInt("LevelReached", -1), 3);
  EXPECT_EQ(store.GetInt("Coins", -1), 450);
}

INSTANTIATE_TEST_SUITE_P(Rows, BadDataFolderTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rampart
