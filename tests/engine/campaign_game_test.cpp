// The built game's campaign (`--headless --campaign`): it plays a short level table to its end
// through the menu, shop and map, keeps its progress only where --save says, and gives up with
// a clear line and a non-zero status on a level that cannot be won.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/resources/json_util.h"
#include "platform/store/sqlite_settings_store.h"
#include "support/game_process.h"
#include "support/save_file_probe.h"

namespace rampart {
namespace {

namespace fs = std::filesystem;

struct Played {
  int status = -1;  ///< the exit status; -1 when the game did not exit by itself
  std::vector<json_util::Json> lines;
  std::string errors;
};

class CampaignGameTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_ / "home"); }

  /// A data folder like the shipped one whose level table is `levels`.
  fs::path DataWithLevels(const std::string& levels) {
    return testing::DataWithLevels(dir_ / "data", levels);
  }

  /// Runs the game with `args` and reads its JSON lines.
  Played Run(const std::vector<std::string>& args) {
    const testing::GameExit exit = testing::RunGame(RAMPART_GAME_EXECUTABLE, args, dir_.Path());
    Played played;
    played.status = exit.status;
    played.errors = exit.errors;
    std::istringstream text(exit.output);
    for (std::string line; std::getline(text, line);) {
      std::optional<json_util::Json> doc = json_util::Parse(line);
      EXPECT_TRUE(doc.has_value()) << line;
      if (doc) played.lines.push_back(*doc);
    }
    return played;
  }

  testing::ScratchFolder dir_{"rampart-campaign"};
};

// Two easy levels of goblins.
constexpr const char* kTwoEasyLevels = R"({"levels": [
  {"level": 1, "world": 1, "givenMana": 500, "waves": [{"wait": 1, "enemySpawns": [
    {"enemy": "Goblin", "numberEnemy": 2, "wait": 1, "rate": 1}]}]},
  {"level": 2, "world": 1, "givenMana": 500, "waves": [{"wait": 1, "enemySpawns": [
    {"enemy": "Goblin", "numberEnemy": 3, "wait": 1, "rate": 1}]}]}]})";

TEST_F(CampaignGameTest, PlaysEveryLevelInOrderAndKeepsProgressOnlyInTheSaveAskedFor) {
  const std::string data = DataWithLevels(kTwoEasyLevels).string();
  const fs::path save = dir_ / "campaign.db";
  const Played played =
      Run({"--headless", "--campaign", "--seed", "5", "--data", data, "--save", save.string()});
  EXPECT_EQ(played.status, 0) << played.errors;
  ASSERT_EQ(played.lines.size(), 3u) << played.errors;
  int coins = -1;
  for (int i = 0; i < 2; ++i) {
    const json_util::Json& battle = played.lines[static_cast<size_t>(i)];
    EXPECT_EQ(json_util::GetInt(battle, "level", 0), i + 1);
    EXPECT_EQ(json_util::GetInt(battle, "try", 0), 1);
    EXPECT_EQ(json_util::GetString(battle, "result", ""), "victory");
    EXPECT_GE(json_util::GetInt(battle, "stars", 0), 1);
    EXPECT_GT(json_util::GetInt(battle, "coinsAfter", 0),
              json_util::GetInt(battle, "coinsBefore", 0));
    ASSERT_TRUE(battle.contains("bought") && battle["bought"].is_array());
    // The coins at hand carry from one battle to the next, less what the shop took.
    if (coins >= 0) {
      EXPECT_LE(json_util::GetInt(battle, "coinsBefore", -1), coins);
    }
    coins = json_util::GetInt(battle, "coinsAfter", 0);
  }
  EXPECT_EQ(json_util::GetString(played.lines[2], "summary", ""), "complete");
  EXPECT_EQ(json_util::GetInt(played.lines[2], "won", 0), 2);
  // A new game's 200 coins buy the archer's first step (the cheapest of all) before the first
  // battle, through the shop's own button: the coins at hand are what is left of them.
  const json_util::Json& first = played.lines[0];
  EXPECT_EQ(first["bought"], json_util::Json::array({"PlayerArcher"}));
  EXPECT_EQ(json_util::GetInt(first, "coinsBefore", -1), 200 - 150);

  // The save holds the campaign's end; the player's own folder was never touched.
  SqliteSettingsStore store(save.string());
  EXPECT_EQ(store.GetInt("LevelReached", 0), 2);
  EXPECT_EQ(store.GetInt("Coins", -1), coins);
  EXPECT_FALSE(fs::exists(dir_ / "home" / "rampart" / "progress.db"));

  // The same save again: nothing is left to play.
  const Played again = Run({"--headless", "--campaign", "--data", data, "--save", save.string()});
  EXPECT_EQ(again.status, 0);
  ASSERT_EQ(again.lines.size(), 1u);
  EXPECT_EQ(json_util::GetString(again.lines[0], "summary", ""), "complete");
  EXPECT_EQ(json_util::GetInt(again.lines[0], "battles", -1), 0);
}

TEST_F(CampaignGameTest, GivesUpOnALevelThatCannotBeWonAfterThreeTries) {
  const std::string data = DataWithLevels(R"({"levels": [
    {"level": 1, "world": 1, "givenMana": 500, "waves": [{"wait": 1, "enemySpawns": [
      {"enemy": "Goblin", "numberEnemy": 2, "wait": 1, "rate": 1}]}]},
    {"level": 2, "world": 1, "givenMana": 0, "enemyFortrestLevel": 6, "waves": [{"wait": 0.5,
      "enemySpawns": [{"enemy": "Troll", "numberEnemy": 40, "wait": 0.5, "rate": 0.3}]}]},
    {"level": 3, "world": 1, "givenMana": 500, "waves": [{"wait": 1, "enemySpawns": [
      {"enemy": "Goblin", "numberEnemy": 2, "wait": 1, "rate": 1}]}]}]})")
                               .string();
  const Played played = Run({"--headless", "--campaign", "--no-shop", "--data", data});
  EXPECT_NE(played.status, 0);
  EXPECT_NE(played.status, -1) << "the campaign did not end by itself";
  ASSERT_EQ(played.lines.size(), 5u) << played.errors;
  for (int attempt = 1; attempt <= 3; ++attempt) {
    const json_util::Json& battle = played.lines[static_cast<size_t>(attempt)];
    EXPECT_EQ(json_util::GetInt(battle, "level", 0), 2);
    EXPECT_EQ(json_util::GetInt(battle, "try", 0), attempt);
    EXPECT_EQ(json_util::GetString(battle, "result", ""), "defeat");
    EXPECT_TRUE(battle["bought"].empty());  // --no-shop buys nothing
  }
  EXPECT_EQ(json_util::GetString(played.lines[4], "summary", ""), "gave up");
  EXPECT_EQ(json_util::GetInt(played.lines[4], "level", 0), 2);
  EXPECT_NE(played.errors.find("rampart: the campaign gave up on level 2 after 3 lost tries"),
            std::string::npos)
      << played.errors;
}

TEST_F(CampaignGameTest, ACampaignWithoutLevelsIsRefused) {
  const std::string data = DataWithLevels(R"({"levels": []})").string();
  const Played played = Run({"--headless", "--campaign", "--data", data});
  EXPECT_EQ(played.status, 2);
  EXPECT_NE(played.errors.find("the campaign has no levels to play"), std::string::npos)
      << played.errors;
}

}  // namespace
}  // namespace rampart
