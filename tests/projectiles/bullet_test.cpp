// The bullet fired from the pool: its damage with and without a launch damage, the contact
// rules of the base dispatch (owner, same-owner shots, other layers, body parts), the way back
// to its owner, the two launch forms, its looks, and the spinner inside a template.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <memory>

#include "content/projectile_templates.h"
#include "defence/rotate_around.h"
#include "defence/simple_projectile.h"
#include "projectile_fixture.h"

namespace rampart::testing {
namespace {

class BulletTest : public ProjectileTest {
 protected:
  // The same template goes to the pool in LoadBattle and to GetNextObject in Fire, so a shot comes
  // from the clones that were preloaded for it.
  const TemplateRef& tmpl = ProjectileTemplates::EnemyBullet();

  /// Loads the scene with the bullet template pooled, builds `stage`, runs the first frame.
  void LoadBattle(std::function<void(Scene&)> stage = {}) {
    Load(std::move(stage), {tmpl});
    loop.Step();
  }

  /// Fires the next pooled bullet the way a ranged attack does (first launch form).
  SimpleProjectile& Fire(Vec2 at, SceneNode* owner, Vec2 direction, float newDamage = 0.0f,
                         bool explosion = false, bool goBack = false,
                         std::shared_ptr<const WeaponEffect> effect = nullptr) {
    // Position and launch data are set before SetActive(true), so code that runs on enable sees
    // this shot's values and not those left from an earlier use of the pooled node.
    SceneNode* node = SpawnSystemHelper::GetNextObject(*tmpl, false);
    // EXPECT and not ASSERT, because ASSERT expands to a bare return, which does not compile in a
    // function returning a reference.
    EXPECT_NE(node, nullptr);
    node->SetPosition({at.x, at.y, 0.0f});
    auto* shot = node->GetScript<SimpleProjectile>();
    shot->Initialize(owner, direction, {}, explosion, goBack, newDamage, std::move(effect));
    node->SetActive(true);
    return *shot;
  }

  // The owner gets no collider, so a bullet cannot touch it; it serves as an identity to compare
  // and as a point to fly back to.
  SceneNode& AddOwner(Scene& s, Vec2 at) {
    SceneNode& owner = s.CreateNode("Shooter");
    owner.SetPosition({at.x, at.y, 0.0f});
    return owner;
  }
};

// A newDamage of 0 means that no launch damage was given, so the bullet falls back on its own 30;
// with 27.3 the launch value replaces it.
struct DamageCase {
  const char* name;
  float newDamage;
  float expected;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// the type. Without it a failing case would be printed as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

class BulletDamageTest : public BulletTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(BulletDamageTest, DealsItsLaunchDamageOrItsOwnWithTheEffectAndEnds) {
  const DamageCase& c = GetParam();
  HitRecorder* fortress = nullptr;
  SceneNode* shooter = nullptr;
  // The stage runs inside LoadBattle, so the pointers captured by reference are filled by the time
  // it returns.
  LoadBattle([&](Scene& s) {
    fortress = &AddTarget(s, "Fortress", {-4.0f, 0.0f}, {1.0f, 3.0f}, kLayerPlayer);
    shooter = &AddOwner(s, {2.0f, 0.0f});
  });
  // The recorder keeps only a raw pointer to the effect. This local shared_ptr keeps the object
  // alive until the address is compared below.
  auto freeze = std::make_shared<WeaponEffect>();
  freeze->effectType = WEAPON_EFFECT::FREEZE;
  SimpleProjectile& shot =
      Fire({1.5f, 0.0f}, shooter, {-1.0f, 0.0f}, c.newDamage, false, false, freeze);
  // The bullet ends by being switched off, not destroyed, so `shot` can still be read after the
  // hit.
  ASSERT_TRUE(StepUntil([&] { return !shot.Node().ActiveSelf(); }));
  ASSERT_EQ(fortress->hits.size(), 1u);
  const TakenHit& hit = fortress->hits[0];
  EXPECT_EQ(hit.damage, c.expected);
  EXPECT_EQ(hit.instigator, shooter);
  EXPECT_EQ(hit.effect, freeze.get());
  EXPECT_EQ(hit.force, Vec2{});
  EXPECT_EQ(hit.bodyPart, BODYPART::NONE);
  // The fortress is 1 wide and centred on -4, so its near face is at -4 + 0.5 = -3.5. The
  // tolerance allows for the bullet's size and its travel within a step.
  EXPECT_NEAR(hit.hitPoint.x, -3.5f, 0.25f);  // where the bullet was when it touched
  EXPECT_EQ(audio().CountOneShots("bulletHit"), 1);
}

INSTANTIATE_TEST_SUITE_P(Damage, BulletDamageTest,
                         ::testing::Values(DamageCase{"OwnDamage", 0.0f, 30.0f},
                                           DamageCase{"LaunchDamage", 27.3f, 27.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another projectile in the bullet's way, on a layer the bullet reacts to.
struct ShotInTheWayCase {
  const char* name;
  bool bulletOwned;
  bool otherOwned;
  // Read only when otherOwned is true; otherwise the other shot has a null owner whatever this
  // says.
  bool sameOwner;
  bool removed;
};
void PrintTo(const ShotInTheWayCase& c, std::ostream* os) {
  *os << c.name;
}

class BulletMeetsShotTest : public BulletTest,
                            public ::testing::WithParamInterface<ShotInTheWayCase> {};

// The bullet starts at x = 2 and flies left into a shot resting at the origin. The wait ends
// either when it is switched off or when it passes x = -2, and the active flag then tells the two
// outcomes apart.
TEST_P(BulletMeetsShotTest, ShotsOfOneSideFlyOnAndOtherShootersShotsStopIt) {
  const ShotInTheWayCase& c = GetParam();
  SceneNode* ownerA = nullptr;
  SceneNode* ownerB = nullptr;
  SimpleProjectile* other = nullptr;
  LoadBattle([&](Scene& s) {
    ownerA = &AddOwner(s, {5.0f, 0.0f});
    ownerB = &AddOwner(s, {6.0f, 0.0f});
    SceneNode& node = AddBox(s, "OtherShot", {0.0f, 0.0f}, {0.3f, 0.3f}, kLayerPlayer);
    other = node.AddScript<SimpleProjectile>();
    // Zero speed and a long life keep the other shot in place and alive throughout the flight, so
    // the result depends on how the bullet treats it.
    other->Speed = 0.0f;
    other->timeToLive = 100.0f;
    other->LayerCollision = LayerMask::FromLayer(kLayerEnemy);
  });
  SceneNode* bulletOwner = c.bulletOwned ? ownerA : nullptr;
  SceneNode* otherOwner = c.otherOwned ? (c.sameOwner ? ownerA : ownerB) : nullptr;
  other->Initialize(otherOwner, {1.0f, 0.0f}, {});
  SimpleProjectile& shot = Fire({2.0f, 0.0f}, bulletOwner, {-1.0f, 0.0f});
  ASSERT_TRUE(
      StepUntil([&] { return !shot.Node().ActiveSelf() || shot.Node().Position().x < -2; }, 200));
  EXPECT_EQ(!shot.Node().ActiveSelf(), c.removed);
  EXPECT_EQ(audio().CountOneShots("bulletHit"), c.removed ? 1 : 0);
  EXPECT_TRUE(other->Node().ActiveSelf());
}

// Two null owners count as one side, so BothOwnerless flies on, while an owned bullet is stopped
// by an ownerless shot.
INSTANTIATE_TEST_SUITE_P(
    Owners, BulletMeetsShotTest,
    ::testing::Values(ShotInTheWayCase{"SameOwner", true, true, true, false},
                      ShotInTheWayCase{"BothOwnerless", false, false, false, false},
                      ShotInTheWayCase{"OtherOwner", true, true, false, true},
                      ShotInTheWayCase{"OwnedMeetsOwnerless", true, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each box tests a different exemption. The shooter is damageable and on a layer the bullet reacts
// to, so only ownership spares it; the ally is spared by its layer; the arm is on the right layer
// but has only the body-part contract. From x = 3 the bullet gets to about 3 - 6.4 = -3.4, beyond
// the arm's far edge at -1.25.
TEST_F(BulletTest, FliesThroughItsOwnerOtherLayersAndBodyPartsUntouched) {
  HitRecorder* shooter = nullptr;
  HitRecorder* enemy = nullptr;
  BodyPartOnly* part = nullptr;
  LoadBattle([&](Scene& s) {
    shooter = &AddTarget(s, "Shooter", {3.0f, 0.0f}, {0.5f, 1.0f}, kLayerPlayer);
    enemy = &AddTarget(s, "Ally of the shooter", {1.0f, 0.0f}, {0.5f, 1.0f}, kLayerEnemy);
    part = AddBox(s, "Arm", {-1.0f, 0.0f}, {0.5f, 1.0f}, kLayerPlayer).AddScript<BodyPartOnly>();
  });
  SimpleProjectile& shot = Fire({3.0f, 0.0f}, &shooter->Node(), {-1.0f, 0.0f});
  loop.RunFor(0.8);  // 6.4 units: through all three
  EXPECT_TRUE(shot.Node().ActiveSelf());
  EXPECT_LT(shot.Node().Position().x, -2.0f);
  EXPECT_TRUE(shooter->hits.empty());
  EXPECT_TRUE(enemy->hits.empty());
  EXPECT_EQ(part->calls, 0);
}

TEST_F(BulletTest, ReturningBulletEndsWithinReachOfItsOwner) {
  SceneNode* shooter = nullptr;
  LoadBattle([&](Scene& s) { shooter = &AddOwner(s, {0.0f, 1.0f}); });
  // Both the explosion and the go-back flag are set, since go-back alone does not allow a return.
  SimpleProjectile& shot = Fire({0.5f, 0.0f}, shooter, {1.0f, 0.0f}, 0.0f, true, true);
  ASSERT_TRUE(shot.CanGoBackOwner());
  shot.timeToLive = 0.3f;
  shot.Node().SetActive(false);  // re-arm the shorter life
  shot.Node().SetActive(true);

  // Measured before each step, so after the loop it holds the distance one frame before the bullet
  // was switched off. Together with `end` it shows that the bullet stopped on the first frame
  // within reach.
  float last = 1e9f;
  bool returned = false;
  for (int frame = 0; frame < 300 && shot.Node().ActiveSelf(); ++frame) {
    last = Vec2::Distance(shot.Node().Position().XY(), shooter->Position().XY());
    loop.Step();
    returned = returned || shot.IsReturning();
  }
  EXPECT_TRUE(returned);
  ASSERT_FALSE(shot.Node().ActiveSelf());
  EXPECT_GE(last, SimpleProjectile::kReturnDistance);  // still out of reach a frame earlier
  const float end = Vec2::Distance(shot.Node().Position().XY(), shooter->Position().XY());
  EXPECT_LT(end, SimpleProjectile::kReturnDistance);
  EXPECT_EQ(shot.Node().Position().z, 0.0f);

  // Taken from the pool again, it flies outward first.
  shot.Initialize(shooter, {1.0f, 0.0f}, {}, true, true);
  shot.Node().SetPosition({0.5f, 0.0f, 0.0f});
  shot.Node().SetActive(true);
  // The earlier flight left the bullet in its returning state, so a relaunch has to clear it. A
  // bullet still returning would head for the owner at x = 0 and its x would fall below 0.5
  // instead of rising.
  EXPECT_FALSE(shot.IsReturning());
  loop.Step(6);
  EXPECT_GT(shot.Node().Position().x, 0.6f);
}

// Go-back is requested without explosion, so the bullet flies straight until its three seconds are
// over and is then switched off where it is. Running 3.1 s leaves a margin past that moment.
TEST_F(BulletTest, OnlyAnExplosiveBulletComesBack) {
  SceneNode* shooter = nullptr;
  LoadBattle([&](Scene& s) { shooter = &AddOwner(s, {0.0f, 0.0f}); });
  SimpleProjectile& shot = Fire({0.5f, 0.0f}, shooter, {1.0f, 0.0f}, 0.0f, false, true);
  EXPECT_FALSE(shot.CanGoBackOwner());
  loop.RunFor(3.1);
  EXPECT_FALSE(shot.Node().ActiveSelf());
  EXPECT_FALSE(shot.IsReturning());
  EXPECT_NEAR(shot.Node().Position().x, 0.5f + 3.0f * ProjectileTemplates::kBulletSpeed, 0.3f);
}

TEST_F(BulletTest, LaunchFormsTurnTheNodeOrNotAndDrawTheDamage) {
  LoadBattle();
  SceneNode* node = SpawnSystemHelper::GetNextObject(*tmpl, false);
  ASSERT_NE(node, nullptr);
  auto* shot = node->GetScript<SimpleProjectile>();

  // The bool in fifth place selects the first launch form, which turns the node to its direction:
  // straight up is 90 degrees about z.
  shot->Initialize(nullptr, {0.0f, 1.0f}, {}, false, false, 12.0f);
  EXPECT_NEAR(node->EulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(shot->NewDamage(), 12.0f);

  node->SetRotation(Quat::Euler(0.0f, 0.0f, 180.0f));
  // The second form, selected by a float in fifth place, draws its damage from the range 9 to 11.
  // Repeating the launch checks many draws against both bounds, which are allowed values
  // themselves.
  for (int i = 0; i < 50; ++i) {
    shot->Initialize(nullptr, {-1.0f, 0.0f}, {}, true, 9.0f, 11.0f, 100.0f);
    ASSERT_GE(shot->NewDamage(), 9.0f);
    ASSERT_LE(shot->NewDamage(), 11.0f);
  }
  EXPECT_NEAR(node->EulerAngles().z, 180.0f, 1e-3f);  // the second form leaves it turned
  EXPECT_TRUE(shot->Explosion);
  EXPECT_FALSE(shot->CanGoBackOwner());
}

TEST_F(BulletTest, ExplosiveBulletShowsTheDartLookOnItsFirstFrame) {
  LoadBattle();
  SimpleProjectile& plain = Fire({0.0f, 0.0f}, nullptr, {1.0f, 0.0f});
  SimpleProjectile& dart = Fire({0.0f, 1.0f}, nullptr, {1.0f, 0.0f}, 0.0f, true);
  // The look is checked after a frame has run, as the choice between the two effect nodes is
  // promised for the first frame and not for the launch call.
  loop.Step();
  EXPECT_TRUE(plain.NormalFX->ActiveSelf());
  EXPECT_FALSE(plain.DartFX->ActiveSelf());
  EXPECT_FALSE(dart.NormalFX->ActiveSelf());
  EXPECT_TRUE(dart.DartFX->ActiveSelf());
}

TEST_F(BulletTest, StopMovingEventsHoldTheBulletInPlace) {
  LoadBattle();
  SimpleProjectile& shot = Fire({0.0f, 0.0f}, nullptr, {1.0f, 0.0f});
  loop.Step();
  shot.IOnStopMovingOn();
  const float x = shot.Node().Position().x;
  loop.Step(30);
  // Exact equality is intended: a held bullet must not move at all, not even by a rounding error.
  EXPECT_EQ(shot.Node().Position().x, x);
  shot.IOnStopMovingOff();
  loop.Step(3);
  EXPECT_GT(shot.Node().Position().x, x);
}

struct SpinCase {
  const char* name;
  RotateAround::Type type;
  float speed;
  // Signed turn about z in degrees, where positive is counter-clockwise. Clk at 0.5 gives -0.5,
  // and CClk at -2 gives +2, so a negative speed does not turn CClk into a clockwise spin.
  float perFrame;
};
void PrintTo(const SpinCase& c, std::ostream* os) {
  *os << c.name;
}

class SpinnerTest : public ProjectileTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinnerTest, TurnsBySpeedDegreesPerFrameInItsDirection) {
  const SpinCase& c = GetParam();
  RotateAround* spin = nullptr;
  Load([&](Scene& s) {
    spin = s.CreateNode("Blade").AddScript<RotateAround>();
    spin->rotateType = c.type;
    spin->speed = c.speed;
  });
  loop.Step();  // first frame
  const float start = spin->Node().LocalEulerAngles().z;
  loop.Step(5);
  // DeltaAngle takes the shortest signed way round, so a reading that wraps below zero still
  // compares correctly: five clockwise frames from 0 may read 357.5 and count as -2.5. The speed
  // is per frame, so no frame time enters the sum.
  EXPECT_NEAR(math::DeltaAngle(start, spin->Node().LocalEulerAngles().z), 5.0f * c.perFrame, 1e-2f);
  spin->IOnStopMovingOn();
  EXPECT_TRUE(log.Contains("IOnStopMovingOn"));
  const float held = spin->Node().LocalEulerAngles().z;
  loop.Step(5);
  EXPECT_NEAR(spin->Node().LocalEulerAngles().z, held, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Directions, SpinnerTest,
                         ::testing::Values(SpinCase{"ClockwiseByDefault", RotateAround::Type::Clk,
                                                    0.5f, -0.5f},
                                           SpinCase{"CounterClockwiseNegativeSpeed",
                                                    RotateAround::Type::CClk, -2.0f, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rampart::testing
