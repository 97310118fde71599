// The melee and range modules: the strike's target limit and its sounds, critical strikes,
// detection of the horizontally nearest target (behind the unit too), aimed and straight
// shots, and the timing of a volley.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "grounded/grounded_fixture.h"
#include "platform/core/scene.h"
#include "platform/physics/physics_world_2d.h"

namespace rampart {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// `seconds` is `expected`, or up to `frames` frames later (never earlier).
void ExpectWithinFramesAfter(float seconds, float expected, int frames) {
  EXPECT_GE(seconds, expected - 1e-4f);
  EXPECT_LE(seconds, expected + static_cast<float>(frames) * kFrame + 1e-4f);
}

class MeleeTest : public GroundedTest {
 protected:
  /// A striker standing at `at`, its circles centred there.
  EnemyMeleeAttack& MakeStriker(Vec2 at = {0.0f, 0.5f}) {
    SceneNode& node = scene().CreateNode("Striker");
    node.SetLayer(kLayerEnemy);
    node.SetPosition({at.x, at.y, 0.0f});
    auto* melee = node.AddScript<EnemyMeleeAttack>();
    melee->checkPoint = &node;
    melee->targetLayer = LayerMask::FromLayer(kLayerPlayer);
    melee->soundAttacks = {Tone("swing")};
    return *melee;
  }
  /// The colliders a strike from `melee` meets, in the engine's order.
  std::vector<SceneNode*> StrikeOrder(EnemyMeleeAttack& melee) {
    std::vector<RaycastHit2D> hits;
    scene().GetOrAddSystem<PhysicsWorld2D>().CircleCastAll(
        melee.Node().Position().XY(), EnemyMeleeAttack::kStrikeRadiusFactor * melee.radiusCheck, {},
        0.0f, melee.targetLayer, hits);
    std::vector<SceneNode*> order;
    for (const RaycastHit2D& hit : hits)
      order.push_back(hit.Node());
    return order;
  }
};

TEST_F(MeleeTest, TheTargetLimitStopsTheStrikeAndEveryColliderMetIsHeard) {
  EnemyMeleeAttack& melee = MakeStriker();
  melee.criticalPercent = 0;
  // Three walls and two damageable targets, all inside the strike circle (radius 1.2).
  for (float x : {-0.9f, 0.2f, 0.8f})
    MakeWall({x, 0.5f}, {0.2f, 0.2f});
  DamageProbe& a = MakeTarget({-0.4f, 0.5f}, {0.2f, 0.2f});
  DamageProbe& b = MakeTarget({0.5f, 0.9f}, {0.2f, 0.2f});
  // Outside the strike circle: never met.
  DamageProbe& far = MakeTarget({1.5f, 0.5f}, {0.2f, 0.2f});
  loop.Step();
  const std::vector<SceneNode*> order = StrikeOrder(melee);
  ASSERT_EQ(order.size(), 5u);

  for (int limit : {1, 2, 5}) {
    SCOPED_TRACE(limit);
    melee.maxTargetPerHit = limit;
    a.taken.clear();
    b.taken.clear();
    audio().ClearEvents();
    melee.Check4Hit();

    // Walk the engine's order the way a strike must: a sound per collider until the limit.
    int struck = 0, sounds = 0;
    std::vector<SceneNode*> damaged;
    for (SceneNode* node : order) {
      if (struck >= limit) break;
      ++sounds;
      if (node->GetScript<DamageProbe>()) {
        damaged.push_back(node);
        ++struck;
      }
    }
    EXPECT_EQ(audio().CountOneShots("swing"), sounds);
    const bool aHit = std::count(damaged.begin(), damaged.end(), &a.Node()) > 0;
    const bool bHit = std::count(damaged.begin(), damaged.end(), &b.Node()) > 0;
    EXPECT_EQ(a.taken.size(), aHit ? 1u : 0u);
    EXPECT_EQ(b.taken.size(), bHit ? 1u : 0u);
    EXPECT_TRUE(far.taken.empty());
  }
}

TEST_F(MeleeTest, AStrikeCarriesItsUnitTheContactPointAndTheWeaponEffect) {
  EnemyMeleeAttack& melee = MakeStriker();
  auto effect = std::make_shared<WeaponEffect>();
  effect->effectType = WEAPON_EFFECT::FREEZE;
  melee.SetWeaponEffect(effect);
  DamageProbe& target = MakeTarget({0.8f, 0.5f}, {0.4f, 1.0f});
  loop.Step();
  melee.Check4Hit();
  ASSERT_EQ(target.taken.size(), 1u);
  const DamageProbe::Taken& hit = target.taken[0];
  EXPECT_EQ(hit.instigator, &melee.Node());
  EXPECT_EQ(hit.effect, effect.get());
  EXPECT_EQ(hit.force, Vec2{});
  // The contact point lies on the target's box, on the striker's side.
  EXPECT_NEAR(hit.hitPoint.x, 0.6f, 1e-3f);
  EXPECT_NEAR(hit.hitPoint.y, 0.5f, 1e-3f);
}

struct CritCase {
  const char* name;
  int percent;
  float minDamage, maxDamage;
  bool showsCrit;
};

class CritTest : public MeleeTest, public ::testing::WithParamInterface<CritCase> {};

TEST_P(CritTest, CriticalsAtZeroAndHundredPercent) {
  const CritCase& c = GetParam();
  EnemyMeleeAttack& melee = MakeStriker();
  melee.criticalPercent = c.percent;  // dealDamage 20: 18 … 22, doubled 36 … 44
  DamageProbe& target = MakeTarget({0.5f, 0.5f});
  loop.Step();
  for (int i = 0; i < 60; ++i) {
    melee.Check4Hit();
    const std::vector<std::string> shown = Texts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "CRIT!") > 0, c.showsCrit);
    loop.Step(70);  // every text gone again
  }
  ASSERT_EQ(target.taken.size(), 60u);
  float low = 1e9f, high = -1e9f;
  for (const DamageProbe::Taken& t : target.taken) {
    // The spread is truncated to whole points before any doubling.
    EXPECT_EQ(t.damage, std::trunc(t.damage));
    low = std::min(low, t.damage);
    high = std::max(high, t.damage);
  }
  EXPECT_GE(low, c.minDamage);
  EXPECT_LE(high, c.maxDamage);
  EXPECT_LT(low, high);  // the spread is there
}

INSTANTIATE_TEST_SUITE_P(Table, CritTest,
                         ::testing::Values(CritCase{"never", 0, 18, 22, false},
                                           CritCase{"always", 100, 36, 44, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeleeTest, EndCheck4HitReleasesTheAttackOneSecondLater) {
  EnemyMeleeAttack& melee = MakeStriker();
  melee.isAttacking = true;
  melee.EndCheck4Hit();
  loop.Step(58);
  EXPECT_TRUE(melee.isAttacking);
  loop.Step(3);
  EXPECT_FALSE(melee.isAttacking);
}

// --- Range ---------------------------------------------------------------------------------------

class RangeTest : public GroundedTest {
 protected:
  /// A shooter unit at x = 0 facing left (unrotated), with its muzzle at (−0.4, 0.8).
  SmartEnemyGrounded& MakeShooter() {
    SmartEnemyGrounded& unit =
        MakeUnit({.feet = {0, 0}, .attack = ATTACKTYPE::RANGE, .runStart = false});
    SceneNode& muzzle = scene().CreateNode("muzzle", &unit.Node());
    muzzle.SetLocalPosition({-0.4f, 0.8f, 0.0f});
    auto* range = unit.Node().AddScript<EnemyRangeAttack>();
    range->checkPoint = unit.Node().FindChild("checkPoint");
    range->enemyLayer = LayerMask::FromLayer(kLayerPlayer);
    range->firePoint = &muzzle;
    range->bullet = bulletTemplate;
    range->soundShoot = Tone("shot");
    loop.Step();
    unit.isSocking = true;  // stands where it was put
    return unit;
  }
  std::vector<Projectile*> Bullets() {
    std::vector<Projectile*> out;
    for (SceneNode* node : ActiveClones(bulletTemplate))
      out.push_back(node->GetScript<Projectile>());
    return out;
  }
};

TEST_F(RangeTest, DetectionFindsTheHorizontallyNearestTargetBehindTooAndAimsAtIt) {
  SmartEnemyGrounded& unit = MakeShooter();
  EnemyRangeAttack& range = *unit.rangeAttack.Get();
  range.aimTarget = true;
  // Both behind the unit (it faces left); the higher one is nearer in x only.
  MakeTarget({2.5f, 0.5f}, {0.4f, 1.0f}, "Low");
  DamageProbe& high = MakeTarget({1.5f, 3.5f}, {0.4f, 1.0f}, "High");
  MakeWall({-1.0f, 0.5f});  // in front and nearer still, but not damageable
  loop.Step();

  ASSERT_TRUE(range.CheckPlayer(unit.isFacingRight()));
  EXPECT_EQ(range.Target(), high.Node().Position());
  EXPECT_EQ(range.Dir(), (Vec3{-1, 0, 0}));

  unit.AnimShoot();
  ASSERT_EQ(Bullets().size(), 1u);
  Projectile& shot = *Bullets()[0];
  const Vec3 muzzle = unit.Node().FindChild("muzzle")->Position();
  EXPECT_EQ(shot.Node().Position(), muzzle);
  const Vec2 aim = (high.Node().Position().XY() + range.aimTargetOffset - muzzle.XY()).Normalized();
  EXPECT_NEAR(shot.Direction().x, aim.x, 1e-5f);
  EXPECT_NEAR(shot.Direction().y, aim.y, 1e-5f);
  EXPECT_GT(shot.Direction().x, 0.0f);  // backwards, at the target
  EXPECT_EQ(shot.Owner(), &unit.Node());
}

TEST_F(RangeTest, WithoutAimingTheShotGoesStraightAheadTurnedToTheFacing) {
  SmartEnemyGrounded& unit = MakeShooter();
  EnemyRangeAttack& range = *unit.rangeAttack.Get();
  MakeTarget({2.0f, 0.5f});  // behind
  loop.Step();
  ASSERT_TRUE(range.CheckPlayer(unit.isFacingRight()));
  unit.AnimShoot();
  ASSERT_EQ(Bullets().size(), 1u);
  Projectile& shot = *Bullets()[0];
  EXPECT_EQ(shot.Direction(), (Vec2{-1.0f, 0.0f}));
  EXPECT_NEAR(shot.Node().EulerAngles().z, 180.0f, 1e-3f);
}

TEST_F(RangeTest, NoTargetOutsideTheCircleOrWithoutADamageableScript) {
  SmartEnemyGrounded& unit = MakeShooter();
  EnemyRangeAttack& range = *unit.rangeAttack.Get();
  MakeTarget({5.5f, 0.5f});  // 5.8 from the check point at x = −0.3
  MakeWall({1.0f, 0.5f});
  loop.Step();
  EXPECT_FALSE(range.CheckPlayer(false));
}

TEST_F(RangeTest, AVolleyOfThreeFiresAFifthOfASecondApartAndEndsTheAttackOneSecondAfter) {
  SmartEnemyGrounded& unit = MakeShooter();
  EnemyRangeAttack& range = *unit.rangeAttack.Get();
  range.multiShoot = 3;
  range.damage = 30.0f;
  auto effect = std::make_shared<WeaponEffect>();
  range.SetWeaponEffect(effect);
  MakeTarget({-2.0f, 0.5f});
  loop.Step();

  range.SetLastShoot(-10.0f);
  unit.isPlayerDetected = true;
  unit.CheckAttack();  // the decision marks the attack and sets "shoot"
  ASSERT_TRUE(range.isAttacking);
  ASSERT_TRUE(Anim(unit).IsTriggerSet("shoot"));
  audio().ClearEvents();
  unit.AnimShoot();  // the animation's event
  const float start = Time::ElapsedTime();

  EXPECT_EQ(Bullets().size(), 1u);
  // Each pause ends on the first frame at or after its time, so each may add part of a frame.
  ASSERT_TRUE(loop.RunUntil([&] { return Bullets().size() == 2; }, 1.0f));
  ExpectWithinFramesAfter(Time::ElapsedTime() - start, 0.2f, 1);
  ASSERT_TRUE(loop.RunUntil([&] { return Bullets().size() == 3; }, 1.0f));
  ExpectWithinFramesAfter(Time::ElapsedTime() - start, 0.4f, 2);
  EXPECT_EQ(audio().CountOneShots("shot"), 3);

  ASSERT_TRUE(loop.RunUntil([&] { return !range.isAttacking; }, 3.0f));
  // Three pauses of 0.2 s, then the release 1 s later.
  ExpectWithinFramesAfter(Time::ElapsedTime() - start, 1.6f, 4);
  EXPECT_EQ(Bullets().size(), 3u);
  for (Projectile* shot : Bullets()) {
    EXPECT_GE(shot->NewDamage(), 27.0f);
    EXPECT_LE(shot->NewDamage(), 33.0f);
    EXPECT_EQ(shot->Effect(), effect.get());
    EXPECT_EQ(shot->Owner(), &unit.Node());
  }
}

}  // namespace
}  // namespace rampart
