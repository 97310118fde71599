// Reading the level table: the format, bad input with its logged fallbacks, building the table's
// nodes, and the shipped table of the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "battle/game_level_setup.h"
#include "battle_fixture.h"
#include "content/enemy_roster.h"
#include "content/level_table_loader.h"
#include "platform/engine/services.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

// Level data is followed from JSON text to playable nodes: ParseLevelTable turns text into
// records, DropLevelsWithoutWaves prunes them, and BuildLevelTable creates the entries that
// GameLevelSetup answers from. The parsing tests need only strings, and capture the log to see
// that each fallback is reported. The tests that look up enemies first install a Resources object
// in Services, because EnemyRoster reads its data from there. DataDir supplies that folder from
// RAMPART_DATA, or "data" when the variable is unset or empty; the last fixture checks the real
// table found in it.
std::string DataDir() {
  const char* dir = std::getenv("RAMPART_DATA");
  return dir && *dir ? dir : "data";
}

// One level with one wave and one group; `spawn` replaces the group's members.
std::string OneGroup(const std::string& spawn, const std::string& level = R"("level": 1)") {
  // Both arguments are pasted between existing braces, so they must be bare member lists such as
  // "wait": 1, without braces of their own.
  return R"({"levels": [{)" + level + R"(, "waves": [{"wait": 2, "enemySpawns": [{)" + spawn +
         "}]}]}]}";
}

TEST(LevelTableParseTest, ReadsEveryMember) {
  const auto table = ParseLevelTable(R"({"levels": [
      {"level": 2, "world": 1, "givenMana": 650, "enemyFortrestLevel": 3,
       "waves": [{"wait": 4, "enemySpawns": [
          {"enemy": "Orc", "numberEnemy": 6, "wait": 1.5, "rate": 0.5},
          {"enemy": "Wolf"}]}]}]})");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->levels.size(), 1u);
  const LevelData& l = table->levels[0];
  EXPECT_EQ(l.level, 2);
  EXPECT_EQ(l.givenMana, 650);
  EXPECT_EQ(l.enemyFortrestLevel, 3);
  ASSERT_EQ(l.waves.size(), 1u);
  // Exact comparison works for these floats because 4, 1.5 and 0.5 have exact binary forms.
  EXPECT_EQ(l.waves[0].wait, 4.0f);
  ASSERT_EQ(l.waves[0].enemySpawns.size(), 2u);
  const EnemySpawnData& orc = l.waves[0].enemySpawns[0];
  EXPECT_EQ(orc.enemy, "Orc");
  EXPECT_EQ(orc.numberEnemy, 6);
  EXPECT_EQ(orc.wait, 1.5f);
  EXPECT_EQ(orc.rate, 0.5f);
  const EnemySpawnData& wolf = l.waves[0].enemySpawns[1];  // the record's defaults
  EXPECT_EQ(wolf.numberEnemy, 5);
  EXPECT_EQ(wolf.wait, 3.0f);
  EXPECT_EQ(wolf.rate, 1.0f);
}

TEST(LevelTableParseTest, MissingMembersTakeTheDefaultsAndTheLevelItsPosition) {
  // The position counts from 1 and includes entries that carry their own number, so the third
  // entry becomes level 3 although the second calls itself 9. MaxLevel is the highest number, 9,
  // not the count of 3.
  const auto table = ParseLevelTable(R"({"levels": [{}, {"level": 9}, {}]})");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->levels.size(), 3u);
  EXPECT_EQ(table->levels[0].level, 1);
  EXPECT_EQ(table->levels[1].level, 9);
  EXPECT_EQ(table->levels[2].level, 3);
  EXPECT_EQ(table->levels[0].givenMana, 1000);
  EXPECT_EQ(table->levels[0].enemyFortrestLevel, 1);
  EXPECT_TRUE(table->levels[0].waves.empty());
  EXPECT_EQ(table->MaxLevel(), 9);
}

TEST(LevelTableParseTest, BadNumbersAndTypesTakeTheDefaultWithAWarning) {
  struct Case {
    std::string spawn;
    int numberEnemy;
    float wait;
    float rate;
  };
  // Each bad value falls back alone. 4294967296 is 2^32 and would wrap to 0 in a 32-bit int, 2.5
  // is refused rather than cut to 2, and 1e39 is beyond the largest float, about 3.4e38. In the
  // last case the name has the wrong type, yet the valid count of 2 beside it is kept.
  const Case cases[] = {
      {R"("numberEnemy": 1e20)", 5, 3, 1},  // would be garbage through a plain get<int>()
      {R"("numberEnemy": 4294967296)", 5, 3, 1},
      {R"("numberEnemy": -3)", 5, 3, 1},
      {R"("numberEnemy": "five")", 5, 3, 1},
      {R"("numberEnemy": 2.5)", 5, 3, 1},
      {R"("wait": -1)", 5, 3, 1},
      {R"("wait": 1e39)", 5, 3, 1},
      {R"("rate": 99999)", 5, 3, 1},
      {R"("rate": [1])", 5, 3, 1},
      {R"("enemy": 7, "numberEnemy": 2)", 2, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spawn);
    // A fresh capture for each case, so a warning from an earlier case cannot satisfy the check at
    // the end.
    LogCapture log;
    const auto table = ParseLevelTable(OneGroup(c.spawn));
    ASSERT_TRUE(table);
    // The indexing relies on a bad member never costing the level, wave or group that holds it.
    const EnemySpawnData& s = table->levels[0].waves[0].enemySpawns[0];
    EXPECT_EQ(s.numberEnemy, c.numberEnemy);
    EXPECT_EQ(s.wait, c.wait);
    EXPECT_EQ(s.rate, c.rate);
    EXPECT_FALSE(log.Entries().empty());
  }
}

TEST(LevelTableParseTest, OutOfRangeLevelMembersTakeTheDefault) {
  LogCapture log;
  const auto table = ParseLevelTable(
      R"({"levels": [{"level": 0, "givenMana": -10, "enemyFortrestLevel": 1e12, "world": "x"}]})");
  ASSERT_TRUE(table);
  const LevelData& l = table->levels[0];
  // This 1 is the entry's position in the list, the same fallback as for a missing level number.
  EXPECT_EQ(l.level, 1);
  EXPECT_EQ(l.givenMana, 1000);
  EXPECT_EQ(l.enemyFortrestLevel, 1);
  EXPECT_EQ(l.world, 1);
  // Four members are bad, and each must leave at least one log entry.
  EXPECT_GE(log.Entries().size(), 4u);
}

// An entry without "level" counts by its position: past the highest level number the entries are
// left out, so a damaged table cannot ask for a template per position of a huge list.
TEST(LevelTableParseTest, EntriesPastTheHighestLevelNumberAreLeftOut) {
  std::string text = R"({"levels": [)";
  // Entry i counts as level i + 1, so index kMaxLevelNumber - 1 is the last one kept and the 50
  // after it are dropped.
  for (int i = 0; i < kMaxLevelNumber + 50; ++i)
    text += i ? ",{}" : "{}";
  LogCapture log;
  const auto table = ParseLevelTable(text + "]}");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->levels.size(), static_cast<size_t>(kMaxLevelNumber));
  EXPECT_EQ(table->MaxLevel(), kMaxLevelNumber);
  EXPECT_TRUE(log.ContainsFragment("the rest are left out"));
}

TEST(LevelTableParseTest, EntriesThatAreNotObjectsAreSkipped) {
  LogCapture log;
  // The number 3 is skipped but still uses up position 1. The null wave and the bare string "Orc"
  // are skipped too, which leaves one wave holding one group made of defaults.
  const auto table =
      ParseLevelTable(R"({"levels": [3, {"waves": [null, {"enemySpawns": ["Orc", {}]}]}]})");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->levels.size(), 1u);
  EXPECT_EQ(table->levels[0].level, 2);  // its position in the list
  ASSERT_EQ(table->levels[0].waves.size(), 1u);
  EXPECT_EQ(table->levels[0].waves[0].enemySpawns.size(), 1u);
  EXPECT_EQ(log.Count("level table entry 1 is not an object; skipped"), 1);
}

TEST(LevelTableParseTest, UnusableTextGivesNoTableAndAnError) {
  // Nesting this deep could exhaust the stack of a reader that recurses once per bracket, so it
  // has to end in the ordinary error as well.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& text :
       {std::string(), std::string("{"), std::string("[]"), std::string(R"({"levels": 5})"),
        std::string(R"({"level": []})"), std::string("\xff\xfe"), deep}) {
    // Only the start of the text goes into the trace, since the nested sample is 200000 characters
    // long.
    SCOPED_TRACE(text.substr(0, 20));
    LogCapture log;
    EXPECT_FALSE(ParseLevelTable(text));
    EXPECT_TRUE(log.ContainsFragment("no level table"));
  }
}

TEST(LevelTableParseTest, AMissingResourceGivesNoTable) {
  LogCapture log;
  // Constructing Resources on a folder that does not exist is allowed; the failure shows up at the
  // load, as an empty result with a log message.
  EXPECT_FALSE(LoadLevelTable(Resources("/nonexistent/folder")));
  EXPECT_TRUE(log.ContainsFragment("not found"));
}

// A level whose waves release nobody could never be won: the game leaves such entries out, as
// if the table had no such level, and says which. What is left tells the levels it offers.
TEST(LevelTableParseTest, LevelsWithoutWavesOfEnemiesAreLeftOutLikeMissingOnes) {
  // Levels 2 to 6 each release nobody in a different way: no waves member, an empty list, waves
  // without groups, a count of 0, and a group without an enemy name. Level 7 stays because one of
  // its groups releases a single Wolf, and level 8 because a missing count defaults to 5. Level 9
  // is absent from the start.
  const auto parsed = ParseLevelTable(R"({"levels": [
      {"level": 1, "waves": [{"enemySpawns": [{"enemy": "Goblin", "numberEnemy": 2}]}]},
      {"level": 2},
      {"level": 3, "waves": []},
      {"level": 4, "waves": [{"enemySpawns": []}, {"wait": 5}]},
      {"level": 5, "waves": [{"enemySpawns": [{"enemy": "Goblin", "numberEnemy": 0}]}]},
      {"level": 6, "waves": [{"enemySpawns": [{"numberEnemy": 3}]}]},
      {"level": 7, "waves": [{"enemySpawns": [{"enemy": "Orc", "numberEnemy": 0},
                                              {"enemy": "Wolf", "numberEnemy": 1}]}]},
      {"level": 8, "waves": [{"enemySpawns": [{"enemy": "Orc"}]}]},
      {"level": 10, "waves": [{"enemySpawns": [{"enemy": "Orc"}]}]}]})");
  ASSERT_TRUE(parsed);
  // DropLevelsWithoutWaves edits the table in place, so it gets a copy that can be changed.
  LevelTableData table = *parsed;
  LogCapture log;
  EXPECT_EQ(DropLevelsWithoutWaves(table), 5);
  for (int level : {2, 3, 4, 5, 6}) {
    EXPECT_FALSE(table.Has(level)) << level;
    EXPECT_TRUE(log.ContainsFragment("level " + std::to_string(level) + " has no waves")) << level;
  }
  for (int level : {1, 7, 8, 10})
    EXPECT_TRUE(table.Has(level)) << level;
  // Neighbouring numbers are joined into a range, so 7 and 8 become 7-8, while the gap at 9 keeps
  // 10 on its own.
  EXPECT_EQ(table.LevelRanges(), "1, 7-8, 10");
  EXPECT_EQ(table.MaxLevel(), 10);

  // The menu's next level: the lowest one above the level passed, or the last one again.
  const std::pair<int, int> next[] = {{0, 1}, {1, 7}, {3, 7}, {8, 10}, {10, 10}, {9999, 10}};
  for (const auto& [passed, expected] : next)
    EXPECT_EQ(table.NextLevelToPlay(passed), expected) << passed;
  // With no levels there is nothing to offer, and the answer is 0, a number the parser does not
  // accept for a level.
  EXPECT_EQ(LevelTableData{}.NextLevelToPlay(0), 0);
  EXPECT_EQ(LevelTableData{}.LevelRanges(), "");
}

using BuildLevelTableTest = BattleTest;

TEST_F(BuildLevelTableTest, BuildsOneEntryPerLevelAndResolvesTheEnemies) {
  const auto table = ParseLevelTable(R"({"levels": [
      {"level": 1, "givenMana": 300, "waves": [{"enemySpawns": [{"enemy": "Goblin"},
                                                               {"enemy": "Dragon"}]}]},
      {"level": 2, "enemyFortrestLevel": 2}]})");
  ASSERT_TRUE(table);
  // The enemies are the roster's, read from the data folder.
  Services::SetData(std::make_unique<Resources>(DataDir()));
  // The roster look-up runs while the nodes are being built, so the data folder must already be
  // installed at this point.
  Load([&](Scene& s) { BuildLevelTable(s, *table, EnemyRoster::Find); });
  GameLevelSetup* setup = GameLevelSetup::Instance;
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(GlobalValue::finishGameAtLevel, 2);
  // Level 2 has no waves and still gets its node: building does not prune, that is the separate
  // job of DropLevelsWithoutWaves.
  EXPECT_EQ(setup->Node().ChildCount(), 2);
  EXPECT_EQ(setup->Node().Child(0)->Name(), "Level 1");
  // No level has been set so far, so the 300 of level 1 relies on the fixture starting with level
  // 1 selected.
  EXPECT_EQ(setup->GetGivenMana(), 300);
  const auto& groups = (*setup->GetLevelWave())[0].enemySpawns;
  ASSERT_EQ(groups.size(), 2u);
  ASSERT_NE(groups[0].enemy, nullptr);
  EXPECT_EQ(groups[0].enemy->Name(), "Goblin");
  EXPECT_EQ(groups[1].enemy, nullptr);  // the group is kept, without template
  EXPECT_TRUE(log.Contains("Level 1: no enemy template named \"Dragon\""));
  GlobalValue::levelPlaying = 2;
  EXPECT_EQ(setup->GetEnemyFortrestLevel(), 2);
}

// --- The game's own table ------------------------------------------------------------------

class ShippedLevelTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Services::SetData(std::make_unique<Resources>(DataDir()));
    loaded = LoadLevelTable(Resources(DataDir()));
    // A fatal failure in SetUp makes the framework skip the test body, so the tests can
    // dereference the optional without checking it again.
    ASSERT_TRUE(loaded) << "data folder: " << DataDir();
  }
  // Services is global, so the data source installed in SetUp is taken out again before another
  // test runs.
  void TearDown() override { Services::Reset(); }
  // Adds up numberEnemy over the groups of each wave; the kind of enemy plays no part.
  static int Enemies(const LevelData& l) {
    int n = 0;
    for (const auto& w : l.waves)
      for (const auto& g : w.enemySpawns)
        n += g.numberEnemy;
    return n;
  }
  // A set, so a kind that appears in several groups or waves counts once.
  static std::set<std::string> Kinds(const LevelData& l) {
    std::set<std::string> kinds;
    for (const auto& w : l.waves)
      for (const auto& g : w.enemySpawns)
        kinds.insert(g.enemy);
    return kinds;
  }
  std::optional<LevelTableData> loaded;
};

TEST_F(ShippedLevelTableTest, ThirtySixLevelsInThreeWorldsOfTwelve) {
  LogCapture log;
  // Loaded a second time because SetUp ran before this capture existed, and its messages would be
  // missed.
  loaded = LoadLevelTable(Resources(DataDir()));
  EXPECT_TRUE(log.Entries().empty() || log.Entries().front().level == LogLevel::Info);
  ASSERT_GE(loaded->levels.size(), 36u);
  for (size_t i = 0; i < loaded->levels.size(); ++i) {
    const LevelData& l = loaded->levels[i];
    SCOPED_TRACE(l.level);
    // The numbers must run from 1 without gaps, so that level n is found at index n - 1.
    EXPECT_EQ(l.level, static_cast<int>(i) + 1);
    // Integer division puts twelve levels in each world: index 11 gives 11 / 12 + 1 = 1, and index
    // 12 gives 2.
    EXPECT_EQ(l.world, static_cast<int>(i) / 12 + 1);
    EXPECT_FALSE(l.waves.empty());
    EXPECT_GT(l.givenMana, 0);
    EXPECT_GE(l.enemyFortrestLevel, 1);
  }
}

TEST_F(ShippedLevelTableTest, EveryEnemyNamedHasATemplateAndEveryKindIsUsed) {
  std::set<std::string> used;
  for (const LevelData& l : loaded->levels)
    for (const std::string& kind : Kinds(l)) {
      EXPECT_NE(EnemyRoster::Find(kind), nullptr) << kind << " in level " << l.level;
      used.insert(kind);
    }
  EXPECT_GE(used.size(), 8u);
  // An empty roster would let the loop below pass without checking anything.
  ASSERT_FALSE(EnemyRoster::Kinds().empty());
  // The reverse direction: a roster kind that no level releases fails here, just as a level naming
  // an unknown kind fails above.
  for (std::string_view kind : EnemyRoster::Kinds())
    EXPECT_TRUE(used.contains(std::string(kind)));
}

TEST_F(ShippedLevelTableTest, LevelsGrowInSizeAndVariety) {
  const auto& levels = loaded->levels;
  for (size_t i = 1; i < levels.size(); ++i) {
    // The number of enemies must rise strictly from level to level, while the number of waves may
    // stay the same.
    EXPECT_GT(Enemies(levels[i]), Enemies(levels[i - 1])) << "level " << levels[i].level;
    EXPECT_GE(levels[i].waves.size(), levels[i - 1].waves.size()) << "level " << levels[i].level;
  }
  // Each world brings more kinds than the one before.
  size_t previous = 0;
  // Kinds are gathered afresh for each world, so a world needs more distinct kinds of its own than
  // the previous world had; kinds are not carried forward. Starting from 0 means world 1 needs at
  // least one.
  for (int world = 1; world <= 3; ++world) {
    std::set<std::string> kinds;
    for (const LevelData& l : levels)
      if (l.world == world)
        for (const std::string& k : Kinds(l))
          kinds.insert(k);
    EXPECT_GT(kinds.size(), previous) << "world " << world;
    previous = kinds.size();
  }
}

}  // namespace
}  // namespace rampart
