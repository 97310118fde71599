// The enemy roster from the shipped data: every kind walks up to the player's fortress and
// hurts it with its own attack, the kinds together cover every module, start and death, and
// each kind leaves the battlefield the way its death says; the battle's level table sends the
// roster's units, and the roster's index decides which kinds exist and which get a stand-in.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/floating_text_manager.h"
#include "battle/game_level_setup.h"
#include "battle/game_manager.h"
#include "battle/global_value.h"
#include "battle/sound_manager.h"
#include "battle/spawn_system_helper.h"
#include "content/battle_layers.h"
#include "content/battlefield_builder.h"
#include "content/enemy_roster.h"
#include "content/placeholder_enemy.h"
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

std::string DataDir() {
  const char* dir = std::getenv("RAMPART_DATA");
  return dir && *dir ? dir : "data";
}

class RosterTest : public BattleTest {
 protected:
  // Each test starts from the same seed, so a failure that depends on random choices can be
  // repeated.
  RosterTest() {
    Services::SetData(std::make_unique<Resources>(DataDir()));
    Random::Seed(77);
  }

  /// A battlefield like the battle's: ground, the player's fortress at its place, the pool with
  /// what the roster fires and shows, texts and sound; the battle already playing.
  void LoadField() {
    // The pointers are filled while the scene is built, so a test calls LoadField before it uses
    // fortress or Release.
    Load([this](Scene& s) {
      manager = &AddUnitArena(s, 80.0f);
      fortress = &AddFortress(s, HEALTH_CHARACTER::PLAYER, kPlayerFortressX,
                              FortressDataFor(HEALTH_CHARACTER::PLAYER));
    });
    loop.Step();
    manager->StartGame();
  }

  // Clones the kind's template 0.1 above the ground at x and returns the unit in it. The kind must
  // have a template whose node carries a SmartEnemyGrounded script, since a reference cannot stand
  // for nothing.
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

// Released at x = 1, the unit has to walk left, stop short of the wall and land a hit. The kinds
// attack in different ways, so falling health is the sign that suits them all.
TEST_P(RosterKindTest, WalksUpToThePlayersFortressAndHurtsIt) {
  LoadField();
  const std::string& kind = GetParam();
  SmartEnemyGrounded& unit = Release(kind, 1.0f);
  const float full = fortress->currentHealth;
  ASSERT_GT(full, 0.0f);

  // The run stops at the first loss of health; the limit of 40 keeps a kind that cannot attack
  // from running on forever.
  ASSERT_TRUE(loop.RunUntil([&] { return fortress->currentHealth < full; }, 40.0))
      << kind << " never hurt the fortress; it stands at x = " << unit.Node().Position().x
      << " in state " << static_cast<int>(unit.enemyState);
  EXPECT_TRUE(unit.isPlaying);
  // It stands on the ground on its side of the wall, not inside it.
  EXPECT_NEAR(unit.Node().Position().y, kGroundY, 0.05f);
  EXPECT_GT(unit.Node().Position().x,
            fortress->Node().GetScript<BoxCollider2D>()->Bounds().Max().x);
  // Errors logged on the way fail the test too, even when the fortress was hurt.
  for (const LogEntry& entry : log.Entries())
    EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

// GoogleTest needs the parameters before any fixture exists, so this sets up the data service by
// itself and clears it again for the tests that follow. The kinds are copied out before the reset.
std::vector<std::string> RosterKinds() {
  // Read while the tests are being listed, from the data folder the fixture uses.
  Services::SetData(std::make_unique<Resources>(DataDir()));
  std::vector<std::string> kinds = EnemyRoster::Kinds();
  Services::Reset();
  return kinds;
}

// Kinds become test names, and GoogleTest accepts only letters, digits and underscores there, so a
// kind listed with a space or hyphen would stop the whole test program.
INSTANTIATE_TEST_SUITE_P(Roster, RosterKindTest, ::testing::ValuesIn(RosterKinds()),
                         [](const auto& info) { return info.param; });

// Releases each kind once and gathers what it uses. The checks after the loop look at the kinds
// together, so no single kind has to cover anything in particular.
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
        // The grenade is at hand only as a template, so a throwaway copy is made to read
        // burnDamage and destroyed at once.
        SceneNode& bomb = scene().Clone(*grenade, {0, 10, 0}, Quat{});
        burns = burns || bomb.GetScript<Grenade>()->burnDamage > 0.0f;
        bomb.Destroy();
        break;
      }
      // Needs no module, yet a kind with this type fails the test at the comparison of attacks
      // below, which allows exactly three types.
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
    // Walkers have nothing to check here and are removed so that the field is clear for the next
    // kind.
    if (unit.startBehavior != STARTBEHAVIOR::BURROWUP) {
      unit.Node().Destroy();
      continue;
    }
    loop.Step();
    EXPECT_EQ(unit.enemyState, ENEMYSTATE::SPAWNING) << kind;
    const float x = unit.Node().Position().x;
    // With a spawnDelay of 1 second the unit is looked at after 0.9, still spawning and in place,
    // and again after 0.9 + 0.2 + 0.05 = 1.15, when it must walk. Scaling by the delay suits kinds
    // with other delays too.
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
    // Waits out the spawn delay first, so that the kill falls on a unit that is up and on the
    // field.
    loop.RunFor(unit.spawnDelay + 0.2f);
    unit.TakeDamage(1.0e6f, {}, {3.0f, kGroundY + 0.5f}, nullptr);
    ASSERT_TRUE(unit.isDead) << kind;
    // A NORMAL death leaves the node active at first, and four seconds are allowed for it to go.
    // For the other deaths nothing runs between the hit and the check, so TakeDamage itself must
    // switch the node off.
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

TEST_F(RosterTest, TheBattlesLevelTableSendsTheRostersUnits) {
  ResetLevelTableCache();
  const LevelTableData* table = GameLevelTable();
  ASSERT_NE(table, nullptr);
  ASSERT_FALSE(table->levels.empty());
  // The last level sends the most kinds.
  const LevelData& last = table->levels.back();
  // Set before the scene is loaded, so that the waves asked for below are those of this level.
  GlobalValue::levelPlaying = last.level;
  loop.Scenes().Register(PlayingSceneDefinition());
  loop.Scenes().LoadSceneNow("Playing");
  ASSERT_NE(GameLevelSetup::Instance, nullptr);
  const std::vector<EnemyWave>* waves = GameLevelSetup::Instance->GetLevelWave();
  ASSERT_NE(waves, nullptr);
  ASSERT_EQ(waves->size(), last.waves.size());
  for (size_t w = 0; w < last.waves.size(); ++w) {
    ASSERT_EQ((*waves)[w].enemySpawns.size(), last.waves[w].enemySpawns.size());
    for (size_t g = 0; g < last.waves[w].enemySpawns.size(); ++g) {
      const std::string& kind = last.waves[w].enemySpawns[g].enemy;
      ASSERT_NE(EnemyRoster::Find(kind), nullptr) << kind;
      // Compares template references, so the wave must hold the roster's own template and not a
      // similar one. This relies on Find returning the same reference each time.
      EXPECT_EQ((*waves)[w].enemySpawns[g].enemy, EnemyRoster::Find(kind)) << kind;
    }
  }
  // Done at the end because `last` refers into the cached table.
  ResetLevelTableCache();
}

// --- The index -----------------------------------------------------------------------------------

/// A data folder of the test's own with a roster index and the records it is given.
class RosterIndexTest : public BattleTest {
 protected:
  // Points the data service at an empty folder and resets the roster, so that kinds read earlier
  // from the shipped data do not leak in. No index is written here, and the empty scene is a place
  // to clone templates into.
  RosterIndexTest() {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("rampart_roster_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(root_ / "units");
    Services::SetData(std::make_unique<Resources>(root_.string()));
    EnemyRoster::Reset();
    Load([](Scene&) {});
  }
  ~RosterIndexTest() override {
    // The other tests read the shipped data again.
    EnemyRoster::Reset();
    // The overload with an error code does not throw when removal fails; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  // The name selects what is written: "roster" is the index, "roster_Goblin" an enemy's roster
  // entry and "Knight" a body record.
  void Write(const std::string& name, std::string_view text) {
    std::ofstream(root_ / "units" / (name + ".json"), std::ios::binary) << text;
  }

  std::filesystem::path root_;
};

TEST_F(RosterIndexTest, AnIndexedEnemyWithoutARecordGetsAStandInAndAnUnknownNameNothing) {
  // The second Goblin, the number 7 and the empty name must all drop out, leaving Goblin and Ghost
  // in the order listed.
  Write("roster", R"({"enemies": ["Goblin", "Ghost", "Goblin", 7, ""], "allies": ["Knight"]})");
  Write("roster_Goblin", R"({"name": "Goblin", "behaviour": "SmartEnemyGrounded",
                             "enemy": {"health": 60}})");
  Write("Knight", R"({"name": "Knight", "side": "player"})");

  EXPECT_EQ(EnemyRoster::Kinds(), (std::vector<std::string>{"Goblin", "Ghost"}));
  EXPECT_EQ(EnemyRoster::Allies(), (std::vector<std::string>{"Knight"}));
  EXPECT_TRUE(log.ContainsFragment("\"Goblin\" is listed twice"));

  log.Clear();
  const TemplateRef ghost = EnemyRoster::Find("Ghost");
  ASSERT_NE(ghost, nullptr);
  EXPECT_EQ(EnemyRoster::Find("Ghost"), ghost);
  EXPECT_TRUE(log.ContainsFragment("a stand-in walks in its place"));
  SceneNode& standIn = scene().Clone(*ghost, {}, Quat{});
  EXPECT_NE(standIn.GetScript<PlaceholderEnemy>(), nullptr);
  EXPECT_EQ(standIn.Layer(), kLayerEnemy);
  EXPECT_EQ(standIn.Name(), "Ghost");

  // Real records: the enemy from its roster entry alone, the ally from its body alone.
  log.Clear();
  const TemplateRef goblin = EnemyRoster::Find("Goblin");
  ASSERT_NE(goblin, nullptr);
  EXPECT_NE(scene().Clone(*goblin, {}, Quat{}).GetScript<SmartEnemyGrounded>(), nullptr);
  const TemplateRef knight = EnemyRoster::Find("Knight");
  ASSERT_NE(knight, nullptr);
  EXPECT_EQ(scene().Clone(*knight, {}, Quat{}).Layer(), kLayerPlayer);
  EXPECT_FALSE(log.ContainsFragment("is missing"));

  // Neither listed nor recorded: no template, also not a stand-in.
  EXPECT_EQ(EnemyRoster::Find("Dragon"), nullptr);
}

// A failed read is not remembered: the roster is asked again after each Write without a Reset, and
// the repaired index takes effect at once.
TEST_F(RosterIndexTest, WithoutAReadableIndexNoKindIsListedUntilItIsFixed) {
  EXPECT_TRUE(EnemyRoster::Kinds().empty());
  EXPECT_TRUE(log.ContainsFragment("no index"));
  Write("roster", "[1, 2]");
  EXPECT_TRUE(EnemyRoster::Kinds().empty());
  EXPECT_TRUE(log.ContainsFragment("must be a JSON object"));
  // An enemy missing from an unreadable index gets no stand-in.
  EXPECT_EQ(EnemyRoster::Find("Ghost"), nullptr);
  Write("roster", R"({"enemies": ["Ghost"], "allies": []})");
  EXPECT_EQ(EnemyRoster::Kinds(), (std::vector<std::string>{"Ghost"}));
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
  // The roster's "base" member is not carried into the merged record.
  EXPECT_EQ(json_util::Find(record->json, "base"), nullptr);
}

// One broken half spoils the record even if the other is good, whereas an empty text counts as a
// half that is absent. The result still needs a name from one of them.
TEST(RosterRecordTest, BrokenTextsGiveNoRecord) {
  LogCapture log;
  EXPECT_EQ(EnemyRoster::MergeRecord("{", R"({"name": "A"})", "broken body"), nullptr);
  EXPECT_EQ(EnemyRoster::MergeRecord(R"({"name": "A"})", "[1, 2]", "array roster"), nullptr);
  EXPECT_EQ(EnemyRoster::MergeRecord("", "", "nothing"), nullptr);  // no name
  EXPECT_NE(EnemyRoster::MergeRecord("", R"({"name": "A"})", "roster alone"), nullptr);
}

}  // namespace
}  // namespace rampart
