// The battle scene as the game builds it: both fortresses from their records on the field, the
// spawner on the ground, and fortress records with bad values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "battle/battle_fixture.h"
#include "battle/game_manager.h"
#include "battle/level_enemy_manager.h"
#include "content/battlefield_art.h"
#include "content/battlefield_builder.h"
#include "content/playing_scene.h"
#include "defence/the_fortrest.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

// Plays the game's own scene definition on the shipped records instead of a hand-built scene. The
// level table cache is reset once the data source is swapped in, and again at the end, so no table
// cached under one data source carries over to the next test.
class BattlefieldTest : public BattleTest {
 protected:
  BattlefieldTest() {
    // An unset or empty RAMPART_DATA falls back to the relative folder "data", so the test then
    // depends on the working directory.
    const char* dir = std::getenv("RAMPART_DATA");
    Services::SetData(std::make_unique<Resources>(dir && *dir ? dir : "data"));
    ResetLevelTableCache();
  }
  ~BattlefieldTest() override { ResetLevelTableCache(); }

  void LoadPlaying() {
    loop.Scenes().Register(PlayingSceneDefinition());
    loop.Scenes().LoadSceneNow("Playing");
    loop.Step();
  }
  // Returns the first fortress of that side, or null when the scene has none, so callers assert
  // before they dereference.
  TheFortrest* Fortress(HEALTH_CHARACTER side) {
    for (TheFortrest* f : scene().FindScripts<TheFortrest>()) {
      if (f->healthCharacter == side) return f;
    }
    return nullptr;
  }
};

TEST_F(BattlefieldTest, BothFortressesStandWithTheirRecordsAndTheSpawnerFindsTheGround) {
  GlobalValue::levelPlaying = 13;  // enemy fortress level 3
  GlobalValue::UpgradeStrongWall(1);
  GlobalValue::StrongWallExtra(0.2f);
  LoadPlaying();
  // The expected values come from the same records the scene loads, so changed balance data
  // doesn't break the test. The size checks keep the indexing below in range.
  const FortressData player = FortressDataFor(HEALTH_CHARACTER::PLAYER);
  const FortressData enemy = FortressDataFor(HEALTH_CHARACTER::ENEMY);
  ASSERT_GE(player.levels.size(), 6u);
  ASSERT_GE(enemy.levels.size(), 6u);

  TheFortrest* mine = Fortress(HEALTH_CHARACTER::PLAYER);
  TheFortrest* theirs = Fortress(HEALTH_CHARACTER::ENEMY);
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(theirs, nullptr);
  // The wall level is a zero-based index (1 takes levels[1]), while the enemy level counts from
  // one (3 takes levels[2]). The 0.2 bonus multiplies both sides by 1.2.
  EXPECT_FLOAT_EQ(mine->maxHealth, player.levels[1].maxHealth * 1.2f);
  EXPECT_FLOAT_EQ(theirs->maxHealth, enemy.levels[2].maxHealth * 1.2f);
  EXPECT_EQ(mine->StateFortrestSprites().size(), 4u);
  for (const Sprite& picture : mine->StateFortrestSprites())
    EXPECT_TRUE(picture.IsValid());
  EXPECT_LT(mine->Node().Position().x, theirs->Node().Position().x);

  // The player's fortress in the opening view at the design resolution; the enemy's inside the
  // field the view may be moved across.
  Camera* camera = Camera::MainIn(scene());
  ASSERT_NE(camera, nullptr);
  const Rect view = camera->VisibleWorldRect();
  const float x = mine->Node().Position().x;
  // The position is the body's middle in x, so half the width is taken off and added to test both
  // edges.
  EXPECT_GT(x - kFortressBodySize.x * 0.5f, view.x);
  EXPECT_LT(x + kFortressBodySize.x * 0.5f, view.x + view.width);
  const float enemyX = theirs->Node().Position().x;
  EXPECT_GT(enemyX - kFortressBodySize.x * 0.5f, kBattlefieldLeft);
  EXPECT_LT(enemyX + kFortressBodySize.x * 0.5f, kBattlefieldRight);

  LevelEnemyManager* spawner = LevelEnemyManager::Instance;
  ASSERT_NE(spawner, nullptr);
  EXPECT_FALSE(log.Contains("NEED PLACE LEVEL SPAWN MANAGER ABOVE THE GROUND TO SPAWN THE ENEMY"));
  EXPECT_FLOAT_EQ(spawner->spawnPosition.y, kGroundY);
  EXPECT_GT(spawner->totalEnemy, 0);
}

TEST_F(BattlefieldTest, FortressRecordsWithBadValuesTakeDefaults) {
  // Each bad value falls back alone: "fast" is no number, 1e30 fits a float but is still refused,
  // and 1e40 is beyond float range. The valid shakeX beside them is kept.
  std::optional<FortressData> data = ParseFortressData(R"({
      "shake": {"speed": "fast", "amount": 1e30, "shakeX": true},
      "levels": [ {"maxHealth": -5, "sprites": ["A", 3]}, 7, {"maxHealth": 1e40} ] })");
  ASSERT_TRUE(data.has_value());
  EXPECT_FLOAT_EQ(data->speed, 30.0f);
  EXPECT_FLOAT_EQ(data->amount, 0.5f);
  EXPECT_TRUE(data->shakeX);
  ASSERT_EQ(data->levels.size(), 3u);  // a bad entry keeps its place
  EXPECT_FLOAT_EQ(data->levels[0].maxHealth, 1000.0f);
  // The non-string 3 becomes an empty name instead of being dropped, so later pictures would keep
  // their index.
  EXPECT_EQ(data->levels[0].sprites, (std::vector<std::string>{"A", ""}));
  EXPECT_FLOAT_EQ(data->levels[1].maxHealth, 1000.0f);
  EXPECT_FLOAT_EQ(data->levels[2].maxHealth, 1000.0f);
  // An empty level list fails the whole record, just as malformed JSON does; only bad entries
  // inside a filled list get defaults.
  EXPECT_FALSE(ParseFortressData(R"({"levels": []})").has_value());
  EXPECT_FALSE(ParseFortressData("{oops").has_value());
}

}  // namespace
}  // namespace rampart
