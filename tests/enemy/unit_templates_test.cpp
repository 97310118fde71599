// Unit records and templates: defaults where a record is silent, every field read and written,
// faulty values, the shipped records, the node tree a template builds and the roster's one
// template per kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/animation_helper.h"
#include "content/battle_layers.h"
#include "content/effect_templates.h"
#include "content/enemy_fields.h"
#include "content/enemy_roster.h"
#include "content/placeholder_enemy.h"
#include "content/sound_bank.h"
#include "content/unit_templates.h"
#include "enemy/enemy_fixture.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "units/check_target_helper.h"
#include "units/controller_2d.h"
#include "units/give_coin_when_die.h"
#include "units/smart_enemy_grounded.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

using json_util::Json;

// Counts warnings and errors together and ignores the milder levels. The comparison gives 0 or 1,
// which is added to the sum.
int Warnings(const LogCapture& log) {
  int n = 0;
  for (const LogEntry& e : log.Entries())
    n += e.level == LogLevel::Warning || e.level == LogLevel::Error;
  return n;
}

// The units are compared in their written form, so one check covers each field the writer knows,
// and a difference shows up by field name.
TEST(UnitRecordTest, ARecordThatSetsNothingKeepsEveryDefault) {
  ScopedTestServices services;
  auto record = UnitTemplates::ParseRecord(R"({"name": "Blank"})", "test");
  ASSERT_NE(record, nullptr);
  Enemy fresh;
  EXPECT_EQ(WriteEnemyFields(*record->enemy), WriteEnemyFields(fresh));
  // A record that names no art uses its own name for it.
  EXPECT_EQ(record->art, "Blank");
  EXPECT_EQ(record->side, UnitSide::Enemy);
  EXPECT_FALSE(record->givesCoins);
  EXPECT_EQ(record->upgradeRecord, nullptr);
  // The written defaults are those of a fresh unit, by name.
  const Json defaults = WriteEnemyFields(fresh);
  // Values are spelled out here because the comparison above would still pass if a default changed
  // in both units at once.
  EXPECT_EQ(defaults["gravity"], 35.0f);
  EXPECT_EQ(defaults["walkSpeed"], 3.0f);
  EXPECT_EQ(defaults["attackType"], "RANGE");
  EXPECT_EQ(defaults["startBehavior"], "WALK_LEFT");
  EXPECT_EQ(defaults["health"], 100);
  EXPECT_EQ(defaults["healthBarOffset"], Json::array({0.0f, 1.5f}));
  EXPECT_EQ(defaults["resistPoisonPercent"], 10.0f);
  EXPECT_EQ(defaults["delayChasePlayerWhenDetect"], 1.0f);
}

// Sets fields away from their defaults, writes them, reads them into a fresh unit and writes that
// again. The two written forms must be equal, so a field that is written but not read shows up as
// a difference.
TEST(UnitRecordTest, EveryFieldReadsBackWhatWasWritten) {
  ScopedTestServices services;
  Enemy authored;
  authored.enemyType = ENEMYTYPE::FLY;
  authored.gravity = 12.5f;
  authored.walkSpeed = 0.75f;
  authored.attackType = ATTACKTYPE::THROW;
  authored.startBehavior = STARTBEHAVIOR::BURROWUP;
  authored.dieBehavior = DIEBEHAVIOR::BLOWUP;
  authored.hitBehavior = HITBEHAVIOR::CANKNOCKBACK;
  authored.spawnDelay = 2.5f;
  authored.multipleSpeed = 0.5f;
  authored.health = 321;
  authored.hitFX = EffectTemplates::Find(EffectTemplates::kHitFX);
  authored.dieFX = EffectTemplates::Find(EffectTemplates::kBloodFX);
  authored.disableFX = EffectTemplates::Find(EffectTemplates::kFreezeFX);
  authored.bloodPuddleFX = EffectTemplates::Find(EffectTemplates::kBloodPuddleFX);
  authored.explosionFX = {EffectTemplates::Find(EffectTemplates::kExplosionFX),
                          EffectTemplates::Find(EffectTemplates::kHitSparkFX)};
  authored.dieFrozenFX = EffectTemplates::Find(EffectTemplates::kFreezeFX);
  authored.dieBurnFX = EffectTemplates::Find(EffectTemplates::kHitFX);
  authored.randomHitPoint = {0.1f, 0.3f};
  authored.randomBloodPuddlePoint = {0.7f, 0.1f};
  authored.healthBarOffset = {0.2f, 2.0f};
  authored.enemyState = ENEMYSTATE::WALK;
  // These four start as true, so false is the value that differs from the default.
  authored.canBeFreeze = authored.canBeBurn = authored.canBePoison = authored.canBeShock = false;
  authored.resistPoisonPercent = 33.0f;
  authored.poisonSlowSpeed = 0.6f;
  authored.damagePoisonPerSecond = 4.0f;
  authored.timeShocking = 0.5f;
  authored.soundHitVol = 0.1f;
  authored.soundDieVol = 0.2f;
  authored.soundDieBlowVol = 0.3f;
  authored.soundSpawnVol = 0.4f;
  authored.soundHit = {GameSound("enemyHit1"), GameSound("enemyHit2")};
  authored.soundDie = {GameSound("enemyDie1")};
  authored.soundDieBlow = {GameSound("explosion")};
  authored.soundSpawn = {GameSound("burrowSpawn")};
  authored.isPlayerDetected = true;
  authored.delayChasePlayerWhenDetect = 0.25f;

  const Json written = WriteEnemyFields(authored);
  Enemy read;
  // The capture starts after the unit has been set up and written, so the count below belongs to
  // the reader.
  LogCapture log;
  ReadEnemyFields(written, read, "round trip");
  EXPECT_EQ(Warnings(log), 0);
  EXPECT_EQ(WriteEnemyFields(read), written);
  // Nothing left at its default means no field was missed by the reader.
  const Json defaults = WriteEnemyFields(Enemy{});
  // A field newly added to the writer fails here by name until the test gives it a value of its
  // own above.
  for (const auto& [name, value] : written.items())
    EXPECT_NE(value, defaults[name]) << name << " was not changed by the test";

  // The copy starts from the unit that was read, so a field missing from CopyEnemyFields stays at
  // its default and breaks the equality.
  Enemy copy;
  CopyEnemyFields(read, copy);
  EXPECT_EQ(WriteEnemyFields(copy), written);
}

TEST(UnitRecordTest, FaultyValuesKeepTheirDefaultsAndAreReported) {
  ScopedTestServices services;
  LogCapture log;
  // The record is broken in many places but still has a name and is a JSON object, so it loads.
  // Each bad value is dealt with by itself and does not spoil its neighbours.
  auto record = UnitTemplates::ParseRecord(R"({
      "name": "Faulty", "side": "neutral",
      "enemy": {"health": 1e20, "walkSpeed": "fast", "attackType": "LASER", "dieBehavior": 7,
                "startBehavior": 1, "healthBarOffset": [1], "hitFX": "NoSuchEffect",
                "soundHit": ["enemyHit1", "noSuchSound"], "helth": 5},
      "collider": {"size": [0, 1]}, "detector": {"numberLineCheck": -3}})",
                                           "faulty");
  ASSERT_NE(record, nullptr);
  const Enemy& e = *record->enemy;
  EXPECT_EQ(e.health, 100);
  EXPECT_EQ(e.walkSpeed, 3.0f);
  EXPECT_EQ(e.attackType, ATTACKTYPE::RANGE);
  // 7 is a number that matches no behaviour, so the default stays, while the 1 given for
  // startBehavior is accepted.
  EXPECT_EQ(e.dieBehavior, DIEBEHAVIOR::NORMAL);
  EXPECT_EQ(e.startBehavior, STARTBEHAVIOR::BURROWUP);  // by its number
  EXPECT_EQ(e.healthBarOffset, Vec2(0.0f, 1.5f));
  EXPECT_EQ(e.hitFX, nullptr);
  // A bad entry costs the list that entry alone: the known sound stays and the unknown one is
  // dropped.
  EXPECT_EQ(e.soundHit.size(), 1u);
  EXPECT_EQ(record->side, UnitSide::Enemy);
  // One bad part rejects the whole size: [0, 1] gives 0.6 by 1 and not a mix of default and given
  // values.
  EXPECT_EQ(record->colliderSize, Vec2(0.6f, 1.0f));
  // Here -3 is raised to the lowest number of lines, 1.
  EXPECT_EQ(record->numberLineCheck, 1);
  EXPECT_TRUE(log.ContainsFragment("\"helth\""));
  EXPECT_GE(Warnings(log), 9);

  // These three give no record at all: an array in place of an object, an object without a name,
  // and text that is not JSON.
  EXPECT_EQ(UnitTemplates::ParseRecord("[1, 2]", "array"), nullptr);
  EXPECT_EQ(UnitTemplates::ParseRecord(R"({"enemy": {}})", "nameless"), nullptr);
  EXPECT_EQ(UnitTemplates::ParseRecord("{ broken", "broken"), nullptr);
}

// Every number a record may give has a bound: a detector of a hundred thousand lines made a
// battle eight times slower, and 2^31 - 1 hung it. Out of bounds, the detector's numbers are
// brought to the nearer end and every other number keeps its default; each is reported by the
// record's name.
TEST(UnitRecordTest, EveryNumberOfARecordIsHeldToItsBound) {
  ScopedTestServices services;
  // `members` is pasted into a small record, and `read` turns the value under test into a float so
  // that whole numbers and fractions can share one table.
  struct Case {
    const char* members;
    std::function<float(const UnitRecord&)> read;
    float expected;
  };
  // The detector rows expect an upper bound, so 100000 lines become 20 and a width of 1e30 becomes
  // 100. The other rows expect the default, so a health of 2147483647 gives 100 and not the
  // largest health allowed. A point has no default to fall back on: it is left out, and its count
  // is 0.
  const Case cases[] = {
      {R"("detector": {"numberLineCheck": 100000})",
       [](const UnitRecord& r) { return static_cast<float>(r.numberLineCheck); }, 20.0f},
      {R"("detector": {"numberLineCheck": 2147483647})",
       [](const UnitRecord& r) { return static_cast<float>(r.numberLineCheck); }, 20.0f},
      {R"("detector": {"detectDistance": 1e9})",
       [](const UnitRecord& r) { return r.detectDistance; }, 100.0f},
      {R"("detector": {"width": 1e30})", [](const UnitRecord& r) { return r.detectWidth; }, 100.0f},
      {R"("coins": {"coinGiveMin": 1, "coinGiveMax": 2147483647})",
       [](const UnitRecord& r) { return static_cast<float>(r.coinGiveMax); }, 10.0f},
      {R"("artScale": 1e9)", [](const UnitRecord& r) { return r.artScale; }, 1.0f},
      {R"("collider": {"size": [1e6, 1]})", [](const UnitRecord& r) { return r.colliderSize.x; },
       0.6f},
      {R"("points": {"head": [0, 1e9]})",
       [](const UnitRecord& r) { return static_cast<float>(r.points.count("head")); }, 0.0f},
      {R"("animation": {"attackLength": 1e9})",
       [](const UnitRecord& r) { return r.animation.attackLength; }, 0.6f},
      {R"("enemy": {"health": 2147483647})",
       [](const UnitRecord& r) { return static_cast<float>(r.enemy->health); }, 100.0f},
      {R"("enemy": {"walkSpeed": 1e6})", [](const UnitRecord& r) { return r.enemy->walkSpeed; },
       3.0f},
      {R"("enemy": {"healthBarOffset": [0, 1e9]})",
       [](const UnitRecord& r) { return r.enemy->healthBarOffset.y; }, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members);
    // A new capture for each row keeps the count of one warning from including the rows before it.
    LogCapture log;
    auto record = UnitTemplates::ParseRecord(std::string(R"({"name": "Huge", )") + c.members + "}",
                                             "unit record Huge");
    // The row's `read` goes through the record, so the test must stop here if there is none.
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(c.read(*record), c.expected);
    ASSERT_EQ(Warnings(log), 1);
    EXPECT_TRUE(log.ContainsFragment("unit record Huge")) << log.Entries().front().message;
  }
}

// The unit's own fields: each number the record writes is held to its range, so none can be
// added without one.
TEST(UnitRecordTest, EveryNumberFieldOfTheUnitHasARange) {
  ScopedTestServices services;
  const Json defaults = WriteEnemyFields(Enemy{});
  int numbers = 0;
  // Goes through the fields the writer gives, so a number field added later is tested without a
  // change here.
  for (const auto& [name, value] : defaults.items()) {
    Json huge;
    if (value.is_number()) {
      // 1e9 stands outside the range of each number field, so the reader must refuse it.
      huge = 1e9;
    } else if (value.is_array() && value.size() == 2 && value[0].is_number()) {
      // A pair such as healthBarOffset gets one huge part, and the whole pair must keep its
      // default. The size is checked before the first element is read, because a list of sounds
      // may be empty.
      huge = Json::array({0.0, 1e9});
    } else {
      // Texts, flags and lists of other things have no range to test.
      continue;
    }
    SCOPED_TRACE(name);
    ++numbers;
    Enemy read;
    LogCapture log;
    // The object holds this one member, so the warning looked for below can only be about this
    // field.
    ReadEnemyFields(Json{{name, huge}}, read, "unit record Huge");
    EXPECT_EQ(WriteEnemyFields(read)[name], value);
    EXPECT_TRUE(log.ContainsFragment("unit record Huge " + name));
  }
  // If the writer stopped giving numbers, the loop would skip everything and pass; this lower
  // limit catches that.
  EXPECT_GE(numbers, 15);
}

// --- Shipped records and their node trees -------------------------------------------------

class UnitTemplateTest : public EnemyTest {
 protected:
  void AddToPool(SpawnSystemHelper& pool) override { EnemyRoster::AddUnitEffectsToPool(pool, 4); }
  // `tmpl` is dereferenced, so it must not be null. The clone is left unrotated, which for a unit
  // means facing left.
  SceneNode& Clone(const TemplateRef& tmpl, Vec3 pos = {}) {
    return scene().Clone(*tmpl, pos, Quat{});
  }
  /// Every kind of the roster's index: the enemies, then the player's side.
  static std::vector<std::string> ListedKinds() {
    // This is a copy, so adding the allies does not change the roster's own list.
    std::vector<std::string> kinds = EnemyRoster::Kinds();
    kinds.insert(kinds.end(), EnemyRoster::Allies().begin(), EnemyRoster::Allies().end());
    return kinds;
  }
};

TEST_F(UnitTemplateTest, EveryShippedRecordReadsCleanlyAndBuildsAWholeUnit) {
  for (const std::string& kind : ListedKinds()) {
    SCOPED_TRACE(kind);
    // Cleared for each kind, so a warning is charged to the kind that caused it.
    log.Clear();
    auto record = UnitTemplates::LoadRecord(kind);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->name, kind);
    TemplateRef tmpl = UnitTemplates::MakeUnitTemplate(record);
    SceneNode& unit = Clone(tmpl, {0, 0, 0});
    auto* enemy = unit.GetScript<Enemy>();
    ASSERT_NE(enemy, nullptr);
    // Compared before the first step, while the clone still holds what the record gave. Later on,
    // a player's unit is expected to have its upgraded health instead.
    EXPECT_EQ(WriteEnemyFields(*enemy), WriteEnemyFields(*record->enemy));
    loop.Step();
    // Checked after the step, so warnings from building and starting the unit count as well as
    // those from reading the record. The message looks at the last entry only when there is one.
    EXPECT_EQ(Warnings(log), 0) << (log.Entries().empty() ? "" : log.Entries().back().message);

    const bool player = record->side == UnitSide::Player;
    EXPECT_EQ(unit.Layer(), player ? kLayerPlayer : kLayerEnemy);
    EXPECT_EQ(unit.Tag(), player ? "Player" : "Enemy");
    ASSERT_NE(enemy->Anim(), nullptr);
    EXPECT_GT(AnimationHelper::getAnimationLength(enemy->Anim(), "Die"), 0.0f);
    EXPECT_NE(unit.GetScript<BoxCollider2D>(), nullptr);
    EXPECT_NE(unit.GetScript<Controller2D>(), nullptr);
    auto* detector = unit.GetScript<CheckTargetHelper>();
    ASSERT_NE(detector, nullptr);
    // Each side looks for targets on the other side's layer.
    EXPECT_TRUE(detector->targetLayer.Contains(player ? kLayerEnemy : kLayerPlayer));
    EXPECT_NE(detector->checkPoint.Get(), nullptr);
    // Comparing the two truth values checks both ways: an enemy must have the script and a
    // player's unit must not.
    EXPECT_EQ(unit.GetScript<GiveCoinWhenDie>() != nullptr, !player);
    EXPECT_NE(unit.FindChild("Sprite"), nullptr);
    EXPECT_NE(unit.FindChild("head"), nullptr);
    EXPECT_NE(enemy->HealthBar(), nullptr);
    if (player) {
      auto* upgrade = unit.GetScript<UpgradedCharacterParameter>();
      ASSERT_NE(upgrade, nullptr);
      EXPECT_EQ(upgrade->ID, kind);
      EXPECT_EQ(enemy->upgradedCharacterID.Get(), upgrade);
      EXPECT_EQ(enemy->health, upgrade->UpgradeHealth());
    }
  }
}

TEST_F(UnitTemplateTest, ClonesStartAsAuthoredAndDoNotShareState) {
  TemplateRef goblin = EnemyRoster::Find("Goblin");
  ASSERT_NE(goblin, nullptr);
  // A second lookup returns the same template object and does not build another.
  EXPECT_EQ(EnemyRoster::Find("Goblin"), goblin);
  Enemy* a = Clone(goblin, {1, 0, 0}).GetScript<Enemy>();
  Enemy* b = Clone(goblin, {3, 0, 0}).GetScript<Enemy>();
  loop.Step();
  // Goblins start with 60 health, so 25 damage leaves 35 on the first clone, and the second must
  // still have 60.
  a->TakeDamage(25.0f, {}, {1, 0}, nullptr);
  EXPECT_EQ(a->currentHealth, 35);
  EXPECT_EQ(b->currentHealth, 60);
  // The clones share one controller, since it is constant data; what differs between them is kept
  // in each one's animator.
  EXPECT_EQ(a->Anim()->Controller(), b->Anim()->Controller());
  // Points sit in front of an unrotated (left-facing) unit.
  EXPECT_LT(a->Node().FindChild("melee")->LocalPosition().x, 0.0f);
  EXPECT_EQ(EnemyRoster::Find("NoSuchKind"), nullptr);
}

TEST_F(UnitTemplateTest, RegisteredBehavioursAndSectionsTakePart) {
  // A type of its own lets the test tell a unit made by the registered behaviour from one made by
  // the built-in way.
  struct Walker : Enemy {};
  int sectionCalls = 0;
  float sectionValue = 0.0f;
  UnitTemplates::RegisterBehaviour("TestWalker",
                                   [](SceneNode& root) { return root.AddScript<Walker>(); });
  // The handler refers to this test's local variables, so it must not stay registered after the
  // test ends.
  UnitTemplates::RegisterSection("testModule",
                                 [&](SceneNode&, const Json& section, const UnitRecord&) {
                                   ++sectionCalls;
                                   sectionValue = json_util::GetFloat(section, "damage", 0.0f);
                                 });
  auto record = UnitTemplates::ParseRecord(
      R"({"name": "Custom", "art": "Goblin", "behaviour": "TestWalker",
          "enemy": {"health": 40}, "testModule": {"damage": 12.5}})",
      "custom");
  SceneNode& unit = Clone(UnitTemplates::MakeUnitTemplate(record));
  auto* walker = unit.GetScript<Walker>();
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->health, 40);
  EXPECT_EQ(sectionCalls, 1);
  EXPECT_EQ(sectionValue, 12.5f);
  // Registering null takes the handler out of the shared table; a later record with this section
  // would otherwise write to variables that are gone.
  UnitTemplates::RegisterSection("testModule", nullptr);
}

// A unit that cannot walk never reaches the fortress and its battle never ends: a behaviour
// that is unknown, or not a text, walks as the grounded unit, with a warning naming the unit.
TEST_F(UnitTemplateTest, AnUnknownBehaviourWalksAsTheGroundedUnit) {
  // Each entry is pasted in as raw JSON: an unknown name, a number, a list and an empty text. The
  // list holds a valid name but is still not a text, so it is refused too.
  for (const char* behaviour : {R"("Flying")", "7", R"(["SmartEnemyGrounded"])", R"("")"}) {
    SCOPED_TRACE(behaviour);
    log.Clear();
    auto record = UnitTemplates::ParseRecord(
        std::string(R"({"name": "Stray", "art": "Goblin", "behaviour": )") + behaviour + "}",
        "unit record Stray");
    ASSERT_NE(record, nullptr);
    SceneNode& unit = Clone(UnitTemplates::MakeUnitTemplate(record), {4, 0, 0});
    EXPECT_NE(unit.GetScript<SmartEnemyGrounded>(), nullptr);
    EXPECT_TRUE(log.ContainsFragment("Stray")) << behaviour;
    EXPECT_TRUE(log.ContainsFragment("walks as SmartEnemyGrounded"));
    manager->StartGame();
    loop.Step(30);
    // The unit started at x = 4, so it must have moved more than 0.1 to the left; merely having
    // the script would not pass.
    EXPECT_LT(unit.Position().x, 3.9f) << "the unit walks towards the player's side";
    // The unit is destroyed and a step run, so the next round starts without it.
    unit.Destroy();
    loop.Step();
  }
}

TEST_F(UnitTemplateTest, EveryListedKindGetsItsRealUnitOnceFromTheRoster) {
  // Without these lower limits an empty index would leave the loop with nothing to check, and the
  // test would pass.
  ASSERT_GE(EnemyRoster::Kinds().size(), 8u);
  ASSERT_GE(EnemyRoster::Allies().size(), 3u);
  for (const std::string& kind : ListedKinds()) {
    SCOPED_TRACE(kind);
    const TemplateRef tmpl = EnemyRoster::Find(kind);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->Name(), kind);
    EXPECT_EQ(EnemyRoster::Find(kind), tmpl);
    SceneNode& unit = Clone(tmpl);
    EXPECT_NE(unit.GetScript<Enemy>(), nullptr);
    // The kind must be built from its own record and must not be a placeholder unit under the same
    // name.
    EXPECT_EQ(unit.GetScript<PlaceholderEnemy>(), nullptr);
    unit.Destroy();
  }
}

}  // namespace
}  // namespace rampart
