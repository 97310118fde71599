// The combat unit base: integer damage, numbers and hit effects, status effects and their
// timing, death (coins, frozen and blow-up effects), spotting, start behaviours and facing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "battle/global_value.h"
#include "enemy/enemy_fixture.h"
#include "platform/core/time.h"
#include "units/give_coin_when_die.h"
#include "units/health_bar_enemy_new.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// --- Damage ---------------------------------------------------------------------------------

struct DamageCase {
  const char* name;
  // Raw damage as a weapon would pass it, before the conversion to a whole number.
  float damage;
  // Text of the floating number. It shows the converted damage, not the health lost, so the two
  // differ when the health saturates.
  const char* shown;
  // Health after the hit, from a starting value of 100. It may go below zero and, after negative
  // damage, above the starting value.
  int healthLeft;
  bool dies;
};

// Each table row runs as its own test in a freshly built battle scene, so no health or label
// carries over between rows.
class EnemyDamageTest : public EnemyTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(EnemyDamageTest, TruncatesTowardZeroAndSaturates) {
  const DamageCase& c = GetParam();
  ProbeEnemy& unit = MakeUnit();
  unit.TakeDamage(c.damage, {}, {2, 0}, nullptr);
  EXPECT_EQ(unit.currentHealth, c.healthLeft);
  EXPECT_EQ(unit.enemyState == ENEMYSTATE::DEATH, c.dies);
  // Damage that truncates to zero still puts up a label, so every row expects exactly one.
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, c.shown);
}

// Worked rows: 1.9 becomes 1 and leaves 99, while -0.9 becomes 0, not -1. Positive infinity
// becomes 2147483647, and 100 minus that still fits an int. Negative infinity becomes -2147483648,
// where 100 plus 2147483648 would overflow, so the health stops at 2147483647. Not-a-number counts
// as no damage.
INSTANTIATE_TEST_SUITE_P(
    Table, EnemyDamageTest,
    ::testing::Values(DamageCase{"belowOne", 0.9f, "0", 100, false},
                      DamageCase{"fraction", 1.9f, "1", 99, false},
                      DamageCase{"negativeFraction", -0.9f, "0", 100, false},
                      DamageCase{"exact", 100.0f, "100", 0, true},
                      // Positive infinity saturates to the largest loss: it kills.
                      DamageCase{"positiveInfinity", kInf, "2147483647", 100 - 2147483647, true},
                      // Negative infinity heals up to the top of the range, never wraps.
                      DamageCase{"negativeInfinity", -kInf, "-2147483648", 2147483647, false},
                      DamageCase{"notANumber", std::nanf(""), "0", 100, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyTest, DamageNumberIsRedAtTheBarOffsetAndEffectsScatterAroundTheirPoints) {
  ProbeEnemy& unit = MakeUnit({2, 0, 0});
  // Set after the first frame, so the offset must be read when the hit lands. The label is then
  // due at 2 + 0.5 = 2.5 across and 0 + 2 = 2 up.
  unit.healthBarOffset = {0.5f, 2.0f};
  unit.TakeDamage(30.0f, {1, 0}, {5, 1}, nullptr);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, "30");
  EXPECT_EQ(Texts()[0].color, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(Texts()[0].point.x, 2.5f);
  EXPECT_FLOAT_EQ(Texts()[0].point.y, 2.0f);

  ASSERT_EQ(Active(hitFX).size(), 1u);
  const Vec3 spark = Active(hitFX)[0];
  // The spark scatters by at most 0.2 on each axis around the hit point (5, 1). The extra 1e-5
  // only absorbs float rounding.
  EXPECT_LE(std::fabs(spark.x - 5.0f), 0.2f + 1e-5f);
  EXPECT_LE(std::fabs(spark.y - 1.0f), 0.2f + 1e-5f);
  ASSERT_EQ(Active(puddleFX).size(), 1u);
  const Vec3 puddle = Active(puddleFX)[0];
  // The puddle scatters around the unit's own position (2, 0), not around the hit point, and twice
  // as far across as up.
  EXPECT_LE(std::fabs(puddle.x - 2.0f), 0.5f + 1e-5f);
  EXPECT_LE(std::fabs(puddle.y), 0.25f + 1e-5f);
  // The unit keeps the last hit's point and force. The frozen death effect depends on that stored
  // point.
  EXPECT_EQ(unit.HitPos(), Vec2(5, 1));
  EXPECT_EQ(unit.KnockBackForce(), Vec2(1, 0));
}

TEST_F(EnemyTest, HealthBarShowsTheFractionAndGoesAtZero) {
  ProbeEnemy& unit = MakeUnit();
  HealthBarEnemyNew* bar = unit.HealthBar();
  ASSERT_NE(bar, nullptr);
  unit.TakeDamage(25.0f, {}, {}, nullptr);
  ASSERT_NE(bar->healthBar.Get(), nullptr);
  // 100 - 25 leaves 75 of 100, so the bar's fill is scaled to 0.75 across.
  EXPECT_FLOAT_EQ(bar->healthBar->LocalScale().x, 0.75f);
  // 75 - 80 gives -5. The bar must vanish below zero as well as at exactly zero.
  unit.TakeDamage(80.0f, {}, {}, nullptr);
  EXPECT_FALSE(bar->Node().ActiveSelf());
}

TEST_F(EnemyTest, AUnitWithoutABarTemplateTakesDamageWithoutABar) {
  // The unit is made without running its first frame, because that is when the bar is created.
  // Clearing the template later would come too late.
  ProbeEnemy& unit = MakeUnit({2, 0, 0}, false);
  unit.healthBarTemplate = nullptr;
  loop.Step();
  EXPECT_EQ(unit.HealthBar(), nullptr);
  unit.TakeDamage(25.0f, {}, {}, nullptr);
  EXPECT_EQ(unit.currentHealth, 75);
}

TEST_F(EnemyTest, DeadOrStoppedUnitsIgnoreDamage) {
  ProbeEnemy& unit = MakeUnit();
  unit.isStopping = true;
  unit.TakeDamage(50.0f, {}, {}, nullptr);
  EXPECT_EQ(unit.currentHealth, 100);
  unit.isStopping = false;
  unit.TakeDamage(500.0f, {}, {}, nullptr);
  // Removes the killing hit's number, so an empty list at the end proves that the dead unit put up
  // no new one.
  ClearTexts();
  unit.TakeDamage(50.0f, {}, {}, nullptr);
  unit.CheckDamagePerFrame(50.0f);
  // 100 - 500 = -400: health is not clamped at zero on death, and neither later call may lower it
  // further. Both damage paths, per hit and per frame, are tried.
  EXPECT_EQ(unit.currentHealth, -400);
  EXPECT_EQ(unit.deaths, 1);
  EXPECT_TRUE(Texts().empty());
}

// --- Hit reaction --------------------------------------------------------------------------

struct HitCase {
  const char* name;
  // When false, the hit passes a null effect pointer and the effect field of the row is ignored.
  bool hasEffect;
  WEAPON_EFFECT effect;
  // Whether the hit reaction runs. It covers the Hit call, the hit sound and the knock-back
  // together.
  bool reacts;
  // Effect the unit is left with straight after the hit, before another frame runs.
  ENEMYEFFECT after;
};

class EnemyHitTest : public EnemyTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(EnemyHitTest, OnlyPlainHitsPlayTheHitReaction) {
  const HitCase& c = GetParam();
  ProbeEnemy& unit = MakeUnit();
  // Without this behaviour a hit causes no knock-back, and the force check below would have
  // nothing to look at.
  unit.hitBehavior = HITBEHAVIOR::CANKNOCKBACK;
  WeaponEffect effect;
  effect.effectType = c.effect;
  // Drops the sounds recorded so far, so the count below belongs to this one hit.
  audio().ClearEvents();
  unit.TakeDamage(10.0f, {3, 1}, {}, nullptr, BODYPART::NONE, c.hasEffect ? &effect : nullptr);
  EXPECT_EQ(unit.hits, c.reacts ? 1 : 0);
  EXPECT_EQ(audio().CountOneShots("hit"), c.reacts ? 1 : 0);
  // An assertion that stops the test, because the next check indexes the first entry.
  ASSERT_EQ(unit.knockBacks.size(), c.reacts ? 1u : 0u);
  if (c.reacts) {
    EXPECT_EQ(unit.knockBacks[0], Vec2(3, 1));
  }
  EXPECT_EQ(unit.EnemyEffect(), c.after);
}

// A null effect and a NORMAL effect must act alike. Freeze and poison take the effect slot and
// suppress the reaction.
INSTANTIATE_TEST_SUITE_P(
    Table, EnemyHitTest,
    ::testing::Values(HitCase{"noEffect", false, WEAPON_EFFECT::NORMAL, true, ENEMYEFFECT::NONE},
                      HitCase{"normal", true, WEAPON_EFFECT::NORMAL, true, ENEMYEFFECT::NONE},
                      HitCase{"freeze", true, WEAPON_EFFECT::FREEZE, false, ENEMYEFFECT::FREEZE},
                      HitCase{"poison", true, WEAPON_EFFECT::POISON, false, ENEMYEFFECT::POISON}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyTest, WithoutKnockBackBehaviourAHitOnlySounds) {
  ProbeEnemy& unit = MakeUnit();
  audio().ClearEvents();
  unit.TakeDamage(10.0f, {3, 1}, {}, nullptr);
  // The sound does not depend on the knock-back behaviour, though the force passed in is not
  // applied.
  EXPECT_EQ(audio().CountOneShots("hit"), 1);
  EXPECT_TRUE(unit.knockBacks.empty());
}

// --- Status effects ------------------------------------------------------------------------

TEST_F(EnemyTest, FreezingAFrozenUnitDoesNotExtendTheFreeze) {
  ProbeEnemy& unit = MakeUnit();
  unit.Freeze(2.0f, nullptr);
  EXPECT_TRUE(unit.Anim()->GetBool("isFreezing"));
  loop.RunFor(1.0f);
  // One second into a two-second freeze. Had this call restarted the timer, the unit would stay
  // frozen until second 6; the checks at 1.9 and 2.1 seconds pin the end to the first call's time.
  unit.Freeze(5.0f, nullptr);
  loop.RunFor(0.9f);
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::FREEZE);
  loop.RunFor(0.2f);
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::NONE);
  EXPECT_FALSE(unit.Anim()->GetBool("isFreezing"));
}

TEST_F(EnemyTest, FreezeOnABurningUnitThatCannotFreezeStillPutsTheFireOut) {
  ProbeEnemy& unit = MakeUnit();
  unit.canBeFreeze = false;
  unit.Burning(1.0f, nullptr);
  ASSERT_EQ(unit.EnemyEffect(), ENEMYEFFECT::BURNING);
  // The fire is put out before the immunity is looked at, so the slot ends up empty rather than
  // frozen or still burning.
  unit.Freeze(3.0f, nullptr);
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::NONE);
  EXPECT_FALSE(unit.Anim()->GetBool("isFreezing"));
  const int health = unit.currentHealth;
  loop.Step(10);
  EXPECT_EQ(unit.currentHealth, health);  // no more burning damage
}

TEST_F(EnemyTest, BurningAndShockDamageEveryFrameForTheirTime) {
  ProbeEnemy& unit = MakeUnit();
  // Enough health to outlast every burning and shock frame, since death would cut the effects
  // short.
  unit.health = unit.currentHealth = 10000;
  unit.Burning(2.7f, nullptr);  // 2 per frame after truncation
  loop.Step(30);
  // Truncation happens on each frame, not on the sum: 30 frames of 2.7 cost 60, not 81.
  EXPECT_EQ(unit.currentHealth, 10000 - 2 * 30);
  loop.RunFor(1.0f);
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::NONE);

  const int before = unit.currentHealth;
  // Shortens the shock before it starts, so the 0.6 seconds run below are sure to outlast it.
  unit.timeShocking = 0.5f;
  unit.Shoking(3.0f, nullptr);
  loop.Step(10);
  EXPECT_EQ(unit.currentHealth, before - 30);
  loop.RunFor(0.6f);
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::NONE);
}

TEST_F(EnemyTest, ArrivalRulesOfTheEffects) {
  ProbeEnemy& unit = MakeUnit();
  // Zero damage lets an effect take the slot without touching the health. Each step below starts
  // from the effect the previous one left, so their order matters.
  unit.Burning(0.0f, nullptr);
  unit.Poison(80.0f, 5.0f, nullptr);  // ignored while burning
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::BURNING);
  // The refused poison must not leave its slow-down behind either.
  EXPECT_FLOAT_EQ(unit.multipleSpeed, 1.0f);
  unit.Shoking(0.0f, nullptr);  // puts the fire out and takes the slot
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::SHOKING);
  unit.Freeze(1.0f, nullptr);  // ends the shock
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::FREEZE);
  unit.Burning(0.0f, nullptr);  // thaws
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::BURNING);
  EXPECT_FALSE(unit.Anim()->GetBool("isFreezing"));
  unit.canBeShock = false;
  unit.Shoking(5.0f, nullptr);  // immune, but the fire is out
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::NONE);
}

TEST_F(EnemyTest, PoisonTicksOncePerSecondWithinTheResistedRangeAndSlows) {
  ProbeEnemy& unit = MakeUnit();
  unit.health = unit.currentHealth = 1000;
  WeaponEffect poison;
  poison.effectType = WEAPON_EFFECT::POISON;
  // The poison arrives through a hit of zero damage, so every later loss of health comes from the
  // ticks alone.
  unit.TakeDamage(0.0f, {}, {}, nullptr, BODYPART::NONE, &poison);
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::POISON);
  EXPECT_FLOAT_EQ(unit.multipleSpeed, 0.7f);
  EXPECT_TRUE(unit.Anim()->GetBool("isPoisoning"));
  // The zero-damage hit showed a "0". Clearing it leaves one label per tick to be counted at the
  // end.
  ClearTexts();

  int health = unit.currentHealth;
  // The samples fall at 0.95 and 1.05 seconds, then 1.95 and 2.05, up to 4.95 and 5.05, so each
  // tick is caught between two of them.
  for (int tick = 0; tick < 5; ++tick) {
    // Just before and just after each whole second.
    loop.RunFor(tick == 0 ? 0.95f : 0.9f);
    EXPECT_EQ(unit.currentHealth, health) << "tick " << tick << " came early";
    loop.RunFor(0.1f);
    const int lost = health - unit.currentHealth;
    // 64 to 72 is 80 to 90 percent of 80, the same share that a poison of 100 yields in the
    // burning test below.
    EXPECT_GE(lost, 64) << "tick " << tick;
    EXPECT_LE(lost, 72) << "tick " << tick;
    health = unit.currentHealth;
  }
  EXPECT_EQ(Texts().size(), 5u);
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::NONE);
  EXPECT_FLOAT_EQ(unit.multipleSpeed, 1.0f);
  EXPECT_FALSE(unit.Anim()->GetBool("isPoisoning"));
  // Runs on past the end to show that no sixth tick follows.
  loop.RunFor(2.0f);
  EXPECT_EQ(unit.currentHealth, health);
}

TEST_F(EnemyTest, HalfASecondOfPoisonTicksNeverAndEndsAtOnce) {
  ProbeEnemy& unit = MakeUnit();
  unit.Poison(80.0f, 0.5f, nullptr);
  // No frame has run since the call, so the poison must have ended, and its slow-down been undone,
  // inside the call itself.
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::NONE);
  EXPECT_FLOAT_EQ(unit.multipleSpeed, 1.0f);
  EXPECT_FALSE(unit.Anim()->GetBool("isPoisoning"));
  loop.RunFor(2.0f);
  EXPECT_EQ(unit.currentHealth, 100);
}

TEST_F(EnemyTest, BurningTakesAPoisonedUnitsSlotWhileThePoisonTicksOn) {
  ProbeEnemy& unit = MakeUnit();
  unit.health = unit.currentHealth = 1000;
  unit.Poison(100.0f, 3.0f, nullptr);
  // Fire with zero damage, so the loss measured below is the poison's alone.
  unit.Burning(0.0f, nullptr);
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::BURNING);
  loop.RunFor(3.1f);
  // Three ticks of 80 … 90 went on after the fire took the slot.
  EXPECT_GE(1000 - unit.currentHealth, 3 * 80);
  // Three ticks of 80 to 90 each cost 240 to 270 in total.
  EXPECT_LE(1000 - unit.currentHealth, 3 * 90);
  // The poison's ending found another effect in the slot: the slow-down stays.
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::NONE);
  // The slow-down and the animator flag are undone only when the poison still holds the slot as it
  // ends.
  EXPECT_FLOAT_EQ(unit.multipleSpeed, 0.7f);
  EXPECT_TRUE(unit.Anim()->GetBool("isPoisoning"));
}

TEST_F(EnemyTest, AKillingPoisonTickEndsThePoisonAndDiesOnce) {
  ProbeEnemy& unit = MakeUnit();
  // Less than the weakest tick of 80, so the first tick, at one second, kills.
  unit.currentHealth = 50;
  unit.Poison(100.0f, 5.0f, nullptr);
  loop.RunFor(1.05f);
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::DEATH);
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::NONE);
  EXPECT_FLOAT_EQ(unit.multipleSpeed, 1.0f);
  // Runs past the rest of the five seconds: a tick on the dead unit would show up as a second
  // death.
  loop.RunFor(5.0f);
  EXPECT_EQ(unit.deaths, 1);
}

// --- Death ---------------------------------------------------------------------------------

TEST_F(EnemyTest, DeathLeavesTheBattlePaysCoinsAndSounds) {
  GlobalValue::SavedCoins(100);
  ProbeEnemy& unit = MakeUnit();
  unit.Node().AddScript<GiveCoinWhenDie>();
  // The unit registers with the manager during its first frame, which MakeUnit has already run.
  EXPECT_EQ(manager->ListenerCount(unit), 1);
  audio().ClearEvents();
  ClearTexts();
  unit.TakeDamage(150.0f, {}, {}, nullptr);
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::DEATH);
  EXPECT_FALSE(unit.isPlaying);
  EXPECT_FALSE(unit.isPlayerDetected);
  EXPECT_EQ(manager->ListenerCount(unit), 0);
  // The balance started at 100, so the reward is 5 to 9 coins.
  EXPECT_GE(GlobalValue::SavedCoins(), 105);
  EXPECT_LE(GlobalValue::SavedCoins(), 109);
  EXPECT_EQ(audio().CountOneShots("die"), 1);
  EXPECT_EQ(audio().CountOneShots("blow"), 0);
  EXPECT_EQ(audio().CountOneShots("coin"), 1);
  EXPECT_EQ(Texts().size(), 2u);  // the damage and the reward
  EXPECT_TRUE(Active(explosionA).empty() && Active(explosionB).empty());
}

TEST_F(EnemyTest, AUnitThatDiesFrozenShowsTheFrozenEffectAtTheLastHitPoint) {
  ProbeEnemy& unit = MakeUnit({2, 0, 0});
  unit.Freeze(5.0f, nullptr);
  // The hit point lies well away from the unit at (2, 0), so an effect placed at the unit would
  // fail. The comparison is exact because this effect is not scattered.
  unit.TakeDamage(150.0f, {}, {4.5f, 1.25f}, nullptr);
  ASSERT_EQ(Active(frozenFX).size(), 1u);
  EXPECT_EQ(Active(frozenFX)[0], Vec3(4.5f, 1.25f, 0));
}

TEST_F(EnemyTest, ADieEffectIsClonedWhereTheUnitDies) {
  TemplateRef corpse = MakeTemplate("Corpse", [](SceneNode& root) {
    root.SetLocalEulerAngles({0, 0, 15});
  });
  ProbeEnemy& unit = MakeUnit({3, -1, 0});
  // This template is not among the pool's preloaded ones, yet its clone is still found by template
  // id.
  unit.dieFX = corpse;
  unit.TakeDamage(150.0f, {}, {}, nullptr);
  ASSERT_EQ(Active(corpse).size(), 1u);
  EXPECT_EQ(Active(corpse)[0], Vec3(3, -1, 0));
}

TEST_F(EnemyTest, BlowUpDeathsScatterTwoToFourPuddlesAndOneOrTwoExplosions) {
  constexpr int kTrials = 900;
  std::map<int, int> puddles;
  std::map<int, int> explosions;
  int blowSounds = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    // Only the first unit gets a first frame. The later ones die before theirs, which keeps 900
    // trials quick.
    ProbeEnemy& unit = MakeUnit({0, 0, 0}, trial == 0);
    unit.dieBehavior = DIEBEHAVIOR::BLOWUP;
    // The first frame normally fills the health, so units that skip it need it set by hand.
    unit.currentHealth = unit.health;
    // Pooled probes stay active until switched off, and leftovers from the last trial would be
    // counted again.
    ClearEffects();
    audio().ClearEvents();
    unit.TakeDamage(500.0f, {}, {}, nullptr);
    ASSERT_EQ(unit.EnemyEffect(), ENEMYEFFECT::EXPLOSION);
    // One puddle belongs to the killing hit itself.
    const int scattered = static_cast<int>(Active(puddleFX).size()) - 1;
    for (const Vec3& p : Active(puddleFX)) {
      ASSERT_LE(std::fabs(p.x), 1.0f + 1e-5f);
      ASSERT_LE(std::fabs(p.y), 0.5f + 1e-5f);
    }
    ++puddles[scattered];
    ++explosions[static_cast<int>(Active(explosionA).size() + Active(explosionB).size())];
    blowSounds += audio().CountOneShots("blow");
    EXPECT_EQ(audio().CountOneShots("die"), 0);
    unit.Node().Destroy();
  }
  // Checked before the shares are read, because indexing a map inserts missing keys and would
  // raise its size.
  EXPECT_EQ(puddles.size(), 3u);
  // The shares match a limit of 2 to 4 rolled anew before each puddle: the third appears with
  // chance 2/3 and the fourth with 1/3. That gives 1/3 for two, 2/3 x 2/3 = 4/9 for three and 2/3
  // x 1/3 = 2/9 for four.
  EXPECT_NEAR(puddles[2] / double(kTrials), 1.0 / 3.0, 0.06);
  EXPECT_NEAR(puddles[3] / double(kTrials), 4.0 / 9.0, 0.06);
  EXPECT_NEAR(puddles[4] / double(kTrials), 2.0 / 9.0, 0.06);
  EXPECT_EQ(explosions.size(), 2u);
  EXPECT_NEAR(explosions[1] / double(kTrials), 0.5, 0.06);
  EXPECT_EQ(blowSounds, kTrials);
}

TEST_F(EnemyTest, OnlyAKillingHitArmsTheBlowUp) {
  ProbeEnemy& unit = MakeUnit();
  unit.dieBehavior = DIEBEHAVIOR::BLOWUP;
  unit.currentHealth = 5;
  audio().ClearEvents();
  // Damage of 10 per frame against 5 health kills through the fire, not through a hit. The slot
  // stays BURNING, so the death is an ordinary one despite the blow-up behaviour.
  unit.Burning(10.0f, nullptr);
  loop.Step(2);
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::DEATH);
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::BURNING);
  EXPECT_TRUE(Active(explosionA).empty() && Active(explosionB).empty());
  EXPECT_EQ(audio().CountOneShots("die"), 1);
  EXPECT_EQ(audio().CountOneShots("blow"), 0);
  // The fire's end takes the body away.
  loop.RunFor(1.1f);
  EXPECT_FALSE(unit.Node().ActiveSelf());
}

TEST_F(EnemyTest, ADeathByShockClearsTheShock) {
  ProbeEnemy& unit = MakeUnit();
  unit.currentHealth = 1;
  unit.Shoking(5.0f, nullptr);
  loop.Step(2);
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::DEATH);
  // Unlike fire, which keeps its slot through death, shock gives it up.
  EXPECT_EQ(unit.EnemyEffect(), ENEMYEFFECT::NONE);
}

// --- Lifecycle -----------------------------------------------------------------------------

TEST_F(EnemyTest, FirstFrameTakesFullHealthSpeedAndWalks) {
  ProbeEnemy& unit = MakeUnit({0, 0, 0}, false);
  // Health and speed must be set before the first frame, which copies them into the current
  // values.
  unit.health = 250;
  unit.walkSpeed = 1.5f;
  EXPECT_TRUE(unit.isPlaying);
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::IDLE);
  loop.Step();
  EXPECT_EQ(unit.currentHealth, 250);
  EXPECT_FLOAT_EQ(unit.MoveSpeed(), 1.5f);
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::WALK);
  ASSERT_NE(unit.HealthBar(), nullptr);
  EXPECT_EQ(unit.HealthBar()->Target(), &unit.Node());
}

TEST_F(EnemyTest, UpgradedHealthComesFromTheStoredRecord) {
  SceneNode& recordNode = scene().CreateNode("Record");
  auto* record = recordNode.AddScript<UpgradedCharacterParameter>();
  record->ID = "test knight";
  record->defaultHealth = 300;
  record->UpgradeHealth(420);
  ProbeEnemy& unit = MakeUnit({0, 0, 0}, false);
  // The record must be attached before the first frame. Its upgraded 420 then replaces both its
  // own default of 300 and the unit's health.
  unit.upgradedCharacterID = record;
  loop.Step();
  EXPECT_EQ(unit.health, 420);
  EXPECT_EQ(unit.currentHealth, 420);
}

TEST_F(EnemyTest, BurrowUpHoldsTheUnitSpawningForTheDelay) {
  ProbeEnemy& unit = MakeUnit({0, 0, 0}, false);
  unit.startBehavior = STARTBEHAVIOR::BURROWUP;
  unit.spawnDelay = 0.5f;
  audio().ClearEvents();
  loop.Step();
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::SPAWNING);
  EXPECT_EQ(audio().CountOneShots("spawn"), 1);
  loop.RunFor(0.4f);
  // Checked 0.4 and then 0.6 seconds after the first frame, on either side of the 0.5 second
  // delay.
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::SPAWNING);
  loop.RunFor(0.2f);
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::WALK);
}

TEST_F(EnemyTest, ABurrowingUnitStoppedByGameOverStaysPut) {
  ProbeEnemy& unit = MakeUnit({0, 0, 0}, false);
  unit.startBehavior = STARTBEHAVIOR::BURROWUP;
  loop.Step();
  // Game over arrives while the unit is still spawning. The end of that wait must not set it
  // walking again.
  unit.IGameOver();
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::IDLE);
  EXPECT_FALSE(unit.isPlaying);
  loop.RunFor(1.5f);
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::IDLE);
}

TEST_F(EnemyTest, ParachutingUnitsKeepTheirState) {
  ProbeEnemy& unit = MakeUnit({0, 0, 0}, false);
  unit.startBehavior = STARTBEHAVIOR::PARACHUTE;
  loop.Step();
  // Other units walk after their first frame; this one is left in the state it was created with.
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::IDLE);
}

TEST_F(EnemyTest, SpottingIdlesForTheDelayThenWalksWithTheTargetKnown) {
  ProbeEnemy& unit = MakeUnit();
  // Spotting is held back while the stun lasts, and its delay begins only afterwards.
  unit.isStunning = true;
  unit.DetectPlayer(0.5f);
  loop.Step(5);
  EXPECT_FALSE(unit.isPlayerDetected);  // waits out the stun
  unit.isStunning = false;
  loop.Step(2);
  EXPECT_TRUE(unit.isPlayerDetected);
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::IDLE);
  loop.RunFor(0.6f);
  EXPECT_EQ(unit.enemyState, ENEMYSTATE::WALK);
}

TEST_F(EnemyTest, SpottingLeavesAttackingAndDeadUnitsInTheirState) {
  ProbeEnemy& attacker = MakeUnit();
  attacker.DetectPlayer(0.0f);
  // Set after the spotting call but before any frame runs, so the spotting finds the unit already
  // attacking.
  attacker.enemyState = ENEMYSTATE::ATTACK;
  loop.Step(2);
  EXPECT_TRUE(attacker.isPlayerDetected);
  EXPECT_EQ(attacker.enemyState, ENEMYSTATE::ATTACK);

  ProbeEnemy& doomed = MakeUnit();
  doomed.DetectPlayer(0.5f);
  loop.Step(2);
  // Death falls inside the half-second delay, whose end must not bring the unit back to walking.
  doomed.TakeDamage(500.0f, {}, {}, nullptr);
  loop.RunFor(1.0f);
  EXPECT_EQ(doomed.enemyState, ENEMYSTATE::DEATH);
}

TEST_F(EnemyTest, FacesRightOnlyAtExactlyHalfATurn) {
  ProbeEnemy& unit = MakeUnit();
  struct Case {
    float yaw;
    bool right;
  };
  // A yaw of -180 is the same turn as 180 and counts as right, while a tenth of a degree either
  // way counts as left.
  for (Case c : {Case{0.0f, false}, Case{180.0f, true}, Case{179.9f, false}, Case{180.1f, false},
                 Case{-180.0f, true}, Case{90.0f, false}}) {
    unit.Node().SetEulerAngles({0, c.yaw, 0});
    EXPECT_EQ(unit.isFacingRight(), c.right) << "yaw " << c.yaw;
  }
}

TEST_F(EnemyTest, TheBarFollowsTheUnitsMirroringWithNoDepth) {
  ProbeEnemy& unit = MakeUnit();
  ASSERT_NE(unit.HealthBar(), nullptr);
  SceneNode& bar = unit.HealthBar()->Node();
  unit.Node().SetLocalScale({-1, 1, 1});
  // The bar picks up the unit's scale during a frame, so each change needs a step before it shows.
  loop.Step();
  EXPECT_LT(bar.LocalScale().x, 0.0f);
  EXPECT_EQ(bar.LocalScale().z, 0.0f);
  unit.Node().SetLocalScale({1, 1, 1});
  loop.Step();
  EXPECT_GT(bar.LocalScale().x, 0.0f);
}

}  // namespace
}  // namespace rampart
