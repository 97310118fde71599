// The enemy roster from the shipped data: every kind walks up to the player's fortress and
// hurts it with its own attack, the kinds together cover every module, start and death, and
// each kind leaves the battlefield the way its death says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/floating_text_manager.h"
#include "battle/game_manager.h"
#include "battle/sound_manager.h"
#include "battle/spawn_system_helper.h"
#include "content/battle_layers.h"
#include "content/battlefield_builder.h"
#include "content/enemy_catalog.h"
#include "content/enemy_roster.h"
#include "content/playing_scene.h"
#include "content/unit_arena.h"
#include "content/unit_templates.h"
#include "defence/the_fortrest.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "platform/physics/collider_2d.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas.h"
#include "units/enemy_call_minion.h"
#include "units/enemy_melee_attack.h"
#include "units/enemy_range_attack.h"
#include "units/enemy_throw_attack.h"
#include "units/grenade.h"
#include "units/smart_enemy_grounded.h"

namespace rampart {
namespace {

class RosterTest : public BattleTest {
 protected:
  RosterTest() {
    const char* dir = std::getenv("RAMPART_DATA");
    Services::SetData(std::make_unique<Resources>(dir && *dir ? dir : "data"));
    Random::Seed(77);
  }

  /// A battlefield like the battle's: ground, the player's fortress at its place, the pool with
  /// what the roster fires and shows, texts and sound; the battle already playing.
  void LoadField() {
    Load([this](Scene& s) {
      manager = &AddUnitArena(s, 80.0f);
      fortress = &AddFortress(s, HEALTH_CHARACTER::PLAYER, kPlayerFortressX,
                              FortressDataFor(HEALTH_CHARACTER::PLAYER));
    });
    loop.Step();
    manager->StartGame();
  }

  SmartEnemyGrounded& Release(std::string_view kind, float x) {
    TemplateRef tmpl = EnemyRoster::Find(kind);
    EXPECT_NE(tmpl, nullptr) << kind;
    SceneNode& node = scene().Clone(*tmpl, {x, kGroundY + 0.1f, 0.0f}, Quat{});
    auto* unit = node.GetScript<SmartEnemyGrounded>();
    EXPECT_NE(unit, nullptr) << kind;
    return *unit;
  }

  GameManager* manager = nullptr;
  TheFortrest* fortress = nullptr;
};

class RosterKindTest : public RosterTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RosterKindTest, WalksUpToThePlayersFortressAndHurtsIt) {
  LoadField();
  const std::string& kind = GetParam();
  SmartEnemyGrounded& unit = Release(kind, 1.0f);
  const float full = fortress->currentHealth;
  ASSERT_GT(full, 0.0f);

  ASSERT_TRUE(loop.RunUntil([&] { return fortress->currentHealth < full; }, 40.0))
      << kind << " never hurt the fortress; it stands at x = " << unit.Node().Position().x
      << " in state " << static_cast<int>(unit.enemyState);
  EXPECT_TRUE(unit.isPlaying);
  // It stands on the ground on its side of the wall, not inside it.
  EXPECT_NEAR(unit.Node().Position().y, kGroundY, 0.05f);
  EXPECT_GT(unit.Node().Position().x,
            fortress->Node().GetScript<BoxCollider2D>()->Bounds().Max().x);
  for (const LogEntry& entry : log.Entries())
    EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

std::vector<std::string> RosterKinds() {
  std::vector<std::string> kinds;
  for (std::string_view kind : EnemyRoster::Kinds())
    kinds.emplace_back(kind);
  return kinds;
}

INSTANTIATE_TEST_SUITE_P(Roster, RosterKindTest, ::testing::ValuesIn(RosterKinds()),
                         [](const auto& info) { return info.param; });

TEST_F(RosterTest, TheKindsTogetherUseEveryModuleStartDeathKnockBackAndEffect) {
  LoadField();
  std::set<ATTACKTYPE> attacks;
  std::set<STARTBEHAVIOR> starts;
  std::set<DIEBEHAVIOR> deaths;
  bool knockBack = false, summons = false, poisons = false, freezes = false, burns = false;
  bool immune[4] = {false, false, false, false};  // freeze, burn, poison, shock
  ASSERT_GE(EnemyRoster::Kinds().size(), 8u);
  for (std::string_view kind : EnemyRoster::Kinds()) {
    SmartEnemyGrounded& unit = Release(kind, 0.0f);
    SceneNode& node = unit.Node();
    attacks.insert(unit.attackType);
    starts.insert(unit.startBehavior);
    deaths.insert(unit.dieBehavior);
    knockBack = knockBack || unit.hitBehavior == HITBEHAVIOR::CANKNOCKBACK;
    immune[0] = immune[0] || !unit.canBeFreeze;
    immune[1] = immune[1] || !unit.canBeBurn;
    immune[2] = immune[2] || !unit.canBePoison;
    immune[3] = immune[3] || !unit.canBeShock;
    // The module its attack names is there.
    switch (unit.attackType) {
      case ATTACKTYPE::MELEE:
        ASSERT_NE(node.GetScript<EnemyMeleeAttack>(), nullptr) << kind;
        if (auto* e = node.GetScript<EnemyMeleeAttack>()->HasWeaponEffect().get())
          poisons = poisons || e->effectType == WEAPON_EFFECT::POISON;
        break;
      case ATTACKTYPE::RANGE:
        ASSERT_NE(node.GetScript<EnemyRangeAttack>(), nullptr) << kind;
        ASSERT_NE(node.GetScript<EnemyRangeAttack>()->bullet, nullptr) << kind;
        if (auto* e = node.GetScript<EnemyRangeAttack>()->HasWeaponEffect().get())
          freezes = freezes || e->effectType == WEAPON_EFFECT::FREEZE;
        break;
      case ATTACKTYPE::THROW: {
        ASSERT_NE(node.GetScript<EnemyThrowAttack>(), nullptr) << kind;
        const TemplateRef& grenade = node.GetScript<EnemyThrowAttack>()->_Grenade;
        ASSERT_NE(grenade, nullptr) << kind;
        SceneNode& bomb = scene().Clone(*grenade, {0, 10, 0}, Quat{});
        burns = burns || bomb.GetScript<Grenade>()->burnDamage > 0.0f;
        bomb.Destroy();
        break;
      }
      case ATTACKTYPE::NONE:
        break;
    }
    if (auto* summoner = node.GetScript<EnemyCallMinion>()) summons = summoner->minion != nullptr;
  }
  EXPECT_EQ(attacks,
            (std::set<ATTACKTYPE>{ATTACKTYPE::MELEE, ATTACKTYPE::RANGE, ATTACKTYPE::THROW}));
  EXPECT_TRUE(summons);
  EXPECT_EQ(starts, (std::set<STARTBEHAVIOR>{STARTBEHAVIOR::WALK_LEFT, STARTBEHAVIOR::BURROWUP}));
  EXPECT_EQ(deaths, (std::set<DIEBEHAVIOR>{DIEBEHAVIOR::NORMAL, DIEBEHAVIOR::DESTROY,
                                           DIEBEHAVIOR::BLOWUP}));
  EXPECT_TRUE(knockBack);
  EXPECT_TRUE(poisons);
  EXPECT_TRUE(freezes);
  EXPECT_TRUE(burns);
  for (bool each : immune)
    EXPECT_TRUE(each);
}

TEST_F(RosterTest, BurrowersRiseBeforeTheyWalk) {
  LoadField();
  for (std::string_view kind : EnemyRoster::Kinds()) {
    SmartEnemyGrounded& unit = Release(kind, 2.0f);
    if (unit.startBehavior != STARTBEHAVIOR::BURROWUP) {
      unit.Node().Destroy();
      continue;
    }
    loop.Step();
    EXPECT_EQ(unit.enemyState, ENEMYSTATE::SPAWNING) << kind;
    const float x = unit.Node().Position().x;
    loop.RunFor(unit.spawnDelay * 0.9f);
    EXPECT_EQ(unit.enemyState, ENEMYSTATE::SPAWNING) << kind;
    EXPECT_NEAR(unit.Node().Position().x, x, 1e-4f) << kind;
    loop.RunFor(unit.spawnDelay * 0.2f + 0.05f);
    EXPECT_EQ(unit.enemyState, ENEMYSTATE::WALK) << kind;
    loop.RunFor(0.5f);
    EXPECT_LT(unit.Node().Position().x, x - 0.1f) << kind;
    unit.Node().Destroy();
  }
}

TEST_F(RosterTest, EachKindLeavesTheFieldAsItsDeathSays) {
  LoadField();
  for (std::string_view kind : EnemyRoster::Kinds()) {
    SmartEnemyGrounded& unit = Release(kind, 3.0f);
    loop.RunFor(unit.spawnDelay + 0.2f);
    unit.TakeDamage(1.0e6f, {}, {3.0f, kGroundY + 0.5f}, nullptr);
    ASSERT_TRUE(unit.isDead) << kind;
    if (unit.dieBehavior == DIEBEHAVIOR::NORMAL) {
      EXPECT_TRUE(unit.Node().ActiveSelf()) << kind;
      loop.RunFor(4.0f);
    }
    EXPECT_FALSE(unit.Node().ActiveSelf()) << kind;
  }
}

TEST_F(RosterTest, AShamanThatHasSpottedTheFortressSummonsSkeletons) {
  LoadField();
  SmartEnemyGrounded& shaman = Release("Shaman", 1.0f);
  auto* summoner = shaman.Node().GetScript<EnemyCallMinion>();
  ASSERT_NE(summoner, nullptr);
  ASSERT_TRUE(loop.RunUntil([&] { return !summoner->Minions().empty(); }, 30.0));
  SceneNode* minion = summoner->Minions()[0].Get();
  ASSERT_NE(minion, nullptr);
  EXPECT_EQ(minion->Name(), "Skeleton");
  // On the ground ahead of the shaman, towards the fortress.
  EXPECT_LT(minion->Position().x, shaman.Node().Position().x);
  EXPECT_NEAR(minion->Position().y, kGroundY + EnemyCallMinion::kMinionLift, 0.01f);
  // The shaman goes back to fighting.
  ASSERT_TRUE(loop.RunUntil([&] { return shaman.AllowsCheckAttack(); }, 5.0));
}

TEST_F(RosterTest, TheBattleCatalogTakesTheRoster) {
  EnemyRoster::RegisterRoster();
  for (std::string_view kind : EnemyRoster::Kinds())
    EXPECT_EQ(EnemyCatalog::Find(kind), EnemyRoster::Find(kind)) << kind;
  // Calling the unit templates' own switch later changes nothing.
  RegisterRealUnitTemplates();
  for (std::string_view kind : EnemyRoster::Kinds())
    EXPECT_EQ(EnemyCatalog::Find(kind), EnemyRoster::Find(kind)) << kind;
}

// --- Records -------------------------------------------------------------------------------------

TEST(RosterRecordTest, TheRosterEntryMergesOverTheBodyRecord) {
  LogCapture log;
  const auto record = EnemyRoster::MergeRecord(
      R"({"name": "Grunt", "enemy": {"health": 50, "walkSpeed": 2, "attackType": "RANGE"},
          "collider": {"size": [0.4, 1.0]}})",
      R"({"name": "Grunt", "base": "Grunt", "behaviour": "SmartEnemyGrounded",
          "enemy": {"health": 80, "attackType": "MELEE"},
          "meleeAttack": {"dealDamage": 9}})",
      "test record");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->behaviour, "SmartEnemyGrounded");
  EXPECT_EQ(record->enemy->health, 80);       // the roster's
  EXPECT_EQ(record->enemy->walkSpeed, 2.0f);  // the body's, kept
  EXPECT_EQ(record->enemy->attackType, ATTACKTYPE::MELEE);
  EXPECT_EQ(record->colliderSize, (Vec2{0.4f, 1.0f}));
  EXPECT_NE(json_util::FindObject(record->json, "meleeAttack"), nullptr);
  EXPECT_EQ(json_util::Find(record->json, "base"), nullptr);
}

TEST(RosterRecordTest, BrokenTextsGiveNoRecord) {
  LogCapture log;
  EXPECT_EQ(EnemyRoster::MergeRecord("{", R"({"name": "A"})", "broken body"), nullptr);
  EXPECT_EQ(EnemyRoster::MergeRecord(R"({"name": "A"})", "[1, 2]", "array roster"), nullptr);
  EXPECT_EQ(EnemyRoster::MergeRecord("", "", "nothing"), nullptr);  // no name
  EXPECT_NE(EnemyRoster::MergeRecord("", R"({"name": "A"})", "roster alone"), nullptr);
}

}  // namespace
}  // namespace rampart
