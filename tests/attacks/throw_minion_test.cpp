// The throw module and its grenade, and the minion summoner: fortress-only detection, the
// throw angle and push, the grenade's fuse, landing and blast, and a summon that has to wait
// for ground under its spot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "defence/the_fortrest.h"
#include "grounded/grounded_fixture.h"
#include "platform/core/time.h"
#include "units/grenade.h"

namespace rampart {
namespace {

// Length of one loop step in seconds, used as the unit of timing tolerance.
constexpr float kFrame = 1.0f / 60.0f;

class ThrowTest : public GroundedTest {
 protected:
  // One node serves as check point and throw position, so both the detection circle and the
  // grenade start at `at`.
  EnemyThrowAttack& MakeThrower(Vec2 at = {0.0f, 0.5f}) {
    SceneNode& node = scene().CreateNode("Thrower");
    node.SetLayer(kLayerEnemy);
    node.SetPosition({at.x, at.y, 0.0f});
    auto* thrower = node.AddScript<EnemyThrowAttack>();
    thrower->checkPoint = &node;
    thrower->throwPosition = &node;
    thrower->targetPlayer = LayerMask::FromLayer(kLayerPlayer);
    return *thrower;
  }
  // The box is 2 wide, so the near wall stands 1 unit closer than the centre. One level with one
  // sprite entry keeps index 0 valid in both lists.
  TheFortrest& MakeFortress(Vec2 centre) {
    SceneNode& node = scene().CreateNode("Fortress");
    node.SetLayer(kLayerPlayer);
    node.SetPosition({centre.x, centre.y, 0.0f});
    node.AddScript<BoxCollider2D>(Vec2{2.0f, 3.0f});
    auto* fortress = node.AddScript<TheFortrest>();
    fortress->fortrestLevels.resize(1);
    fortress->fortrestLevels[0].stateFortrestSprites.resize(1);
    return *fortress;
  }
  /// A body with no gravity and a small trigger (for its inertia), so its first velocity is
  /// the push alone.
  TemplateRef floatingBody = MakeTemplate("FloatingBody", [](SceneNode& root) {
    root.AddScript<Rigidbody2D>()->SetGravityScale(0.0f);
    root.AddScript<CircleCollider2D>(0.1f)->SetTrigger(true);
  });
};

TEST_F(ThrowTest, OnlyAFortressCountsUnlessTheUnitMayThrowAtAnything) {
  EnemyThrowAttack& thrower = MakeThrower();
  thrower.radiusDetectPlayer = 5.0f;
  EXPECT_FALSE(thrower.CheckPlayer());  // nothing at all
  MakeTarget({-2.0f, 0.5f});            // a unit of the target layers
  loop.Step();
  // The unit is 2 away, well inside the circle of 5, so it is passed over for not being a
  // fortress.
  EXPECT_FALSE(thrower.CheckPlayer());
  thrower.onlyAttackTheFortrest = false;
  EXPECT_TRUE(thrower.CheckPlayer());

  thrower.onlyAttackTheFortrest = true;
  // The wall is at −6.5 + 1 = −5.5, beyond the radius of 5; the next fortress has its wall at
  // −4.5. The plain unit is still in the circle, so the false result also shows that it does not
  // count.
  MakeFortress({-6.5f, 1.5f});  // its wall 5.5 away: outside the circle
  loop.Step();
  EXPECT_FALSE(thrower.CheckPlayer());
  MakeFortress({-5.5f, 1.5f});  // its wall 4.5 away
  loop.Step();
  EXPECT_TRUE(thrower.CheckPlayer());
}

TEST_F(ThrowTest, ActionRecordsTheThrowOnlyWithAGrenade) {
  EnemyThrowAttack& thrower = MakeThrower();
  // Moves the clock off 0; otherwise a recorded throw time could not be told from the initial 0.
  loop.Step(10);
  thrower.Action();
  EXPECT_EQ(thrower.LastShoot(), 0.0f);
  thrower._Grenade = floatingBody;
  thrower.Action();
  EXPECT_EQ(thrower.LastShoot(), Time::ElapsedTime());
}

// Angles are in degrees, counted anticlockwise from the right; the expected one applies to both
// the grenade's rotation and its flight.
struct AngleCase {
  const char* name;
  bool facingRight;
  float angleThrow;
  float expectedAngle;
};

class ThrowAngleTest : public ThrowTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(ThrowAngleTest, FacingLeftAlwaysThrowsAt135WithTheSpinFollowingTheSide) {
  const AngleCase& c = GetParam();
  EnemyThrowAttack& thrower = MakeThrower({1.0f, 2.0f});
  thrower._Grenade = floatingBody;
  thrower.angleThrow = c.angleThrow;
  SceneNode* grenade = thrower.Throw(c.facingRight);
  ASSERT_NE(grenade, nullptr);
  EXPECT_EQ(grenade->Position(), (Vec3{1.0f, 2.0f, 0.0f}));
  EXPECT_NEAR(grenade->EulerAngles().z, c.expectedAngle, 1e-3f);

  // The push shows in the velocity only after a physics step, so the test waits for the first
  // movement and measures there.
  ASSERT_TRUE(loop.RunUntil(
      [&] { return grenade->GetScript<Rigidbody2D>()->Velocity().SqrLength() > 0.0f; }, 1.0f));
  auto* body = grenade->GetScript<Rigidbody2D>();
  const Vec2 v = body->Velocity();
  const float angle = std::atan2(v.y, v.x) * kRad2Deg;
  // atan2 answers from −180 to 180, so negative angles are moved up by 360 before comparing.
  EXPECT_NEAR(angle < 0 ? angle + 360.0f : angle, c.expectedAngle, 0.01f);
  // One push of 290 … 320 over one physics step on a body of mass 1.
  const float push = v.Length() / Time::FixedDeltaTime();
  // A force F on mass 1 for one step gives a speed of F · step, so dividing by the step gives F
  // back: with a step of 0.02 s, 300 would give 6, and 6 / 0.02 is 300 again. Gravity would spoil
  // this, hence the floating body.
  EXPECT_GE(push, thrower.throwForceMin - 0.01f);
  EXPECT_LE(push, thrower.throwForceMax + 0.01f);
  // The cosine's sign tells the side: cos 60° = 0.5 expects a positive spin, cos 135° ≈ −0.71 does
  // not.
  EXPECT_EQ(body->AngularVelocity() > 0.0f, std::cos(c.expectedAngle * kDeg2Rad) > 0.0f);
}

// A mirrored throw would turn 60 into 120 and 30 into 150; both left-facing rows expect 135
// instead.
INSTANTIATE_TEST_SUITE_P(Table, ThrowAngleTest,
                         ::testing::Values(AngleCase{"rightUsesItsAngle", true, 60, 60},
                                           AngleCase{"leftIsNotTheMirror", false, 60, 135},
                                           AngleCase{"leftWhateverTheAngle", false, 30, 135}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The grenade ---------------------------------------------------------------------------------

class GrenadeTest : public GroundedTest {
 protected:
  // Without `falls` the grenade hangs where it was put, so distances to targets stay as written.
  // Tests that need another fuse overwrite fuseTime before they step the loop.
  Grenade& MakeGrenade(Vec2 at, bool falls) {
    SceneNode& node = scene().CreateNode("Grenade");
    node.SetPosition({at.x, at.y, 0.0f});
    auto* body = node.AddScript<Rigidbody2D>();
    if (!falls) body->SetGravityScale(0.0f);
    node.AddScript<CircleCollider2D>(0.12f)->SetTrigger(true);
    auto* grenade = node.AddScript<Grenade>();
    grenade->targetLayer = LayerMask::FromLayer(kLayerPlayer);
    grenade->groundLayer = LayerMask::FromLayer(kLayerGround);
    grenade->explosionFX = effectTemplate;
    grenade->soundExplosion = {Tone("boom")};
    grenade->fuseTime = 1.0f;
    grenade->radius = 1.5f;
    grenade->damage = 60.0f;
    return *grenade;
  }
};

TEST_F(GrenadeTest, TheBlastHurtsEachTargetInReachOnceAndNothingElse) {
  SceneNode& thrower = scene().CreateNode("Thrower");
  Grenade& grenade = MakeGrenade({0.0f, 3.0f}, false);
  grenade.owner = &thrower;
  DamageProbe& near = MakeTarget({1.0f, 3.0f});
  // Two colliders on one node, both in reach: hurt once.
  DamageProbe& twoBoxes = MakeTarget({-1.0f, 3.0f}, {0.3f, 0.3f});
  // The second box sits 0.4 above the first on the same node, so the blast meets this node through
  // two colliders.
  twoBoxes.Node().AddScript<BoxCollider2D>(Vec2{0.3f, 0.3f}, Vec2{0.0f, 0.4f});
  DamageProbe& far = MakeTarget({2.5f, 3.0f});
  DamageProbe& ownSide = MakeTarget({0.0f, 3.6f});
  // It is only 0.6 from the blast, so nothing but its layer can spare it.
  ownSide.Node().SetLayer(kLayerEnemy);
  // Copied before the blast, to compare with the place of the effect afterwards.
  const Vec3 at = grenade.Node().Position();

  grenade.Explode();
  ASSERT_EQ(near.taken.size(), 1u);
  EXPECT_EQ(near.taken[0].damage, 60.0f);
  EXPECT_EQ(near.taken[0].instigator, &thrower);
  EXPECT_GT(near.taken[0].force.x, 0.0f);  // pushed away from the blast
  EXPECT_EQ(twoBoxes.taken.size(), 1u);
  EXPECT_LT(twoBoxes.taken[0].force.x, 0.0f);
  EXPECT_TRUE(far.taken.empty());
  EXPECT_TRUE(ownSide.taken.empty());
  ASSERT_EQ(ActiveClones(effectTemplate).size(), 1u);
  EXPECT_EQ(ActiveClones(effectTemplate)[0]->Position(), at);
  EXPECT_EQ(audio().CountOneShots("boom"), 1);

  grenade.Explode();  // only once
  EXPECT_EQ(near.taken.size(), 1u);
  // The node is only marked for removal; no loop step has run since, so the reference can still be
  // read here.
  EXPECT_TRUE(grenade.Node().IsPendingDestroy());
}

// An exploded grenade removes itself at the end of its frame, so the tests watch it through a
// handle that reads null once it is gone.
bool GoneOrExploded(const ScriptRef<Grenade>& grenade) {
  // The null test has to come first, because the handle may already be empty when Exploded would
  // be asked.
  return !grenade || grenade->Exploded();
}

TEST_F(GrenadeTest, InTheAirItGoesOffWhenTheFuseIsOut) {
  ScriptRef<Grenade> grenade(&MakeGrenade({0.0f, 4.0f}, false));
  DamageProbe& target = MakeTarget({1.0f, 4.0f});
  // The fuse of 1 s is 60 frames: after 58 nothing may have happened, after 61 it must have gone
  // off.
  loop.Step(58);
  EXPECT_TRUE(target.taken.empty());
  loop.Step(3);
  EXPECT_EQ(target.taken.size(), 1u);
  EXPECT_TRUE(GoneOrExploded(grenade));
}

TEST_F(GrenadeTest, OnTheGroundItLiesStillAndTheFuseBurnsShort) {
  ScriptRef<Grenade> grenade(&MakeGrenade({0.0f, 1.0f}, true));
  // The long air fuse keeps out of the way, so a blast half a second after landing can only come
  // from groundFuse.
  grenade->fuseTime = 5.0f;
  grenade->groundFuse = 0.5f;
  ASSERT_TRUE(loop.RunUntil([&] { return grenade->Landed(); }, 2.0f));
  const float landedAt = Time::ElapsedTime();
  const Vec3 at = grenade->Node().Position();
  EXPECT_LT(at.y, 0.2f);
  loop.Step(10);
  // Exact equality: a grenade that still rolled or sank a little over these ten frames would fail.
  EXPECT_EQ(grenade->Node().Position(), at);
  ASSERT_TRUE(loop.RunUntil([&] { return GoneOrExploded(grenade); }, 2.0f));
  // Landing and blast are both noticed at whole frames, so each may be off by one.
  EXPECT_NEAR(Time::ElapsedTime() - landedAt, 0.5f, 2 * kFrame);
}

TEST_F(GrenadeTest, TouchingATargetSetsItOffAtOnce) {
  ScriptRef<Grenade> grenade(&MakeGrenade({0.0f, 3.0f}, false));
  // At 6 units a second the 1.5 units to the target take at most 0.25 s, so a blast before 0.5 s
  // cannot be the fuse of 10 s.
  grenade->fuseTime = 10.0f;
  DamageProbe& target = MakeTarget({1.5f, 3.0f});
  grenade->Node().GetScript<Rigidbody2D>()->SetVelocity({6.0f, 0.0f});
  ASSERT_TRUE(loop.RunUntil([&] { return GoneOrExploded(grenade); }, 1.0f));
  EXPECT_LT(Time::ElapsedTime(), 0.5f);
  EXPECT_EQ(target.taken.size(), 1u);
}

// --- The summoner ------------------------------------------------------------------------------

class MinionTest : public GroundedTest {
 protected:
  // One frame is run before returning, so tests see the summoner after its first update.
  EnemyCallMinion& MakeSummoner(Vec2 at) {
    SceneNode& node = scene().CreateNode("Summoner");
    node.SetPosition({at.x, at.y, 0.0f});
    auto* summoner = node.AddScript<EnemyCallMinion>();
    summoner->minion = minionTemplate;
    summoner->layerAsGround = LayerMask::FromLayer(kLayerGround);
    loop.Step();
    return *summoner;
  }
  // A bare node without scripts, so whether a minion lives has to be judged from the node itself.
  TemplateRef minionTemplate = MakeTemplate("Minion", [](SceneNode&) {});
};

TEST_F(MinionTest, AMinionAppearsOnTheGroundAheadAndTheNextWaitsItsPause) {
  EnemyCallMinion& summoner = MakeSummoner({0.0f, 0.0f});
  summoner.numberMinionMax = 2;
  EXPECT_GE(summoner.DelaySpawn(), summoner.delayCallMin);
  EXPECT_LE(summoner.DelaySpawn(), summoner.delayCallMax);
  EXPECT_FALSE(summoner.CanCallMinion());  // the first pause has not passed

  // CallMinion is called directly and works although CanCallMinion has just said no: the pause is
  // the caller's check.
  summoner.CallMinion(false);
  ASSERT_EQ(summoner.Minions().size(), 1u);
  const Vec3 at = summoner.Minions()[0].Get()->Position();
  // Facing left negates the distance, so the spot lies between −distanceMax and −distanceMin.
  EXPECT_LE(at.x, -summoner.distanceMin);
  EXPECT_GE(at.x, -summoner.distanceMax);
  EXPECT_NEAR(at.y, EnemyCallMinion::kMinionLift, 1e-5f);
  EXPECT_FALSE(summoner.IsSpawning());
  EXPECT_EQ(summoner.LastCallTime(), Time::ElapsedTime());

  summoner.CallMinion(true);
  EXPECT_GE(summoner.Minions()[1].Get()->Position().x, summoner.distanceMin);
  EXPECT_EQ(summoner.numberEnemyLive(), 2);
  // Seven seconds outlast the pause, which leaves the limit of two as the reason for the refusal.
  // The last check confirms it: with one minion inactive, a call is allowed without further
  // waiting.
  loop.Step(7 * 60);
  EXPECT_FALSE(summoner.CanCallMinion());  // two alive: the most it may have
  summoner.Minions()[0].Get()->SetActive(false);
  EXPECT_EQ(summoner.numberEnemyLive(), 1);
  EXPECT_TRUE(summoner.CanCallMinion());
}

TEST_F(MinionTest, OverAPitTheSummonIsTriedAgainATenthOfASecondLater) {
  // Beyond the end of the floor: no ground within 10 below the spot.
  EnemyCallMinion& summoner = MakeSummoner({150.0f, 0.0f});
  // Equal limits take the chance out of the distance: the spot is exactly 150 + 2 = 152.
  summoner.distanceMin = summoner.distanceMax = 2.0f;
  summoner.CallMinion(true);
  EXPECT_TRUE(summoner.Minions().empty());
  // The summon stays open while its retry is pending, and CanCallMinion refuses a second one
  // meanwhile.
  EXPECT_TRUE(summoner.IsSpawning());
  EXPECT_FALSE(summoner.CanCallMinion());
  EXPECT_TRUE(summoner.IsInvoking("CallMinion"));

  // Four frames are about 0.07 s, short of the retry at 0.1 s.
  loop.Step(4);
  EXPECT_TRUE(summoner.Minions().empty());
  // Ground appears under the spot; the retry, facing the same way, finds it.
  MakeWall({152.0f, -0.5f}, {2.0f, 1.0f}, kLayerGround);
  ASSERT_TRUE(loop.RunUntil([&] { return !summoner.Minions().empty(); }, 0.2f));
  EXPECT_FALSE(summoner.IsSpawning());
  EXPECT_NEAR(summoner.Minions()[0].Get()->Position().x, 152.0f, 1e-4f);
  // The new ground is 1 high around −0.5, so its top is at 0 and the minion stands 0.1 above it.
  EXPECT_NEAR(summoner.Minions()[0].Get()->Position().y, 0.1f, 1e-5f);
}

}  // namespace
}  // namespace rampart
