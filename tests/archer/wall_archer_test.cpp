// The archer as the battle scene builds it from its record: at the player's wall, facing the
// battlefield, with its upgraded damage, shooting arrows over the battlefield.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "battle/game_manager.h"
#include "battle/global_value.h"
#include "battle/level_enemy_manager.h"
#include "content/archer_builder.h"
#include "content/battlefield_builder.h"
#include "content/playing_scene.h"
#include "content/unit_templates.h"
#include "defence/arrow_projectile.h"
#include "defence/player_archer.h"
#include "defence/the_fortrest.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "platform/store/settings_store.h"
#include "projectiles/projectile_fixture.h"

namespace rampart::testing {
namespace {

class WallArcherTest : public ProjectileTest {
 protected:
  WallArcherTest() {
    const char* dir = std::getenv("RAMPART_DATA");
    Services::SetData(std::make_unique<Resources>(dir && *dir ? dir : "data"));
    ResetLevelTableCache();
    GlobalValue::levelPlaying = 1;
    loop.Scenes().Register(PlayingSceneDefinition());
  }
  ~WallArcherTest() override { ResetLevelTableCache(); }

  Player_Archer& LoadBattle() {
    loop.Scenes().LoadSceneNow("Playing");
    loop.Step();
    Player_Archer* archer = scene().FindScript<Player_Archer>();
    EXPECT_NE(archer, nullptr);
    return *archer;
  }
  /// Switches the wave spawner off, so that only the test's own targets are on the field.
  void StopTheWaves() {
    for (LevelEnemyManager* spawner : scene().FindScripts<LevelEnemyManager>())
      spawner->Node().SetActive(false);
  }
};

TEST_F(WallArcherTest, StandsAtTheWallFacingTheBattlefieldWithItsRecordsStats) {
  Services::Store().SetInt("PlayerArcherUpgradeRangeDamage", 47);
  Player_Archer& archer = LoadBattle();
  loop.RunFor(1.0);
  const Vec3 feet = archer.Node().Position();
  const Vec2 stand = WallArcherStand();
  const Vec3 fortress = scene().FindNode("PlayerFortress")->Position();
  EXPECT_NEAR(feet.x, fortress.x + stand.x, 1e-3f);
  EXPECT_NEAR(feet.y, fortress.y + stand.y, 0.05f);
  EXPECT_TRUE(archer.isFacingRight());
  EXPECT_EQ(archer.arrowDamage, 47);
  EXPECT_EQ(archer.health, 100);
  ASSERT_NE(archer.firePostion.Get(), nullptr);
  EXPECT_GT(archer.firePostion->Position().x, feet.x);  // the bow is in front
  EXPECT_NE(archer.arrow, nullptr);
  EXPECT_FALSE(archer.soundShoot.empty());
}

// Enemies on the ground at several distances: the nearest is shot first and hit, the far ones
// are reached by arcs that climb above the fire point.
TEST_F(WallArcherTest, HitsTheEnemiesBeforeTheWallNearestFirstWithArcsForTheFarOnes) {
  Player_Archer& archer = LoadBattle();
  StopTheWaves();
  HitRecorder& near = AddTarget(scene(), "Near", {-4.5f, kGroundY + 0.6f}, {0.5f, 1.2f});
  // Seven tenths of the arrows' reach away, out on the field.
  HitRecorder& far = AddTarget(scene(), "Far", {11.0f, kGroundY + 0.6f}, {0.5f, 1.2f});
  float highestOverFire = -1e9f;
  auto fly = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      loop.Step();
      for (ArrowProjectile* arrow : scene().FindScripts<ArrowProjectile>()) {
        highestOverFire = std::max(highestOverFire,
                                   arrow->Node().Position().y - archer.firePostion->Position().y);
      }
    }
  };
  fly(60 * 6);
  EXPECT_GE(near.hits.size(), 3u);
  EXPECT_TRUE(far.hits.empty());
  EXPECT_LT(highestOverFire, 0.3f);  // close by, the shots are nearly flat

  near.Node().SetActive(false);
  const int shotsBefore = archer.ShotsFired();
  fly(60 * 6);
  EXPECT_GE(far.hits.size(), 3u);
  EXPECT_GT(highestOverFire, 0.7f);  // 17 units off, the arrows arc
  EXPECT_GE(archer.ShotsFired() - shotsBefore, 4);
  for (const TakenHit& hit : far.hits)
    EXPECT_EQ(hit.damage, static_cast<float>(archer.arrowDamage));
}

// With nothing else in range the archer shoots at the enemy fortress, which it can reach.
TEST_F(WallArcherTest, ReachesTheEnemyFortressFromTheWall) {
  LoadBattle();
  TheFortrest* enemyFortress = nullptr;
  for (TheFortrest* f : scene().FindScripts<TheFortrest>())
    if (f->healthCharacter == HEALTH_CHARACTER::ENEMY) enemyFortress = f;
  ASSERT_NE(enemyFortress, nullptr);
  StopTheWaves();  // the wave's units would stand in the way
  loop.RunFor(8.0);
  EXPECT_LT(enemyFortress->currentHealth, enemyFortress->maxHealth);
}

// Each shot simulates the flight sample by sample and angle by angle: the archer's steps have a
// floor as well as a ceiling, and every setting out of its bounds keeps the archer's own value
// with a warning naming the record.
TEST_F(WallArcherTest, TheArchersSettingsAreHeldToTheirBounds) {
  LoadBattle();
  RegisterArcherUnit();
  LogCapture log;
  auto record = UnitTemplates::ParseRecord(R"({"name": "Bowman", "art": "PlayerArcher",
      "side": "player", "behaviour": "Player_Archer", "points": {"fire": [0.4, 0.8]},
      "archer": {"stepAngle": 1e-6, "stepCheck": 1e-7, "force": 1e9, "shootRate": 3600,
                 "soundShootVolume": 7, "gravityScale": 0.5}})",
                                           "unit record Bowman");
  ASSERT_NE(record, nullptr);
  SceneNode& node = scene().Clone(*UnitTemplates::MakeUnitTemplate(record), {0, 0, 0});
  const Player_Archer* bowman = node.GetScript<Player_Archer>();
  ASSERT_NE(bowman, nullptr);
  const Player_Archer defaults;
  EXPECT_EQ(bowman->stepAngle, defaults.stepAngle);
  EXPECT_EQ(bowman->stepCheck, defaults.stepCheck);
  EXPECT_EQ(bowman->force, defaults.force);
  EXPECT_EQ(bowman->shootRate, defaults.shootRate);
  EXPECT_EQ(bowman->soundShootVolume, defaults.soundShootVolume);
  EXPECT_EQ(bowman->gravityScale, 0.5f);  // within its bounds
  int warned = 0;
  for (const LogEntry& e : log.Entries())
    warned += e.message.find("unit record Bowman archer") != std::string::npos;
  EXPECT_EQ(warned, 5);
}

}  // namespace
}  // namespace rampart::testing
