// The battle scene built from the game's data: level content, mana, sound, and what happens
// with a level outside the table or without any level data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "battle/game_level_setup.h"
#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/sound_manager.h"
#include "battle_fixture.h"
#include "content/battle_layers.h"
#include "content/battlefield_builder.h"
#include "content/playing_scene.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

// These tests load the complete "Playing" scene and check that its managers agree on the level
// chosen in GlobalValue::levelPlaying. The constructor installs the data folder, empties the level
// table cache and registers the scene, so a test only has to set the level, or swap the data,
// before LoadPlaying. Expected values are mostly read back through GameLevelTable() instead of
// being written out, so the level data can be retuned without touching the tests.
class PlayingSceneTest : public BattleTest {
 protected:
  PlayingSceneTest() {
    const char* dir = std::getenv("RAMPART_DATA");
    Services::SetData(std::make_unique<Resources>(dir && *dir ? dir : "data"));
    // The cached table outlives a single test. It is cleared here and again in the destructor, so
    // a table read from one folder is not reused by a test that installs another.
    ResetLevelTableCache();
    loop.Scenes().Register(PlayingSceneDefinition());
  }
  ~PlayingSceneTest() override { ResetLevelTableCache(); }

  void LoadPlaying() {
    loop.Scenes().LoadSceneNow("Playing");
    // LoadSceneNow builds the scene at once, but work done on the first frame, such as starting
    // the music, needs this step.
    loop.Step();
  }
  int CountNodes(std::string_view name) {
    int n = 0;
    // The comparison yields 0 or 1, so adding it counts the nodes with exactly this name.
    for (const auto& node : scene().Nodes())
      n += node->Name() == name;
    return n;
  }
};

TEST_F(PlayingSceneTest, BuildsTheBattleOfTheLevelPlayed) {
  GlobalValue::levelPlaying = 5;
  LoadPlaying();
  const LevelTableData* table = GameLevelTable();
  ASSERT_NE(table, nullptr);
  // Levels are numbered from 1 without gaps, so index 4 holds level 5.
  const LevelData& level5 = table->levels[4];

  GameManager* manager = GameManager::Instance;
  ASSERT_NE(manager, nullptr);
  // The manager holds a template for each level in the table, but only the one being played
  // becomes LevelContent.
  EXPECT_EQ(manager->gameLevels.size(), table->levels.size());
  ASSERT_NE(manager->LevelContent(), nullptr);
  EXPECT_EQ(manager->LevelContent()->Name(), "Level 5");
  // The manager's fields are bit masks, while a node's Layer() is a plain layer number; LayerBit
  // converts the number into the mask.
  EXPECT_EQ(manager->layerGround, LayerBit(kLayerGround));
  EXPECT_EQ(manager->layerEnemy, LayerBit(kLayerEnemy));

  ASSERT_NE(GameLevelSetup::Instance, nullptr);
  EXPECT_EQ(GlobalValue::finishGameAtLevel, static_cast<int>(table->levels.size()));
  EXPECT_EQ(GameLevelSetup::Instance->GetEnemyFortrestLevel(), level5.enemyFortrestLevel);
  ASSERT_NE(LevelManager::Instance, nullptr);
  EXPECT_EQ(LevelManager::Instance->mana, level5.givenMana);

  ASSERT_NE(scene().FindNode("Ground"), nullptr);
  EXPECT_EQ(scene().FindNode("Ground")->Layer(), kLayerGround);
  EXPECT_EQ(scene().FindNodesWithTag("MainCamera").size(), 1u);
}

TEST_F(PlayingSceneTest, TheSoundManagerHasEveryClipAndPlaysTheBattleMusic) {
  LoadPlaying();
  SoundManager* sound = SoundManager::Instance;
  ASSERT_NE(sound, nullptr);
  // Pointers to the manager's own fields, so a clip that the scene builder did not fill in shows
  // up as invalid.
  const AudioClip* clips[] = {
      &sound->beginSoundInMainMenu, &sound->soundClick,        &sound->coinCollect,
      &sound->soundVictory,         &sound->soundFail,         &sound->soundPause,
      &sound->soundShowStagePanel,  &sound->soundPurchased,    &sound->soundUpgrade,
      &sound->soundNotEnoughCoin,   &sound->soundVictoryPanel, &sound->soundStar1,
      &sound->soundStar2,           &sound->soundStar3,        &sound->BTsoundOpen,
      &sound->BTsoundHide,          &sound->BTsoundUseBoost,   &sound->soundTimeUp,
      &sound->soundTimeDown,        &sound->buyCharacter,
  };
  for (const AudioClip* clip : clips)
    EXPECT_TRUE(clip->IsValid());
  EXPECT_EQ(sound->soundStar2.Name(), "soundStar2");
  EXPECT_TRUE(audio().IsMusicPlaying());
  EXPECT_EQ(audio().MusicClip().Name(), "musicBattle");
  EXPECT_FLOAT_EQ(audio().MusicVolume(), sound->musicsGameVolume);
}

TEST_F(PlayingSceneTest, ALevelOutsideTheTableHasNoContentAndNoMana) {
  // The table exists but has no entry for this level, which gives -1 mana. That differs from
  // having no table at all, where the mana is 1000.
  GlobalValue::levelPlaying = 99;
  LoadPlaying();
  ASSERT_NE(GameManager::Instance, nullptr);
  EXPECT_EQ(GameManager::Instance->LevelContent(), nullptr);
  EXPECT_EQ(LevelManager::Instance->mana, -1);
  EXPECT_EQ(GameLevelSetup::Instance->GetLevelWave(), nullptr);
  EXPECT_TRUE(log.ContainsFragment("no level template for level 99"));
  EXPECT_TRUE(log.ContainsFragment("no entry for level 99"));
  GameManager::Instance->StartGame();  // the battle still runs
  EXPECT_EQ(GameManager::Instance->State(), GameManager::GameState::Playing);
}

TEST_F(PlayingSceneTest, WithoutLevelDataTheBattleStartsEmptyWithDefaultMana) {
  // Must come before LoadPlaying, because the table is read while the scene is being built.
  Services::SetData(std::make_unique<Resources>("/nonexistent/rampart-data"));
  LoadPlaying();
  EXPECT_EQ(GameLevelSetup::Instance, nullptr);
  EXPECT_EQ(LevelManager::Instance->mana, 1000);
  EXPECT_EQ(GameManager::Instance->LevelContent(), nullptr);
  EXPECT_TRUE(log.ContainsFragment("no level table"));
}

TEST_F(PlayingSceneTest, ReplayingAndTheNextLevelReuseTheOneLevelTable) {
  GlobalValue::levelPlaying = 1;
  LoadPlaying();
  GameLevelSetup* table = GameLevelSetup::Instance;
  GlobalValue::levelPlaying = 2;  // what the next-level button does
  // Unlike LoadSceneNow, this only requests the load; the steps that follow carry it out and run
  // the new scene.
  loop.Scenes().LoadScene("Playing");
  loop.Step(2);
  // The scene definition would bring its own table on each load. The pointer shows that the first
  // one stays in charge, and the count below shows that no second node is left over.
  EXPECT_EQ(GameLevelSetup::Instance, table);
  EXPECT_EQ(CountNodes("GameLevelSetup"), 1);
  EXPECT_EQ(GameManager::Instance->LevelContent()->Name(), "Level 2");
  EXPECT_EQ(LevelManager::Instance->mana, GameLevelTable()->levels[1].givenMana);
}

TEST_F(PlayingSceneTest, AStartedBattleSendsTheLevelsStandInEnemiesWalking) {
  LoadPlaying();
  const EnemyWave& wave = GameLevelSetup::Instance->GetLevelWave()->front();
  ASSERT_NE(wave.enemySpawns.front().enemy, nullptr);
  // Cloned by hand from the template of the first wave's first group, so the test does not depend
  // on spawn timing.
  SceneNode& enemy = scene().Clone(*wave.enemySpawns.front().enemy, {5, kGroundY, 0});
  loop.Step();
  EXPECT_EQ(enemy.Position().x, 5.0f);  // the battle has not started
  GameManager::Instance->StartGame();
  loop.Step(30);
  // Enemies walk towards smaller x. The test asks only for the direction, not the distance, so a
  // change of speed does not break it.
  EXPECT_LT(enemy.Position().x, 5.0f);
  EXPECT_EQ(enemy.Layer(), kLayerEnemy);
}

}  // namespace
}  // namespace rampart
