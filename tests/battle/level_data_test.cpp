// The level table's look-ups and fallbacks, finishGameAtLevel, and the battle's starting mana.
#include <gtest/gtest.h>

#include <string>

#include "battle/game_level_setup.h"
#include "battle/level_manager.h"
#include "battle_fixture.h"

namespace rampart {
namespace {

// Each test builds a level table inside a scene, sets GlobalValue::levelPlaying and checks what
// the table's getters, or a LevelManager created beside the table, make of it. AddTable gives each
// entry values derived from its index, so an expected number tells which entry answered: 103 mana
// means index 3. The getters follow levelPlaying at the time of the call, while LevelManager takes
// its mana during loading, so its tests set the level first.
class LevelDataTest : public BattleTest {
 protected:
  // Adds a table node whose entries have the given level numbers; entry i has mana 100 + i,
  // fortress level 2 + i and i + 1 waves.
  static GameLevelSetup* AddTable(Scene& s, const std::vector<int>& levels) {
    // Held until levelWaves is filled, because the tests expect the table to know its entries as
    // soon as loading ends, without a frame being run.
    s.HoldLifecycle();
    SceneNode& root = s.CreateNode("Levels");
    auto* table = root.AddScript<GameLevelSetup>();
    for (size_t i = 0; i < levels.size(); ++i) {
      auto* entry = s.CreateNode("Level", &root).AddScript<LevelWave>();
      entry->level = levels[i];
      entry->givenMana = 100 + static_cast<int>(i);
      entry->enemyFortrestLevel = 2 + static_cast<int>(i);
      entry->Waves.resize(i + 1);
      table->levelWaves.emplace_back(entry);
    }
    s.ReleaseLifecycle();
    return table;
  }
  static std::vector<int> OneTo(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
      v.push_back(i);
    return v;
  }
};

TEST_F(LevelDataTest, CreatingTheTableSetsTheNumberOfLevels) {
  Load([](Scene& s) { AddTable(s, OneTo(30)); });
  EXPECT_EQ(GlobalValue::finishGameAtLevel, 30);
  EXPECT_NE(GameLevelSetup::Instance, nullptr);
}

TEST_F(LevelDataTest, LookUpsAnswerFromTheEntryOfTheLevelPlayed) {
  // Level 4 sits at index 3, which gives 4 waves, fortress level 2 + 3 = 5 and mana 100 + 3 = 103.
  GlobalValue::levelPlaying = 4;
  GameLevelSetup* table = nullptr;
  Load([&](Scene& s) { table = AddTable(s, OneTo(30)); });
  ASSERT_NE(table->GetLevelWave(), nullptr);
  EXPECT_EQ(table->GetLevelWave()->size(), 4u);
  EXPECT_EQ(table->GetEnemyFortrestLevel(), 5);
  EXPECT_EQ(table->GetGivenMana(), 103);
}

TEST_F(LevelDataTest, TheFirstEntryOfALevelWins) {
  GlobalValue::levelPlaying = 7;
  GameLevelSetup* table = nullptr;
  // Level 7 is at index 1 and index 3. The expected 101, 3 and 2 belong to index 1; the later
  // duplicate would give 103, 5 and 4.
  Load([&](Scene& s) { table = AddTable(s, {1, 7, 3, 7}); });
  EXPECT_EQ(table->GetGivenMana(), 101);
  EXPECT_EQ(table->GetEnemyFortrestLevel(), 3);
  EXPECT_EQ(table->GetLevelWave()->size(), 2u);
}

TEST_F(LevelDataTest, ALevelWithoutEntryGetsTheFallbacks) {
  for (int level : {31, 0, -1}) {
    SCOPED_TRACE(level);
    GlobalValue::levelPlaying = level;
    log.Clear();
    GameLevelSetup* table = nullptr;
    Load([&](Scene& s) { table = AddTable(s, OneTo(30)); });
    EXPECT_EQ(table->GetLevelWave(), nullptr);
    EXPECT_EQ(table->GetEnemyFortrestLevel(), 1);
    EXPECT_EQ(table->GetGivenMana(), -1);
    EXPECT_TRUE(log.ContainsFragment("no entry for level " + std::to_string(level)));
  }
}

TEST_F(LevelDataTest, OnlyTheLastLevelIsFinal) {
  GameLevelSetup* table = nullptr;
  Load([&](Scene& s) { table = AddTable(s, OneTo(12)); });
  for (int level : {1, 11, 12, 13}) {
    // Changed after loading, so isFinalLevel has to compare on each call. Level 13 shows that
    // being past the end does not count as final.
    GlobalValue::levelPlaying = level;
    EXPECT_EQ(table->isFinalLevel(), level == 12) << level;
  }
}

TEST_F(LevelDataTest, LevelManagerTakesTheLevelsMana) {
  struct Case {
    const char* name;
    bool withTable;
    int level;
    int mana;
  };
  const Case cases[] = {
      {"entry found", true, 2, 101},
      {"no entry: -1, nothing can be summoned", true, 31, -1},
      {"no table: the default", false, 2, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GlobalValue::levelPlaying = c.level;
    LevelManager* mana = nullptr;
    Load([&](Scene& s) {
      if (c.withTable) AddTable(s, OneTo(30));
      mana = s.CreateNode("LevelManager").AddScript<LevelManager>();
    });
    EXPECT_EQ(LevelManager::Instance, mana);
    EXPECT_EQ(mana->mana, c.mana);
    // The table outlives its scene: drop it so the next case starts without one.
    if (GameLevelSetup::Instance) {
      GameLevelSetup::Instance->Node().Destroy();
      // Destroy only marks the node; the step carries out the removal.
      loop.Step();
    }
  }
}

TEST_F(LevelDataTest, TheTableSurvivesTheNextSceneLoad) {
  GlobalValue::levelPlaying = 3;
  loop.Scenes().Register({"WithTable", 1, {[](Scene& s) { AddTable(s, OneTo(30)); }}});
  LevelManager* mana = nullptr;
  loop.Scenes().Register({"Battle", 2, {[&](Scene& s) {
                            mana = s.CreateNode("LevelManager").AddScript<LevelManager>();
                          }}});
  loop.Scenes().LoadSceneNow("WithTable");
  GameLevelSetup* table = GameLevelSetup::Instance;
  loop.Scenes().LoadSceneNow("Battle");
  EXPECT_EQ(GameLevelSetup::Instance, table);
  EXPECT_NE(scene().FindNode("Levels"), nullptr);
  // Level 3 is index 2, so 102 can only come from the table carried over from the first scene.
  // Without it the manager would hold 1000.
  EXPECT_EQ(mana->mana, 102);
}

}  // namespace
}  // namespace rampart
