// The built game refuses a start it cannot honour before it opens the save: a level the level
// table does not define (its battle could never be won), a window out of bounds, numbers that
// are not numbers, and data folders without a usable level table. Each row runs the game and
// checks its exit status, its message and that the save is left byte for byte as it was.
#include <gtest/gtest.h>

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
using testing::ReadFile;
using testing::SaveFiles;

class GameStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "home");
    // Progress of a player who has passed three levels.
    SqliteSettingsStore store((dir_ / "progress.db").string());
    store.SetInt("LevelReached", 3);
    store.SetInt("Coins", 450);
  }

  /// A data folder like the shipped one whose level table is `levels` (none when empty).
  fs::path DataWithLevels(const std::string& name, const std::string& levels) {
    return testing::DataWithLevels(dir_ / name, levels);
  }

  const fs::path shipped_ = testing::ShippedData();
  testing::ScratchFolder dir_{"rampart-game-start"};
};

TEST_F(GameStartTest, RefusedStartsExitWithStatusTwoAndLeaveTheSaveAsItWas) {
  const std::string shipped = shipped_.string();
  const std::string empty = DataWithLevels("empty", R"({"levels": []})").string();
  const std::string none = DataWithLevels("none", "").string();
  const std::string truncated =
      DataWithLevels("truncated", ReadFile(shipped_ / "levels" / "levels.json").substr(0, 300))
          .string();
  const std::string hollow = DataWithLevels("hollow", R"({"levels": [
          {"level": 1, "waves": [{"enemySpawns": [{"enemy": "Goblin", "numberEnemy": 2}]}]},
          {"level": 2, "waves": [{"enemySpawns": [{"enemy": "Goblin", "numberEnemy": 2}]}]},
          {"level": 3, "waves": []},
          {"level": 4, "waves": [{"enemySpawns": [{"enemy": "Wolf", "numberEnemy": 0}]}]}]})")
                                 .string();
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {{"--level", "37"}, 2, "rampart: level 37 is not in the level table (1-36)"},
      {{"--level", "9999"}, 2, "rampart: level 9999 is not in the level table (1-36)"},
      {{"--autoplay", "--level", "40"}, 2, "level 40 is not in the level table (1-36)"},
      {{"--level", "0"}, 2, "--level needs a level number"},
      {{"--level", "10000"}, 2, "--level needs a level number"},
      {{"--level", "2", "--data", empty}, 2, "level 2 is not in the level table (it has no"},
      {{"--scene", "Playing", "--data", empty}, 2, "level 1 is not in the level table"},
      {{"--autoplay", "--data", none}, 2, "level 1 is not in the level table (the table is"},
      {{"--level", "1", "--data", truncated}, 2, "level 1 is not in the level table"},
      {{"--level", "3", "--data", hollow}, 2, "level 3 is not in the level table (1-2)"},
      {{"--level", "4", "--data", hollow}, 2, "level 4 is not in the level table (1-2)"},
      {{"--data", (dir_ / "nowhere").string()}, 1, "nowhere"},
      {{"--window", "8193x720"}, 2, "--window is at most 8192 on a side"},
      {{"--window", "1280x100000"}, 2, "--window is at most 8192 on a side"},
      {{"--window", "0x0"}, 2, "--window needs WIDTHxHEIGHT"},
      {{"--window", "1280x720x3"}, 2, "--window needs WIDTHxHEIGHT"},
      {{"--frames", "-1"}, 2, "--frames needs a whole number"},
      {{"--frames", "4294967296"}, 2, "--frames needs a whole number"},
      {{"--seed", "-5"}, 2, "--seed needs a whole number"},
      {{"--seed", "18446744073709551616"}, 2, "--seed needs a whole number"},
      {{"--bogus"}, 2, "unknown option '--bogus'"},
  };
  const auto before = SaveFiles(dir_.Path());
  ASSERT_EQ(before.size(), 1u);
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless", "--save", (dir_ / "progress.db").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string line;
    for (const std::string& a : c.args)
      line += a + " ";
    SCOPED_TRACE(line);
    const GameExit exit = testing::RunGame(RAMPART_GAME_EXECUTABLE, args, dir_.Path());
    EXPECT_EQ(exit.status, c.status) << exit.errors;
    EXPECT_NE(exit.errors.find(c.message), std::string::npos) << exit.errors;
    EXPECT_EQ(SaveFiles(dir_.Path()), before) << "the save was changed";
  }
  // The progress is the player's still.
  SqliteSettingsStore store((dir_ / "progress.db").string());
  EXPECT_EQ(store.GetInt("LevelReached", -1), 3);
  EXPECT_EQ(store.GetInt("Coins", -1), 450);
}

// The other side of the table: a level it defines starts and runs.
TEST_F(GameStartTest, ALevelOfTheTableStarts) {
  const GameExit exit =
      testing::RunGame(RAMPART_GAME_EXECUTABLE,
                       {"--headless", "--save", (dir_ / "progress.db").string(), "--level", "36",
                        "--frames", "2", "--data", shipped_.string()},
                       dir_.Path());
  EXPECT_EQ(exit.status, 0) << exit.errors;
}

// A battle that plays itself is not cut short by --screenshot: it runs to its result, and
// the picture is written at that end (a small window keeps the software drawing quick).
TEST_F(GameStartTest, AnAutoplayWithAScreenshotPlaysToItsEndAndWritesThePicture) {
  const fs::path picture = dir_ / "end.png";
  const GameExit exit =
      testing::RunGame(RAMPART_GAME_EXECUTABLE,
                       {"--headless", "--level", "1", "--autoplay", "--seed", "7", "--window",
                        "320x200", "--screenshot", picture.string(), "--data", shipped_.string()},
                       dir_.Path());
  EXPECT_EQ(exit.status, 0) << exit.errors;
  EXPECT_NE(exit.output.find("\"result\":\"victory\""), std::string::npos) << exit.output;
  ASSERT_TRUE(fs::exists(picture)) << exit.errors;
  EXPECT_GT(fs::file_size(picture), 0u);
}

}  // namespace
}  // namespace rampart
