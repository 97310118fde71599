// The floating health bar's visibility cycle, and the self-removing effects: animated effects
// that switch off when their clip has played, particle effects that switch off when their
// particles have died, and the particle emitter itself.
#include <gtest/gtest.h>

#include <limits>

#include "battle/battle_fixture.h"
#include "content/effect_templates.h"
#include "platform/anim/animator.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "support/render_harness.h"
#include "units/anim_disable_auto.h"
#include "units/auto_disable_particle_system_helper.h"
#include "units/health_bar_enemy_new.h"

namespace rampart {
namespace {

constexpr int kFps = 60;

// Adding 0.5 rounds to the nearest frame. Without it a product such as 0.95 × 60 that falls just
// under 57 in binary would lose a frame.
int Frames(float seconds) {
  return static_cast<int>(seconds * kFps + 0.5f);
}

// The bar hides by alpha, not by switching its node off, so the tests read the colours of its two
// images. Background and fill have to change together.
class HealthBarTest : public BattleTest {
 protected:
  // A unit at (2, 0) and its bar cloned from the "HealthBar" template, tied at (0, 1.5).
  void LoadBar() {
    Load([this](Scene& s) {
      unit = &s.CreateNode("Unit");
      unit->SetPosition({2.0f, 0.0f, 0.0f});
      TemplateRef tmpl = EffectTemplates::Find(EffectTemplates::kHealthBar);
      ASSERT_NE(tmpl, nullptr);
      bar = s.Clone(*tmpl).GetScript<HealthBarEnemyNew>();
      ASSERT_NE(bar, nullptr);
      bar->Init(unit, {0.0f, 1.5f, 0.0f});
    });
    loop.Step();  // the bar's first frame
  }

  float BackAlpha() const { return bar->backgroundImage->color.a; }
  float FillAlpha() const { return bar->barImage->color.a; }
  // The width of the fill is the health fraction, from 0 to 1.
  float FillScale() const { return bar->healthBar->LocalScale().x; }
  // Exact comparison is intended: a fade that has only just begun must already count as not fully
  // shown.
  bool FullyShown() const { return BackAlpha() == 1.0f && FillAlpha() == 1.0f; }
  bool Hidden() const { return BackAlpha() == 0.0f && FillAlpha() == 0.0f; }

  SceneNode* unit = nullptr;
  HealthBarEnemyNew* bar = nullptr;
};

TEST_F(HealthBarTest, InvisibleUntilTheFirstChangeThenShownFadedAndHidden) {
  LoadBar();
  EXPECT_TRUE(Hidden());
  EXPECT_FLOAT_EQ(FillScale(), 1.0f);
  EXPECT_FLOAT_EQ(bar->showTime, 1.0f);
  EXPECT_FLOAT_EQ(bar->hideSpeed, 0.5f);

  bar->UpdateValue(0.6f);
  EXPECT_TRUE(FullyShown());
  EXPECT_FLOAT_EQ(FillScale(), 0.6f);
  EXPECT_FLOAT_EQ(bar->healthBar->LocalScale().z, 0.0f);

  // 57 frames, just short of the one second the bar stays up.
  loop.Step(Frames(0.95f));
  EXPECT_TRUE(FullyShown()) << "shown for showTime";
  // 18 more frames make 1.25 s, halfway through the fade that runs from 1.0 to 1.5 s.
  loop.Step(Frames(0.3f));
  EXPECT_GT(BackAlpha(), 0.0f) << "fading";
  EXPECT_LT(BackAlpha(), 1.0f);
  // 24 more frames make 1.65 s, past the end of the fade.
  loop.Step(Frames(0.4f));
  EXPECT_TRUE(Hidden()) << "faded out over hideSpeed";
  // The node stays on while invisible, unlike at zero health, where it is switched off.
  EXPECT_TRUE(bar->Node().ActiveSelf());
  EXPECT_FLOAT_EQ(FillScale(), 0.6f) << "the fraction stays while hidden";
}

TEST_F(HealthBarTest, ASecondHitRestartsTheCycle) {
  LoadBar();
  bar->UpdateValue(0.8f);
  loop.Step(Frames(0.5f));
  bar->UpdateValue(0.5f);
  // Had the second hit not restarted the timer, the fade would have begun 0.4 s ago.
  loop.Step(Frames(0.9f));  // 1.4 s after the first hit, 0.9 s after the second
  EXPECT_TRUE(FullyShown());
  // A hit in the middle of the fade brings it straight back to full.
  loop.Step(Frames(0.3f));
  // 72 frames after the second hit make 1.2 s, so the bar is 0.2 s into its fade. The check makes
  // sure the next hit really lands in the middle of it.
  ASSERT_LT(BackAlpha(), 1.0f);
  bar->UpdateValue(0.4f);
  EXPECT_TRUE(FullyShown());
  // A fade still running would lower the alpha within these frames.
  loop.Step(2);
  EXPECT_TRUE(FullyShown()) << "the old fade was stopped";
}

TEST_F(HealthBarTest, ZeroOrNegativeHealthSwitchesTheBarOffAtOnce) {
  const float cases[] = {0.0f, -0.25f};
  for (float value : cases) {
    // Each value needs a fresh bar, as the previous one has been switched off.
    LoadBar();
    bar->UpdateValue(value);
    EXPECT_FALSE(bar->Node().ActiveSelf()) << value;
    // The fraction is held at 0, so -0.25 does not give a mirrored fill.
    EXPECT_FLOAT_EQ(FillScale(), 0.0f) << value;
  }
}

TEST_F(HealthBarTest, FollowsItsUnitAtTheOffset) {
  LoadBar();
  unit->SetPosition({-3.0f, 0.5f, 0.0f});
  loop.Step();
  EXPECT_FLOAT_EQ(bar->Node().Position().x, -3.0f);
  // The unit's 0.5 plus the offset 1.5.
  EXPECT_FLOAT_EQ(bar->Node().Position().y, 2.0f);
  unit->Destroy();
  loop.Step(2);  // a bar whose unit is gone stays where it was
  // The bar's hold on its unit goes null when the unit is destroyed, which lets it stop following
  // without touching a freed node.
  EXPECT_EQ(bar->Target(), nullptr);
  EXPECT_FLOAT_EQ(bar->Node().Position().x, -3.0f);
}

TEST_F(HealthBarTest, AHitBeforeTheBarsFirstFrameStaysVisible) {
  Load([this](Scene& s) {
    unit = &s.CreateNode("Unit");
    bar =
        s.Clone(*EffectTemplates::Find(EffectTemplates::kHealthBar)).GetScript<HealthBarEnemyNew>();
    bar->Init(unit, {0.0f, 1.5f, 0.0f});
    // The hit comes while the scene is still being built, before the bar has had a frame. Its
    // initial hiding must not undo this.
    bar->UpdateValue(0.7f);
  });
  loop.Step();
  EXPECT_TRUE(FullyShown());
  EXPECT_FLOAT_EQ(FillScale(), 0.7f);
}

// An animated effect whose controller has one clip "Puff" of 0.5 s.
class AnimatedEffectTest : public BattleTest {
 protected:
  // Builds the controller in code, so the clip's length is known exactly. The name passed in need
  // not match a clip, which lets a test try the failing case.
  AnimDisableAuto* LoadEffect(const char* clipName) {
    AnimatorController controller;
    AnimationClip clip;
    clip.name = "Puff";
    clip.length = 0.5f;
    controller.clips.push_back(clip);
    controller.states.push_back({"Puff", "Puff"});
    auto shared = MakeAnimatorController(std::move(controller));
    AnimDisableAuto* effect = nullptr;
    Load([&](Scene& s) {
      SceneNode& node = s.CreateNode("Effect");
      // The width and height of 2 lie outside the range drawn on activation, so a scale left
      // untouched would be noticed. The depth of 3 must survive.
      node.SetLocalScale({2.0f, 2.0f, 3.0f});
      renderer = node.AddScript<SpriteRenderer>();
      node.AddScript<Animator>(shared);
      // Switched off while the script is added and filled in, so that its activation, which draws
      // the scale and picture and starts the timer, sees the finished fields.
      node.SetActive(false);
      effect = node.AddScript<AnimDisableAuto>();
      effect->clipName = clipName;
      effect->RandomSprite = {pictureA, pictureB};
      effect->SpriteRandom = renderer;
      node.SetActive(true);
    });
    return effect;
  }

  // The two differ in both texture and rectangle, so comparing sprites tells them apart.
  Sprite pictureA{1, {0, 0, 4, 4}};
  Sprite pictureB{2, {0, 0, 8, 8}};
  SpriteRenderer* renderer = nullptr;
};

TEST_F(AnimatedEffectTest, SwitchesOffWhenItsClipHasPlayedAndAgainWhenReused) {
  AnimDisableAuto* effect = LoadEffect("Puff");
  SceneNode& node = effect->Node();
  // 27 frames, or 0.45 s, are still inside the 0.5 s clip; the 6 frames that follow bring it to
  // 0.55 s.
  loop.Step(Frames(0.45f));
  EXPECT_TRUE(node.ActiveSelf());
  loop.Step(Frames(0.1f));
  EXPECT_FALSE(node.ActiveSelf());

  // Reactivation has to start a full new wait; a timer that kept its old reading would switch the
  // node off too early.
  node.SetActive(true);  // handed out again by the pool
  loop.Step(Frames(0.45f));
  EXPECT_TRUE(node.ActiveSelf()) << "the timer starts anew";
  loop.Step(Frames(0.1f));
  EXPECT_FALSE(node.ActiveSelf());
}

TEST_F(AnimatedEffectTest, AClipNameOfNoClipSwitchesOffOnTheNextFrame) {
  // With no clip of that name there is no length to wait for, so the effect must not stay on
  // forever.
  AnimDisableAuto* effect = LoadEffect("puff");  // names are case-sensitive
  loop.Step();
  EXPECT_FALSE(effect->Node().ActiveSelf());
}

TEST_F(AnimatedEffectTest, EachActivationDrawsAScaleInRangeAndAPicture) {
  AnimDisableAuto* effect = LoadEffect("Puff");
  SceneNode& node = effect->Node();
  bool sawA = false;
  bool sawB = false;
  // The draws happen on activation, so no frames are needed. If both pictures are equally likely,
  // 40 draws practically can't miss one.
  for (int i = 0; i < 40; ++i) {
    node.SetActive(false);
    node.SetActive(true);
    const Vec3 s = node.LocalScale();
    EXPECT_GE(s.x, 0.5f);
    EXPECT_LE(s.x, 1.0f);
    EXPECT_GE(s.y, 0.5f);
    EXPECT_LE(s.y, 1.0f);
    EXPECT_FLOAT_EQ(s.z, 3.0f) << "depth keeps the scale the node was made with";
    sawA |= renderer->sprite == pictureA;
    sawB |= renderer->sprite == pictureB;
  }
  EXPECT_TRUE(sawA);
  EXPECT_TRUE(sawB);
}

// The helper watches the particles of its own node and of child nodes, and looks at them only
// every half second of game time.
class ParticleEffectTest : public BattleTest {
 protected:
  // A particle effect node whose burst (in a child when asked) lives exactly `life` seconds.
  AutoDisableParticleSystemHelper* LoadBurst(float life, bool inChild, bool onlyDeactivate) {
    AutoDisableParticleSystemHelper* helper = nullptr;
    Load([&](Scene& s) {
      SceneNode& root = s.CreateNode("Effect");
      // Kept off until the lifetime and the helper's flag are set, because activation fires the
      // burst straight away.
      root.SetActive(false);
      SceneNode& emitterNode = inChild ? s.CreateNode("Sparks", &root) : root;
      system = emitterNode.AddScript<ParticleSystem>();
      // Equal bounds take the chance out of the lifetime, so the whole burst dies at one known
      // moment.
      system->lifetime = {life, life};
      helper = root.AddScript<AutoDisableParticleSystemHelper>();
      helper->OnlyDeactivate = onlyDeactivate;
      root.SetActive(true);
    });
    return helper;
  }

  ParticleSystem* system = nullptr;
};

TEST_F(ParticleEffectTest, SwitchesOffAtTheFirstHalfSecondCheckAfterTheLastParticleDied) {
  const struct {
    float life;
    bool inChild;
    // Checks fall at 0.5, 1.0 and 1.5 s. A life of 1.2 s is still running at 1.0, so the node goes
    // off at 1.5.
    float offAfter;  // the check at which no particle is left
  } cases[] = {{0.2f, false, 0.5f}, {1.2f, false, 1.5f}, {1.2f, true, 1.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "life " << c.life << (c.inChild ? " in a child" : ""));
    AutoDisableParticleSystemHelper* helper = LoadBurst(c.life, c.inChild, true);
    SceneNode& node = helper->Node();
    // The burst is out before any frame has run. Without particles the wait below would prove
    // nothing.
    ASSERT_GT(system->AliveCount(), 0);
    // Stops 0.05 s before the expected check; the next step ends 0.05 s after it.
    loop.Step(Frames(c.offAfter - 0.05f));
    EXPECT_TRUE(node.ActiveSelf());
    loop.Step(Frames(0.1f));
    EXPECT_FALSE(node.ActiveSelf());
    EXPECT_FALSE(node.IsPendingDestroy()) << "left in place for the pool";
  }
}

TEST_F(ParticleEffectTest, ReactivationReplaysTheBurstAndTheWatch) {
  AutoDisableParticleSystemHelper* helper = LoadBurst(0.2f, false, true);
  loop.Step(Frames(0.55f));
  ASSERT_FALSE(helper->Node().ActiveSelf());
  helper->Node().SetActive(true);
  // Read before any frame passes: activation itself fires a full new burst.
  EXPECT_EQ(system->AliveCount(), system->burstCount);
  loop.Step(Frames(0.45f));
  EXPECT_TRUE(helper->Node().ActiveSelf());
  loop.Step(Frames(0.1f));
  EXPECT_FALSE(helper->Node().ActiveSelf());
}

TEST_F(ParticleEffectTest, DestroysItselfWhenNotOnlyDeactivating) {
  AutoDisableParticleSystemHelper* helper = LoadBurst(0.2f, false, false);
  // Tracks the node without keeping it alive and turns false once it is gone. The helper pointer
  // must not be used after that.
  NodeRef node = &helper->Node();
  // 36 frames take the effect past its first check at 0.5 s.
  loop.Step(Frames(0.6f));
  EXPECT_FALSE(node) << "destroyed at the end of the frame";
}

TEST_F(ParticleEffectTest, ThePauseHoldsParticlesAndTheWatch) {
  AutoDisableParticleSystemHelper* helper = LoadBurst(0.2f, false, true);
  Time::SetTimeScale(0.0f);
  // Two real seconds would outlast both the 0.2 s life and four checks if either ran on unscaled
  // time.
  loop.Step(Frames(2.0f));
  EXPECT_TRUE(helper->Node().ActiveSelf());
  EXPECT_EQ(system->AliveCount(), system->burstCount);
  Time::SetTimeScale(1.0f);
  // After the pause the full half second is still to come, so the node goes off as in an unpaused
  // run.
  loop.Step(Frames(0.55f));
  EXPECT_FALSE(helper->Node().ActiveSelf());
}

TEST(ParticleSystemTest, BurstsFlyFallBlendAndNeverOutgrowThePool) {
  // This test has no battle fixture, so it sets up its own services before the loop is made.
  ScopedTestServices services;
  Loop loop;
  loop.Scenes().Register({"Test", 0, {[](Scene&) {}}});
  loop.Scenes().LoadSceneNow("Test");
  SceneNode& node = loop.Scenes().ActiveScene()->CreateNode("Emitter");
  node.SetActive(false);
  auto* ps = node.AddScript<ParticleSystem>();
  // The pool holds fewer particles than two bursts of 6, so the second Play below asks for 12 and
  // must stop at 10.
  ps->maxParticles = 10;
  ps->burstCount = 6;
  // Fixed life and speed with no spread make every particle fly alike, so particle 0 can be
  // checked against exact numbers.
  ps->lifetime = {1.0f, 1.0f};
  ps->speed = {2.0f, 2.0f};
  ps->direction = 0.0f;  // along +x
  ps->spread = 0.0f;
  ps->gravity = 10.0f;
  ps->startColor = {1.0f, 0.0f, 0.0f, 1.0f};
  ps->endColor = {0.0f, 0.0f, 1.0f, 0.0f};
  ps->startSize = 0.2f;
  ps->endSize = 0.0f;
  node.SetPosition({1.0f, 1.0f, 0.0f});
  node.SetActive(true);
  EXPECT_EQ(ps->Capacity(), 10);
  EXPECT_EQ(ps->AliveCount(), 6);
  ps->Play();
  EXPECT_EQ(ps->AliveCount(), 10) << "the extra particles are dropped";

  // Half of the one-second life. At speed 2 from x = 1 the particle reaches x = 2, red and alpha
  // are halfway from 1 to 0, and the size is halfway from 0.2 to 0.
  ps->Simulate(0.5f);
  ASSERT_EQ(ps->AliveCount(), 10);
  EXPECT_NEAR(ps->ParticlePosition(0).x, 2.0f, 1e-4f);
  EXPECT_LT(ps->ParticlePosition(0).y, 1.0f) << "gravity pulls down";
  EXPECT_NEAR(ps->ParticleColor(0).r, 0.5f, 1e-4f);
  EXPECT_NEAR(ps->ParticleColor(0).a, 0.5f, 1e-4f);
  EXPECT_NEAR(ps->ParticleSize(0), 0.1f, 1e-4f);
  // The total age of 1.1 s is past the life of 1 s, so all ten die.
  ps->Simulate(0.6f);
  EXPECT_EQ(ps->AliveCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  ps->Simulate(std::numeric_limits<float>::quiet_NaN());  // ignored
  ps->Play();
  // A full burst shows that the dead particles gave their places back and that the NaN step left
  // the emitter usable.
  EXPECT_EQ(ps->AliveCount(), 6);
}

TEST(ParticleSystemTest, TheRenderPassDrawsLiveParticlesAfterTheSprites) {
  testing::RenderHarness harness;
  Scene& scene = harness.GetScene();
  SceneNode& cam = scene.CreateNode("Camera");
  cam.AddScript<Camera>();
  SceneNode& sprite = scene.CreateNode("Sprite");
  sprite.AddScript<SpriteRenderer>()->sprite = Sprite{harness.MakeTexture(8, 8), {0, 0, 8, 8}};
  SceneNode& node = scene.CreateNode("Emitter");
  node.SetActive(false);
  auto* ps = node.AddScript<ParticleSystem>();
  ps->burstCount = 5;
  // Without speed the particles stay at the emitter's x, which the position check below relies on.
  ps->speed = {0.0f, 0.0f};
  ps->lifetime = {1.0f, 1.0f};
  node.SetActive(true);
  harness.Step();
  // Particle quads are recognised by the texture they use, and the test sprite by its own.
  const TextureId dot = SpriteRegistry::Global().Get("fx/particle_dot").texture;
  const TextureId picture = sprite.GetScript<SpriteRenderer>()->sprite.texture;
  int particles = 0;
  // -1 means not seen yet, as real order values start at 0.
  int lastSpriteAt = -1;
  int firstParticleAt = -1;
  for (const DrawCommand& cmd : harness.Frame().Commands()) {
    if (cmd.texture == picture) lastSpriteAt = cmd.order;
    if (cmd.type == DrawType::Quad && cmd.texture == dot) {
      ++particles;
      if (firstParticleAt < 0) firstParticleAt = cmd.order;
      // A particle of 0.15 units at the emitter, seen by a camera 10 units high on 720 pixels.
      EXPECT_NEAR(cmd.rect.height, 0.15f * 72.0f, 2.0f);
      // 720 pixels over 10 units are 72 per unit, so 0.15 units come to 10.8 pixels. Camera and
      // emitter share the same x, which puts the centre in the middle of the view at 640.
      EXPECT_NEAR(cmd.rect.x + cmd.rect.width * 0.5f, 640.0f, 2.0f);
    }
  }
  EXPECT_EQ(particles, 5);
  // Without this check a sprite that was never drawn would leave -1 here, and the comparison of
  // orders would pass for nothing.
  ASSERT_GE(lastSpriteAt, 0);
  EXPECT_GT(firstParticleAt, lastSpriteAt);

  node.SetActive(false);
  // The frame's commands are read again after a new step, as the switch shows only in the next
  // frame drawn.
  harness.Step();
  particles = 0;
  for (const DrawCommand& cmd : harness.Frame().Commands())
    particles += cmd.type == DrawType::Quad && cmd.texture == dot;
  EXPECT_EQ(particles, 0) << "a switched-off emitter draws nothing";
}

}  // namespace
}  // namespace rampart
