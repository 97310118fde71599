// The campaign's bookkeeping: which level comes next, the tries of a lost level, its lines and
// its end, on a three-level table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/campaign_run.h"
#include "content/level_table_loader.h"
#include "platform/resources/json_util.h"

namespace rampart {
namespace {

// Drives a CampaignRun by hand through the calls a campaign makes: ask for the next level, note
// purchases, start a battle, end it. The run reads the fixture's level table and writes into the
// fixture's line list, so the tests check both its answers and the JSON it prints. Each battle
// ended before the run finishes adds one line, and the finish adds a summary line after it.
class CampaignRunTest : public ::testing::Test {
 protected:
  CampaignRunTest() {
    for (int level = 1; level <= 3; ++level) {
      LevelData data;
      data.level = level;
      // Level 3 alone is in world 2, so the world printed for the third battle shows that it
      // follows the level.
      data.world = level == 3 ? 2 : 1;
      table.levels.push_back(data);
    }
  }

  // The run keeps working with the fixture's table and line list, so it must not outlive the
  // fixture. Runs made in one test append to the same list.
  CampaignRun Make(CampaignOptions options = {}) {
    CampaignRun run(options, &table);
    run.SetOutput([this](std::string_view line) { lines.emplace_back(line); });
    return run;
  }

  // A missing line throws from at() and fails the test; an unreadable one records a failure and
  // gives a default document.
  json_util::Json Line(size_t i) const {
    std::optional<json_util::Json> doc = json_util::Parse(lines.at(i));
    EXPECT_TRUE(doc.has_value()) << lines.at(i);
    return doc.value_or(json_util::Json());
  }

  LevelTableData table;
  std::vector<std::string> lines;
};

TEST_F(CampaignRunTest, PlaysTheLevelsInOrderAndEndsCompleteAfterTheLast) {
  CampaignRun run = Make({.seed = 11});
  // The argument is the last level passed: 0 asks for level 1, and 3, the end of the table, gives
  // 0 for no level left.
  EXPECT_EQ(run.NextLevel(0), 1);
  EXPECT_FALSE(run.ShopVisited());
  run.NoteBought("PlayerArcher");
  run.NoteBought("Wall");
  run.EndShopVisit();
  EXPECT_TRUE(run.ShopVisited());
  run.BattleStarted(1, 40);
  EXPECT_FALSE(run.ShopVisited());  // the next battle gets a visit of its own
  run.BattleEnded("victory", 3, 75.5, 240);
  EXPECT_EQ(run.NextLevel(1), 2);
  run.BattleStarted(2, 240);
  run.BattleEnded("victory", 2, 90.0, 400);
  run.BattleStarted(3, 400);
  EXPECT_FALSE(run.Finished());
  run.BattleEnded("victory", 1, 100.0, 600);
  EXPECT_TRUE(run.Finished());
  EXPECT_EQ(run.ExitStatus(), 0);
  EXPECT_EQ(run.NextLevel(3), 0);

  // Three battles and the summary make four lines. The summary adds up the stars, 3 + 2 + 1 = 6,
  // but takes its coins from the last battle, 600.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0],
            R"({"level":1,"world":1,"try":1,"result":"victory","stars":3,"seconds":75.50,)"
            R"("coinsBefore":40,"coinsAfter":240,"bought":["PlayerArcher","Wall"]})");
  EXPECT_EQ(json_util::GetInt(Line(2), "world", 0), 2);
  const json_util::Json summary = Line(3);
  EXPECT_EQ(json_util::GetString(summary, "summary", ""), "complete");
  EXPECT_EQ(json_util::GetInt(summary, "seed", 0), 11);
  EXPECT_EQ(json_util::GetInt(summary, "won", 0), 3);
  EXPECT_EQ(json_util::GetInt(summary, "stars", 0), 6);
  EXPECT_EQ(json_util::GetInt(summary, "coins", 0), 600);
  EXPECT_EQ(json_util::GetInt(summary, "bought", 0), 2);
}

TEST_F(CampaignRunTest, RetriesALostLevelAndCountsTriesAfreshForTheNext) {
  CampaignRun run = Make();
  run.BattleStarted(1, 0);
  run.BattleEnded("defeat", 0, 50.0, 20);
  EXPECT_EQ(run.NextLevel(0), 1);
  run.BattleStarted(1, 20);
  run.BattleEnded("victory", 3, 60.0, 200);
  EXPECT_EQ(run.NextLevel(1), 2);
  run.BattleStarted(2, 200);
  run.BattleEnded("defeat", 0, 70.0, 210);
  ASSERT_EQ(lines.size(), 3u);
  // The second line is level 1's second try; the third is level 2's first, so its count is back at
  // 1 although it was the third battle.
  EXPECT_EQ(json_util::GetInt(Line(1), "try", 0), 2);
  EXPECT_EQ(json_util::GetInt(Line(2), "try", 0), 1);
  EXPECT_FALSE(run.Finished());
}

TEST_F(CampaignRunTest, GivesUpAfterTheLastLostTryWithANonZeroStatus) {
  for (const char* loss : {"defeat", "unfinished"}) {
    // Both kinds of loss share the list, so it is emptied to keep the indexes and the count of
    // four valid.
    lines.clear();
    CampaignRun run = Make();
    for (int attempt = 1; attempt <= 3; ++attempt) {
      // Checked before each try, so two losses must leave the run going and only the third ends
      // it.
      EXPECT_FALSE(run.Finished()) << loss;
      EXPECT_EQ(run.NextLevel(0), 1);
      run.BattleStarted(1, 0);
      // Two stars are passed with the loss so that the 0 printed below cannot be a mere copy.
      run.BattleEnded(loss, 2, 30.0, 0);
    }
    EXPECT_TRUE(run.Finished());
    EXPECT_NE(run.ExitStatus(), 0);
    EXPECT_EQ(run.NextLevel(0), 0);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(json_util::GetInt(Line(2), "stars", -1), 0);  // a loss earns none
    const json_util::Json summary = Line(3);
    EXPECT_EQ(json_util::GetString(summary, "summary", ""), "gave up");
    EXPECT_EQ(json_util::GetInt(summary, "level", 0), 1);
    EXPECT_EQ(json_util::GetInt(summary, "tries", 0), 3);
    // Nothing after the end is written.
    run.BattleStarted(1, 0);
    run.BattleEnded("victory", 3, 1.0, 0);
    EXPECT_EQ(lines.size(), 4u);
  }
}

TEST_F(CampaignRunTest, AFinishedSaveCompletesAtOnceAndAStuckPilotFails) {
  CampaignRun done = Make();
  EXPECT_EQ(done.NextLevel(3), 0);
  done.Complete();
  EXPECT_EQ(done.ExitStatus(), 0);
  CampaignRun stuck = Make();
  stuck.Stuck("no Play button");
  EXPECT_TRUE(stuck.Finished());
  EXPECT_NE(stuck.ExitStatus(), 0);
  // The first line is the completed run's summary and the second the stuck run's.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(json_util::GetString(Line(1), "summary", ""), "stuck");
  EXPECT_EQ(json_util::GetString(Line(1), "why", ""), "no Play button");
}

}  // namespace
}  // namespace rampart
