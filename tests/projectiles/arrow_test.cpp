// The arrow in flight: it faces along its path, finds what it hits by a line cast between frames
// (so it cannot skip a thin target), sticks with its tip on the hit point, deals exact integer
// damage, and is removed at once, after 3 s in the ground, or when its time to live runs out.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "content/projectile_templates.h"
#include "defence/arrow_projectile.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "projectile_fixture.h"

namespace rampart::testing {
namespace {

// A stand-in picture for the blood swap (valid, never drawn).
Sprite FakeBloodSprite() {
  Sprite s;
  s.texture = 12345;
  s.rect = {0, 0, 4, 2};
  return s;
}

class ArrowTest : public ProjectileTest {
 protected:
  ArrowTest() {
    effect =
        MakeTemplate("CountedEffect", [](SceneNode& root) { root.AddScript<ActivationCounter>(); });
  }

  /// Clones the game's arrow at `from` as the archer does and launches it.
  ArrowProjectile& Fire(Vec2 from, Vec2 velocity, float gravityScale, int damage) {
    SceneNode& node =
        scene().Clone(*ProjectileTemplates::Arrow(), {from.x, from.y, 0.0f}, Quat::Identity());
    auto* arrow = node.GetScript<ArrowProjectile>();
    arrow->DestroyEffect = effect;
    arrow->hitImageBlood = FakeBloodSprite();
    arrow->Init(velocity, gravityScale, damage);
    return *arrow;
  }

  /// Activations of the pooled destroy effect so far.
  int EffectsShown() {
    int n = 0;
    for (ActivationCounter* c : scene().FindScripts<ActivationCounter>(true))
      n += c->count - 1;  // the pool's clone was on once while it was built
    return n;
  }

  Vec2 HeadPosition(const ArrowProjectile& arrow) {
    return arrow.Node().FindChild("head")->Position().XY();
  }

  TemplateRef effect;
};

TEST_F(ArrowTest, HitOnADamageableEnemyDealsExactDamageSticksShowsBloodAndEndsNextFrame) {
  HitRecorder* enemy = nullptr;
  Load([&](Scene& s) { enemy = &AddTarget(s, "Enemy", {5.0f, 0.0f}, {0.6f, 2.0f}); }, {effect});
  loop.Step();
  ArrowProjectile& arrow = Fire({0.0f, 0.0f}, {15.0f, 0.0f}, 0.0f, 37);
  ASSERT_TRUE(StepUntil([&] { return arrow.IsHit(); }));

  ASSERT_EQ(enemy->hits.size(), 1u);
  const TakenHit& hit = enemy->hits[0];
  EXPECT_EQ(hit.damage, 37.0f);
  EXPECT_EQ(hit.force, Vec2{});
  EXPECT_EQ(hit.instigator, nullptr);  // the archer sets no owner
  EXPECT_EQ(hit.bodyPart, BODYPART::NONE);
  EXPECT_EQ(hit.effect, nullptr);
  EXPECT_NEAR(hit.hitPoint.x, arrow.Node().Position().x, 1e-4f);
  // The tip, not the middle, is on the enemy's face.
  EXPECT_NEAR(HeadPosition(arrow).x, 4.7f, 1e-3f);
  EXPECT_NEAR(HeadPosition(arrow).y, 0.0f, 1e-3f);
  EXPECT_EQ(arrow.Node().Parent(), &enemy->Node());
  EXPECT_EQ(arrow.arrowImage->sprite, FakeBloodSprite());
  EXPECT_EQ(audio().CountOneShots("arrowHitEnemy"), 1);
  EXPECT_EQ(audio().CountOneShots("arrowHitNothing"), 0);

  // Stuck: it moves with the enemy.
  const Vec3 before = arrow.Node().Position();
  enemy->Node().SetPosition({6.0f, 0.5f, 0.0f});
  EXPECT_NEAR(arrow.Node().Position().x, before.x + 1.0f, 1e-4f);
  EXPECT_NEAR(arrow.Node().Position().y, before.y + 0.5f, 1e-4f);

  loop.Step();
  EXPECT_FALSE(arrow.Node().ActiveSelf());
  EXPECT_EQ(EffectsShown(), 1);
  EXPECT_EQ(enemy->hits.size(), 1u);
}

// What the arrow sticks in without damaging it: the ground, or a node with only a body part.
struct StickCase {
  const char* name;
  int layer;
  bool bodyPart;
};
void PrintTo(const StickCase& c, std::ostream* os) {
  *os << c.name;
}

class ArrowStickTest : public ArrowTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(ArrowStickTest, StaysThreeSecondsWithoutDamageThenShowsItsEffectAndEnds) {
  const StickCase& c = GetParam();
  SceneNode* block = nullptr;
  BodyPartOnly* part = nullptr;
  Load(
      [&](Scene& s) {
        block = &AddBox(s, "Block", {3.0f, -1.0f}, {10.0f, 1.0f}, c.layer);
        if (c.bodyPart) part = block->AddScript<BodyPartOnly>();
      },
      {effect});
  loop.Step();
  ArrowProjectile& arrow = Fire({0.0f, 1.0f}, {5.0f, 0.0f}, 1.0f, 30);
  ASSERT_TRUE(StepUntil([&] { return arrow.IsHit(); }));
  EXPECT_NEAR(HeadPosition(arrow).y, -0.5f, 1e-3f);
  EXPECT_EQ(arrow.Node().Parent(), block);
  EXPECT_EQ(audio().CountOneShots("arrowHitNothing"), 1);
  if (part) {
    EXPECT_EQ(part->calls, 0);
  }

  const Vec3 stuckAt = arrow.Node().Position();
  loop.RunFor(2.9);
  EXPECT_TRUE(arrow.Node().ActiveSelf());
  EXPECT_EQ(EffectsShown(), 0);
  EXPECT_NEAR(arrow.Node().Position().x, stuckAt.x, 1e-4f);  // the body no longer flies
  EXPECT_NEAR(arrow.Node().Position().y, stuckAt.y, 1e-4f);
  loop.RunFor(0.2);
  EXPECT_FALSE(arrow.Node().ActiveSelf());
  EXPECT_EQ(EffectsShown(), 1);
}

INSTANTIATE_TEST_SUITE_P(Targets, ArrowStickTest,
                         ::testing::Values(StickCase{"Ground", kLayerGround, false},
                                           StickCase{"BodyPartOnly", kLayerEnemy, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArrowTest, ArrowThatHitsNothingStopsAtItsTimeToLiveShowsItsEffectOnceAndEnds) {
  Load({}, {effect});
  loop.Step();
  ArrowProjectile& arrow = Fire({0.0f, 0.0f}, {2.0f, 1.0f}, 0.0f, 30);
  ASSERT_TRUE(StepUntil([&] { return arrow.TimeToLiveLeft() <= 0.0f; }, 400));
  EXPECT_FALSE(arrow.IsHit());
  EXPECT_TRUE(arrow.Node().ActiveSelf());
  ASSERT_NE(arrow.Body(), nullptr);
  EXPECT_EQ(arrow.Body()->Velocity(), Vec2{});
  EXPECT_TRUE(arrow.Body()->IsKinematic());
  const Vec3 stoppedAt = arrow.Node().Position();
  EXPECT_NEAR(stoppedAt.x, 6.0f, 0.1f);  // three seconds at 2 units per second

  loop.Step();
  EXPECT_FALSE(arrow.Node().ActiveSelf());
  loop.Step(30);
  EXPECT_EQ(EffectsShown(), 1);
  EXPECT_EQ(audio().CountOneShots("arrowHitNothing"), 0);
}

TEST_F(ArrowTest, FastArrowStillHitsAThinEnemyItPassesBetweenTwoFrames) {
  HitRecorder* enemy = nullptr;
  Load([&](Scene& s) { enemy = &AddTarget(s, "Thin", {10.0f, 0.0f}, {0.05f, 1.0f}); });
  loop.Step();
  ArrowProjectile& arrow = Fire({0.3f, 0.0f}, {100.0f, 0.0f}, 0.0f, 30);
  // No frame ever ends with the arrow inside the thin enemy.
  ASSERT_TRUE(StepUntil([&] {
    const float x = arrow.Node().Position().x;
    EXPECT_FALSE(x > 9.975f && x < 10.025f && !arrow.IsHit());
    return arrow.IsHit() || x > 20.0f;
  }));
  ASSERT_TRUE(arrow.IsHit());
  ASSERT_EQ(enemy->hits.size(), 1u);
  EXPECT_NEAR(HeadPosition(arrow).x, 9.975f, 1e-3f);
}

TEST_F(ArrowTest, ArrowFacesAlongThePathItFlewSinceTheLastFrame) {
  Load({});
  loop.Step();
  ArrowProjectile& arrow = Fire({0.0f, 0.0f}, {0.0f, 10.0f}, 0.0f, 30);
  loop.Step(2);
  EXPECT_NEAR(arrow.Node().Right().x, 0.0f, 1e-4f);
  EXPECT_NEAR(arrow.Node().Right().y, 1.0f, 1e-4f);

  // Under gravity the nose comes over and down.
  ArrowProjectile& lob = Fire({0.0f, 0.0f}, {6.0f, 6.0f}, 1.0f, 30);
  loop.Step();
  for (int frame = 0; frame < 90; ++frame) {
    const Vec2 before = lob.Node().Position().XY();
    loop.Step();
    const Vec2 chord = lob.Node().Position().XY() - before;
    if (chord.SqrLength() < 1e-8f) continue;
    const Vec2 dir = chord.Normalized();
    EXPECT_NEAR(lob.Node().Right().x, dir.x, 1e-3f) << "frame " << frame;
    EXPECT_NEAR(lob.Node().Right().y, dir.y, 1e-3f) << "frame " << frame;
  }
  EXPECT_LT(lob.Node().Right().y, -0.5f);
}

TEST_F(ArrowTest, StruckArrowIsRemovedNextFrameWithoutASound) {
  Load({}, {effect});
  loop.Step();
  ArrowProjectile& arrow = Fire({0.0f, 0.0f}, {3.0f, 0.0f}, 0.0f, 30);
  loop.Step();
  static_cast<ICanTakeDamage&>(arrow).TakeDamage(1000.0f, {}, {}, nullptr);
  EXPECT_TRUE(arrow.Node().ActiveSelf());
  loop.Step();
  EXPECT_FALSE(arrow.Node().ActiveSelf());
  EXPECT_EQ(EffectsShown(), 1);
  EXPECT_EQ(audio().CountOneShots("arrowHitNothing"), 0);
  EXPECT_EQ(audio().CountOneShots("arrowHitEnemy"), 0);
}

}  // namespace
}  // namespace rampart::testing
