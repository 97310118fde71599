// The ally list and the ally kinds from the shipped data: how entries are read (and what a
// faulty one becomes), which kinds the player gets when, and that each ally fights for the
// player: it walks towards the enemy, finds enemies and the enemy fortress with its own senses,
// is found by the enemies in turn, and takes its stats from its upgrade record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/game_manager.h"
#include "battle/spawn_system_helper.h"
#include "content/ally_roster.h"
#include "content/battle_layers.h"
#include "content/battlefield_builder.h"
#include "content/enemy_roster.h"
#include "content/level_table_loader.h"
#include "content/playing_scene.h"
#include "content/unit_arena.h"
#include "content/unit_templates.h"
#include "defence/simple_projectile.h"
#include "defence/the_fortrest.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "platform/physics/collider_2d.h"
#include "platform/resources/resources.h"
#include "units/check_target_helper.h"
#include "units/enemy_melee_attack.h"
#include "units/enemy_range_attack.h"
#include "units/smart_enemy_grounded.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

// Covers the path of an ally from a JSON entry to a fighting unit. The list tests feed small texts
// to AllyRoster::ParseList. The shipped tests point the services at the real data and join each
// entry with its unit record and upgrade record. The field tests then run once per shipped kind,
// releasing a clone into an arena with the enemy fortress. The rosters and the level table are
// cached outside the fixtures, so they are reset after the data source is set and again at the
// end.
std::string DataDir() {
  const char* dir = std::getenv("RAMPART_DATA");
  return dir && *dir ? dir : "data";
}

// Counts warnings and no other level, so an error in the log does not satisfy a check that expects
// a warning.
int Warnings(const LogCapture& log) {
  return static_cast<int>(
      std::count_if(log.Entries().begin(), log.Entries().end(),
                    [](const LogEntry& e) { return e.level == LogLevel::Warning; }));
}

// --- Reading the list ----------------------------------------------------------------------------

TEST(AllyListTest, FaultyEntriesTakeDefaultsOrAreLeftOutWithAWarning) {
  // One list entry and what it should become. The numbers matter only when the entry is kept; rows
  // for dropped entries leave them at zero.
  struct Case {
    const char* entry;
    bool warns;
    bool kept;
    int price = 0;
    int max = 0;
    float delayOnStart = 0.0f;
    float coolDown = 0.0f;
  };
  // The rows separate three outcomes. A missing, mistyped, oversized or fractional price or max
  // falls back to 888 or 5 with a warning; a negative one becomes 0, so -40 and -1 give 0 and 0.
  // The two times may be missing without a warning and become 2 and 3, while a bad one, such as a
  // coolDown of -2, returns to its default with a warning. An entry without a text kind is left
  // out.
  const Case cases[] = {
      {R"({"kind": "A", "price": 120, "max": 4, "delayOnStart": 1, "coolDown": 5})", false, true,
       120, 4, 1.0f, 5.0f},
      {R"({"kind": "A", "price": 10, "max": 0})", false, true, 10, 0, 2.0f, 3.0f},
      {R"({"kind": "A"})", true, true, 888, 5, 2.0f, 3.0f},
      {R"({"kind": "A", "price": "cheap", "max": true})", true, true, 888, 5, 2.0f, 3.0f},
      {R"({"kind": "A", "price": 1e20, "max": 2.5})", true, true, 888, 5, 2.0f, 3.0f},
      {R"({"kind": "A", "price": -40, "max": -1})", true, true, 0, 0, 2.0f, 3.0f},
      {R"({"kind": "A", "price": 10, "max": 1, "delayOnStart": "soon", "coolDown": -2})", true,
       true, 10, 1, 2.0f, 3.0f},
      {R"({"price": 10, "max": 1})", true, false},
      {R"({"kind": 7, "price": 10, "max": 1})", true, false},
      {R"("Knight")", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // A fresh capture for each row keeps the warnings of earlier rows out of this count.
    LogCapture log;
    const std::vector<AllyRecord> list =
        AllyRoster::ParseList(std::string(R"({"allies": [)") + c.entry + "]}", "test allies");
    // Has to stop the test on a mismatch, because the checks below read list[0].
    ASSERT_EQ(list.size(), c.kept ? 1u : 0u);
    EXPECT_EQ(Warnings(log) > 0, c.warns);
    if (!c.kept) continue;
    EXPECT_EQ(list[0].kind, "A");
    EXPECT_EQ(list[0].price, c.price);
    EXPECT_EQ(list[0].max, c.max);
    EXPECT_EQ(list[0].delayOnStart, c.delayOnStart);
    EXPECT_EQ(list[0].coolDown, c.coolDown);
  }
}

TEST(AllyListTest, AListThatIsNotOneGivesNoAllies) {
  // In turn: broken JSON, a root that is not an object, an "allies" value that is not a list, and
  // an object without that key.
  for (const char* text : {"{", "[1, 2]", R"({"allies": 5})", R"({"heroes": []})"}) {
    LogCapture log;
    EXPECT_TRUE(AllyRoster::ParseList(text, "test allies").empty()) << text;
    EXPECT_GT(Warnings(log), 0) << text;
  }
}

// --- The shipped allies --------------------------------------------------------------------------

class ShippedAlliesTest : public BattleTest {
 protected:
  // The data source comes first and the resets after it, so that whatever is read next comes from
  // the shipped files and not from an earlier test's cache. The fixed seed makes the fights
  // repeatable.
  ShippedAlliesTest() {
    Services::SetData(std::make_unique<Resources>(DataDir()));
    AllyRoster::Reset();
    EnemyRoster::Reset();
    ResetLevelTableCache();
    Random::Seed(21);
  }
  // Clears the shipped rosters and level table so that a later test with other data does not find
  // them still loaded.
  ~ShippedAlliesTest() override {
    AllyRoster::Reset();
    EnemyRoster::Reset();
    ResetLevelTableCache();
  }

  // One kind seen from its three sources. The upgrade pointer belongs to a scene node and is valid
  // only as long as that scene is loaded.
  struct Ally {
    AllyRecord entry;
    std::shared_ptr<const UnitRecord> unit;
    UpgradedCharacterParameter* upgrade = nullptr;
  };

  /// The list with each kind's merged unit record and its upgrade record (on scene nodes).
  std::vector<Ally> Allies() {
    // Needs a loaded scene to hold the record nodes, which is why callers that want no battlefield
    // load an empty one first.
    std::vector<Ally> allies;
    for (const AllyRecord& entry : AllyRoster::Allies()) {
      Ally ally{entry, EnemyRoster::Record(entry.kind)};
      ally.upgrade =
          scene().CreateNode(entry.kind + "Record").AddScript<UpgradedCharacterParameter>();
      // EXPECT is used because an ASSERT cannot return from a function that has a result; the kind
      // is still added to the list after a failure.
      EXPECT_TRUE(ApplyCharacterUpgradeRecord(*ally.upgrade, AllyRoster::UpgradeName(entry.kind)))
          << entry.kind;
      allies.push_back(std::move(ally));
    }
    return allies;
  }

  /// The unit arena with the enemy fortress at its place; the battle already playing.
  void LoadField() {
    Load([this](Scene& s) {
      manager = &AddUnitArena(s, 80.0f);
      if (auto* pool = s.FindScript<SpawnSystemHelper>(true)) AllyRoster::AddToPool(*pool);
      fortress = &AddFortress(s, HEALTH_CHARACTER::ENEMY, kEnemyFortressX,
                              FortressDataFor(HEALTH_CHARACTER::ENEMY));
    });
    loop.Step();
    manager->StartGame();
  }

  /// A unit cloned as the spawn point clones it: unrotated, standing on the ground at x.
  SmartEnemyGrounded& Release(const TemplateRef& tmpl, float x) {
    // The template must carry a SmartEnemyGrounded, as the reference is taken from it without a
    // test for null.
    SceneNode& node = scene().Clone(*tmpl, {x, kGroundY + 0.05f, 0.0f}, Quat::Identity());
    return *node.GetScript<SmartEnemyGrounded>();
  }

  // Both are set by LoadField and owned by its scene; they stay null in tests that load an empty
  // one.
  GameManager* manager = nullptr;
  TheFortrest* fortress = nullptr;
};

TEST_F(ShippedAlliesTest, AtLeastFourPlayerKindsEachWithItsOwnUpgradeRecord) {
  Load([](Scene&) {});
  // Discards what loading the scene logged, so the count below covers just the reading of the ally
  // data.
  log.Clear();
  const std::vector<Ally> allies = Allies();
  ASSERT_GE(allies.size(), 4u);
  EXPECT_EQ(Warnings(log), 0) << (log.Entries().empty() ? "" : log.Entries().back().message);
  std::set<std::string> ids;
  for (const Ally& ally : allies) {
    SCOPED_TRACE(ally.entry.kind);
    ASSERT_NE(ally.unit, nullptr);
    EXPECT_EQ(ally.unit->side, UnitSide::Player);
    EXPECT_EQ(ally.unit->behaviour, "SmartEnemyGrounded");
    EXPECT_EQ(ally.unit->enemy->startBehavior, STARTBEHAVIOR::WALK_RIGHT);
    EXPECT_GE(ally.entry.max, 1);
    EXPECT_GT(ally.entry.price, 0);
    EXPECT_FALSE(ally.upgrade->UpgradeSteps.empty());
    ids.insert(ally.upgrade->ID);
  }
  // A set drops duplicates, so two kinds sharing an ID would make it smaller than the list. Shared
  // IDs would mix up the stored upgrades of the two.
  EXPECT_EQ(ids.size(), allies.size()) << "store keys must differ between characters";
}

TEST_F(ShippedAlliesTest, TheAlliesUnlockAcrossTheThreeWorldsAtPricesTheirLevelsCanPay) {
  Load([](Scene&) {});
  const LevelTableData* table = GameLevelTable();
  ASSERT_NE(table, nullptr);
  auto levelOf = [&](int number) -> const LevelData* {
    for (const LevelData& level : table->levels)
      if (level.level == number) return &level;
    return nullptr;
  };
  std::set<int> worlds;
  bool fromTheStart = false;
  for (const Ally& ally : Allies()) {
    const int unlock = ally.upgrade->unlockAtLevel;
    const LevelData* level = levelOf(unlock);
    ASSERT_NE(level, nullptr) << ally.entry.kind << " unlocks at level " << unlock;
    worlds.insert(level->world);
    fromTheStart = fromTheStart || unlock == 1;
    // Two of them can be called in the level that unlocks the kind.
    EXPECT_LE(2 * ally.entry.price, level->givenMana) << ally.entry.kind;
  }
  EXPECT_TRUE(fromTheStart);
  // Equality checks both directions: each of the three worlds unlocks a kind, and no kind belongs
  // to another world.
  EXPECT_EQ(worlds, (std::set<int>{1, 2, 3}));
}

TEST_F(ShippedAlliesTest, TheAlliesFightInDifferentWays) {
  Load([](Scene&) {});
  std::set<ATTACKTYPE> attacks;
  std::set<WEAPON_EFFECT> effects;
  const std::vector<Ally> allies = Allies();
  // Points into the vector, which is const and therefore cannot move its elements. On equal health
  // the earlier kind stays the heaviest.
  const Ally* heaviest = &allies.front();
  for (const Ally& ally : allies) {
    attacks.insert(ally.unit->enemy->attackType);
    effects.insert(ally.upgrade->weaponEffect->effectType);
    if (ally.upgrade->defaultHealth > heaviest->upgrade->defaultHealth) heaviest = &ally;
  }
  EXPECT_EQ(attacks, (std::set<ATTACKTYPE>{ATTACKTYPE::MELEE, ATTACKTYPE::RANGE}));
  EXPECT_EQ(effects, (std::set<WEAPON_EFFECT>{WEAPON_EFFECT::NORMAL, WEAPON_EFFECT::POISON,
                                              WEAPON_EFFECT::FREEZE}));
  // The heavy one: the most health, several targets a blow, and the slowest walk.
  EXPECT_GE(heaviest->upgrade->maxTargetPerHit, 3);
  // The comparison includes the heaviest kind itself and lets others walk equally slowly.
  for (const Ally& ally : allies)
    EXPECT_LE(heaviest->unit->enemy->walkSpeed, ally.unit->enemy->walkSpeed) << ally.entry.kind;
}

// --- Each ally on the field ----------------------------------------------------------------------

class AllyKindTest : public ShippedAlliesTest, public ::testing::WithParamInterface<std::string> {};

// GoogleTest calls this while registering the parameterized tests, before any fixture exists, so
// it brings its own services and log capture. It resets the rosters before returning, so the tests
// do not start with lists read here. RAMPART_DATA must already be set at that point.
std::vector<std::string> AllyKinds() {
  ScopedTestServices services;
  Services::SetData(std::make_unique<Resources>(DataDir()));
  LogCapture quiet;
  std::vector<std::string> kinds;
  for (const AllyRecord& ally : AllyRoster::Allies())
    kinds.push_back(ally.kind);
  AllyRoster::Reset();
  EnemyRoster::Reset();
  return kinds;
}

TEST_P(AllyKindTest, AimsAtTheEnemySide) {
  LoadField();
  SmartEnemyGrounded& ally = Release(AllyRoster::Find(GetParam()), -4.0f);
  SceneNode& node = ally.Node();
  EXPECT_EQ(node.Layer(), kLayerPlayer);
  EXPECT_EQ(node.GetScript<CheckTargetHelper>()->targetLayer, LayerMask::FromLayer(kLayerEnemy));
  // A kind may have a melee attack, a ranged one or both; each check applies only where the
  // component is present.
  if (auto* melee = node.GetScript<EnemyMeleeAttack>()) {
    EXPECT_EQ(melee->targetLayer, LayerMask::FromLayer(kLayerEnemy));
  }
  if (auto* range = node.GetScript<EnemyRangeAttack>()) {
    EXPECT_EQ(range->enemyLayer, LayerMask::FromLayer(kLayerEnemy));
    ASSERT_NE(range->bullet, nullptr);
    // The shot is cloned just to read its collision mask; no frame runs afterwards, so it never
    // flies.
    SceneNode& shot = scene().Clone(*range->bullet, {0, 20, 0}, Quat{});
    const LayerMask hits = shot.GetScript<SimpleProjectile>()->LayerCollision;
    EXPECT_TRUE(hits.Contains(kLayerEnemy));
    EXPECT_FALSE(hits.Contains(kLayerPlayer)) << "a shot of ours passes our own";
  }
}

TEST_P(AllyKindTest, WalksOutAndStrikesTheEnemyFortress) {
  LoadField();
  SmartEnemyGrounded& ally = Release(AllyRoster::Find(GetParam()), -4.0f);
  // Taken before the ally has had a frame, so any later drop counts as a strike.
  const float full = fortress->currentHealth;
  ASSERT_TRUE(loop.RunUntil([&] { return fortress->currentHealth < full; }, 30.0))
      << GetParam() << " stands at x = " << ally.Node().Position().x << " in state "
      << static_cast<int>(ally.enemyState);
  EXPECT_TRUE(ally.isFacingRight());
  EXPECT_NEAR(ally.Node().Position().y, kGroundY, 0.06f);
  // The ally must stop in front of the fortress, left of the near edge of its collider, not walk
  // into it.
  EXPECT_LT(ally.Node().Position().x,
            fortress->Node().GetScript<BoxCollider2D>()->Bounds().Min().x);
  for (const LogEntry& entry : log.Entries())
    EXPECT_NE(entry.level, LogLevel::Error) << entry.message;
}

TEST_P(AllyKindTest, MeetsAnOrcAndEachTakesTheOtherForATarget) {
  LoadField();
  SmartEnemyGrounded& ally = Release(AllyRoster::Find(GetParam()), -4.0f);
  SmartEnemyGrounded& orc = Release(EnemyRoster::Find("Orc"), 3.0f);
  // One frame lets both units set up their health before the full values are noted.
  loop.Step();
  const int allyFull = ally.currentHealth;
  const int orcFull = orc.currentHealth;
  ASSERT_TRUE(loop.RunUntil(
      [&] { return ally.currentHealth < allyFull && orc.currentHealth < orcFull; }, 30.0))
      << GetParam() << " " << ally.currentHealth << "/" << allyFull << ", orc " << orc.currentHealth
      << "/" << orcFull;
  // They met between their starting points, and one of them wins.
  EXPECT_GT(ally.Node().Position().x, -4.0f);
  // The orc started at 3 and the ally at -4, so a smaller x here means that the orc walked left
  // towards it.
  EXPECT_LT(orc.Node().Position().x, 3.0f);
  ASSERT_TRUE(loop.RunUntil([&] { return ally.isDead || orc.isDead; }, 60.0));
}

TEST_P(AllyKindTest, TakesItsHealthAndDamageFromItsStoredUpgrades) {
  LoadField();
  auto* record = scene().CreateNode("Record").AddScript<UpgradedCharacterParameter>();
  ASSERT_TRUE(ApplyCharacterUpgradeRecord(*record, AllyRoster::UpgradeName(GetParam())));
  // The added amounts differ (111, 22 and 33), so a value that landed in the wrong stat would
  // show. The upgrades are written before the ally is released and reach it through the store,
  // since nothing links this record to the clone. The expected values below add the same amounts
  // to the record again, so upgrading must leave its base values unchanged.
  record->UpgradeHealth(record->defaultHealth + 111);
  record->UpgradeMeleeDamage(record->meleeDamage + 22);
  record->UpgradeRangeDamage(record->rangeDamage + 33);
  record->UpgradeCriticalDamage(44);
  SmartEnemyGrounded& ally = Release(AllyRoster::Find(GetParam()), -4.0f);
  loop.Step();
  EXPECT_EQ(ally.health, record->defaultHealth + 111);
  EXPECT_EQ(ally.currentHealth, ally.health);
  if (auto* melee = ally.Node().GetScript<EnemyMeleeAttack>()) {
    EXPECT_EQ(melee->dealDamage, static_cast<float>(record->meleeDamage + 22));
    EXPECT_EQ(melee->criticalPercent, 44);
    EXPECT_EQ(melee->maxTargetPerHit, record->maxTargetPerHit);
    ASSERT_NE(melee->HasWeaponEffect(), nullptr);
    EXPECT_EQ(melee->HasWeaponEffect()->effectType, record->weaponEffect->effectType);
  }
  if (auto* range = ally.Node().GetScript<EnemyRangeAttack>()) {
    EXPECT_EQ(range->damage, static_cast<float>(record->rangeDamage + 33));
    ASSERT_NE(range->HasWeaponEffect(), nullptr);
    EXPECT_EQ(range->HasWeaponEffect()->effectType, record->weaponEffect->effectType);
  }
}

// The kind becomes the end of the test name, so kinds must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Allies, AllyKindTest, ::testing::ValuesIn(AllyKinds()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace rampart
