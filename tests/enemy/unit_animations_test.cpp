// The units' animator controllers played by a real Animator, and the status looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/animation_helper.h"
#include "content/effect_templates.h"
#include "content/unit_animations.h"
#include "content/unit_status_look.h"
#include "enemy/enemy_fixture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_registry.h"

namespace rampart {
namespace {

/// Records the attack operations the clips call.
class EventProbe : public Script {
 public:
  // Each handler copies the pointer `name`, which points at a string literal and so stays good
  // after the loop has ended. Calls are appended as they happen, so a test can check their order
  // as well as their number.
  EventProbe() {
    for (const char* name :
         {"AnimShoot", "AnimMeleeAttackStart", "AnimMeleeAttackEnd", "AnimThrow", "AnimCallMinion"})
      RegisterOperation(name, [this, name] { calls.push_back(name); });
  }
  std::vector<std::string> calls;
};

// `probe` and `controller` belong to the latest Play. A test that plays a second animator loses
// sight of the first one's calls, while the earlier node stays in the scene.
class UnitAnimationTest : public EnemyTest {
 protected:
  /// An animator playing `spec`'s controller on a node with a renderer and the probe.
  Animator& Play(const UnitAnimationSpec& spec) {
    SceneNode& node = scene().CreateNode("Animated");
    node.AddScript<SpriteRenderer>();
    probe = node.AddScript<EventProbe>();
    controller = MakeUnitController(spec);
    Animator* animator = node.AddScript<Animator>(controller);
    // One step runs before the animator is handed back, so a test sees the entry state, such as
    // Idle or Spawn, without stepping first.
    loop.Step();
    return *animator;
  }
  // Lengths that are not set here keep the spec's own defaults, and the timed waits in the tests
  // below count on those.
  static UnitAnimationSpec Spec(ATTACKTYPE type = ATTACKTYPE::MELEE, bool spawning = false) {
    UnitAnimationSpec spec;
    spec.name = "Test";
    spec.kind = "TestKind";
    spec.attackType = type;
    spec.startsSpawning = spawning;
    return spec;
  }

  EventProbe* probe = nullptr;
  std::shared_ptr<const AnimatorController> controller;
};

TEST_F(UnitAnimationTest, TheControllerIsPreparedWithoutFaults) {
  // Whatever the fixture logged while setting up must not count against the controller.
  log.Clear();
  controller = MakeUnitController(Spec());
  for (const LogEntry& e : log.Entries())
    EXPECT_NE(e.level, LogLevel::Warning) << e.message;
  ASSERT_NE(controller, nullptr);
  // 0 is a valid index, so a state counts as present when its index is not negative.
  for (const char* state :
       {"Idle", "Walk", "Attack", "CallMinion", "Hit", "Stun", "Spawn", "Victory", "Die", "Die2"})
    EXPECT_GE(controller->FindState(state), 0) << state;
}

TEST_F(UnitAnimationTest, ClipLengthsAreFoundByTheirExactName) {
  UnitAnimationSpec spec = Spec();
  // The Die clip takes its length from this member, so reading 0.75 back shows that the spec
  // reached the clip.
  spec.dieLength = 0.75f;
  Animator& anim = Play(spec);
  EXPECT_FLOAT_EQ(AnimationHelper::getAnimationLength(anim, "Die"), 0.75f);
  // A name that differs in case or by a trailing space finds no clip and gives 0, not the nearest
  // match.
  EXPECT_EQ(AnimationHelper::getAnimationLength(anim, "die"), 0.0f);
  EXPECT_EQ(AnimationHelper::getAnimationLength(anim, "DIE"), 0.0f);
  EXPECT_EQ(AnimationHelper::getAnimationLength(anim, "Die "), 0.0f);
}

TEST_F(UnitAnimationTest, WalkingHitsAndAttacksReturnToIdle) {
  Animator& anim = Play(Spec());
  EXPECT_EQ(anim.CurrentStateName(), "Idle");
  // The speed stays set until it is changed, unlike a trigger. It is still 2 when the hit ends,
  // which is why the animator then goes on to Walk.
  anim.SetFloat("speed", 2.0f);
  loop.Step();
  EXPECT_EQ(anim.CurrentStateName(), "Walk");
  anim.SetTrigger("hit");
  loop.Step();
  EXPECT_EQ(anim.CurrentStateName(), "Hit");
  loop.RunFor(0.35f);
  EXPECT_EQ(anim.CurrentStateName(), "Walk");  // via Idle, still moving
  // The speed goes back to 0 before the attack; otherwise the attack would end in Walk and the
  // Idle check below would fail.
  anim.SetFloat("speed", 0.0f);
  anim.SetTrigger("melee");
  loop.Step();
  EXPECT_EQ(anim.CurrentStateName(), "Attack");
  loop.RunFor(0.7f);
  EXPECT_EQ(anim.CurrentStateName(), "Idle");
  // The whole list is compared, so a repeated or swapped event fails, and so does a call from the
  // walk or hit clip.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"AnimMeleeAttackStart", "AnimMeleeAttackEnd"}));
}

// One row of the table. `name` becomes the end of the test's name, so it must be unique and made
// of letters, digits or underscores.
struct EventCase {
  const char* name;
  ATTACKTYPE type;
  const char* trigger;
  // An empty list means that the clip must call nothing.
  std::vector<std::string> calls;
};

class UnitAttackEventTest : public UnitAnimationTest,
                            public ::testing::WithParamInterface<EventCase> {};

TEST_P(UnitAttackEventTest, TheAttackClipCallsTheModuleOfItsType) {
  const EventCase& c = GetParam();
  Animator& anim = Play(Spec(c.type));
  anim.SetTrigger(c.trigger);
  loop.RunFor(1.0f);
  EXPECT_EQ(probe->calls, c.calls);
}

// The "none" row fires the same trigger as "range" but expects no call, so the attack type picks
// the event, not the trigger. The "summon" row is a MELEE unit whose callMinion trigger must call
// AnimCallMinion without the melee pair.
INSTANTIATE_TEST_SUITE_P(
    Table, UnitAttackEventTest,
    ::testing::Values(EventCase{"range", ATTACKTYPE::RANGE, "shoot", {"AnimShoot"}},
                      EventCase{"throw", ATTACKTYPE::THROW, "throw", {"AnimThrow"}},
                      EventCase{"none", ATTACKTYPE::NONE, "shoot", {}},
                      EventCase{"summon", ATTACKTYPE::MELEE, "callMinion", {"AnimCallMinion"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitAnimationTest, ASecondDeathPlaysOnceAndNeverRestarts) {
  Animator& anim = Play(Spec());
  // Death is taken from a moving unit. The speed stays above 0, so if Die2 ever let go to Idle,
  // the unit would be seen walking.
  anim.SetFloat("speed", 1.0f);
  loop.Step();
  // Both are set before the same step, so Die and Die2 are open at once and Die2 must win.
  anim.SetBool("isDead", true);
  anim.SetTrigger("die2");
  loop.Step(3);
  EXPECT_EQ(anim.CurrentStateName(), "Die2");
  loop.RunFor(2.0f);
  EXPECT_EQ(anim.CurrentStateName(), "Die2");
  // Triggers that move a living unit to Hit or Stun must leave a dead one where it is.
  anim.SetTrigger("hit");
  anim.SetTrigger("stun");
  loop.Step(2);
  EXPECT_EQ(anim.CurrentStateName(), "Die2");
}

TEST_F(UnitAnimationTest, DeathTakesOverFromEveryLivingState) {
  for (const char* trigger : {"hit", "stun", "melee"}) {
    Animator& anim = Play(Spec());
    anim.SetTrigger(trigger);
    loop.Step();
    anim.SetBool("isDead", true);
    // A single step is enough: death does not wait for the running hit, stun or attack clip to
    // end. The second after it shows that Die is not left again.
    loop.Step();
    EXPECT_EQ(anim.CurrentStateName(), "Die") << trigger;
    loop.RunFor(1.0f);
    EXPECT_EQ(anim.CurrentStateName(), "Die") << trigger;
  }
}

TEST_F(UnitAnimationTest, BurrowersStartUnderground) {
  Animator& anim = Play(Spec(ATTACKTYPE::MELEE, true));
  EXPECT_EQ(anim.CurrentStateName(), "Spawn");
  // No trigger is set: the spawn clip leads to Idle by itself once it has played out.
  loop.RunFor(1.1f);
  EXPECT_EQ(anim.CurrentStateName(), "Idle");
}

TEST(UnitFramesTest, FramesComeFromTheRegistryOrWaitForItByName) {
  // A local registry is passed in, so this test leaves the global one alone.
  SpriteRegistry registry;
  Sprite picture;
  picture.texture = 1;
  picture.rect = {0, 0, 10, 10};
  for (int i = 0; i < 3; ++i)
    registry.Register("Kind/walk/" + std::to_string(i), picture);
  registry.Register("Kind/idle", picture);

  // Six frames are asked for but three are registered, so three come back, spread over the clip:
  // 0.6 / 3 = 0.2 s apart, which puts the third at 0.4 s.
  const auto walk = UnitFrames("Kind", "walk", 0.6f, 6, registry);
  ASSERT_EQ(walk.size(), 3u);
  EXPECT_TRUE(walk[0].sprite.IsValid());
  EXPECT_FLOAT_EQ(walk[2].time, 0.4f);
  // A picture registered without a number makes a clip of one frame, though two were asked for.
  EXPECT_EQ(UnitFrames("Kind", "idle", 1.0f, 2, registry).size(), 1u);
  // With nothing registered, the requested five frames come back without a picture but with the
  // name to look up later. Numbers start at 0, so the fifth is death/4.
  const auto later = UnitFrames("Kind", "death", 0.5f, 5, registry);
  ASSERT_EQ(later.size(), 5u);
  EXPECT_FALSE(later[0].sprite.IsValid());
  EXPECT_EQ(later[4].spriteName, "Kind/death/4");
}

// --- Status looks ----------------------------------------------------------------------------

class UnitStatusLookTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    SceneNode& node = scene().CreateNode("Looker");
    SceneNode& body = scene().CreateNode("Sprite", &node);
    bodyRenderer = body.AddScript<SpriteRenderer>();
    // An alpha other than 1 shows whether a tint keeps the body's transparency and whether the
    // original colour comes back.
    bodyRenderer->color = {1.0f, 1.0f, 1.0f, 0.8f};
    SceneNode& status = scene().CreateNode("Status", &node);
    overlayRenderer = status.AddScript<SpriteRenderer>();
    UnitAnimationSpec spec;
    spec.name = spec.kind = "Looker";
    anim = node.AddScript<Animator>(MakeUnitController(spec));
    // The animator sits on the root while the renderer is on a child, so it is told which renderer
    // to use.
    anim->SetRenderer(bodyRenderer);
    unit = node.AddScript<Enemy>();
    unit->healthBarTemplate = EffectTemplates::Find(EffectTemplates::kHealthBar);
    look = node.AddScript<UnitStatusLook>();
    look->body = bodyRenderer;
    look->overlay = overlayRenderer;
    // Only the frozen look gets an overlay picture, which lets the poison test check a status
    // shown by tint alone.
    Sprite ice;
    ice.texture = 1;
    ice.rect = {0, 0, 8, 8};
    SpriteRegistry::Global().Register("Status/Frozen", ice);
    loop.Step();
  }
  // The global registry outlives the test, so the ice picture is removed before other tests run.
  void TearDown() override { SpriteRegistry::Global().Clear(); }

  SpriteRenderer* bodyRenderer = nullptr;
  SpriteRenderer* overlayRenderer = nullptr;
  Animator* anim = nullptr;
  Enemy* unit = nullptr;
  UnitStatusLook* look = nullptr;
};

TEST_F(UnitStatusLookTest, AFrozenUnitStandsStillInIceAndThawsBack) {
  unit->Freeze(1.0f, nullptr);
  loop.Step();
  EXPECT_EQ(look->Shown(), UnitStatusLook::Status::Frozen);
  EXPECT_EQ(anim->Speed(), 0.0f);
  EXPECT_TRUE(overlayRenderer->Node().ActiveSelf());
  EXPECT_LT(bodyRenderer->color.r, 1.0f);
  EXPECT_FLOAT_EQ(bodyRenderer->color.a, 0.8f);
  loop.RunFor(1.1f);
  EXPECT_EQ(look->Shown(), UnitStatusLook::Status::None);
  EXPECT_EQ(anim->Speed(), 1.0f);
  EXPECT_FALSE(overlayRenderer->Node().ActiveSelf());
  // The colour must match the original exactly, alpha included, and not merely come close to it
  // after the tint.
  EXPECT_EQ(bodyRenderer->color, (Color{1.0f, 1.0f, 1.0f, 0.8f}));
}

TEST_F(UnitStatusLookTest, PoisonLooksLastAsLongAsThePoisonFlag) {
  // Both statuses are set at once, and burning is shown first. Poison appears when the fire ends,
  // so it was hidden and not cancelled.
  unit->Poison(10.0f, 3.0f, nullptr);
  unit->Burning(0.0f, nullptr);
  loop.Step();
  EXPECT_EQ(look->Shown(), UnitStatusLook::Status::Burning);
  loop.RunFor(1.1f);  // the fire is out, the poison's flag still set
  EXPECT_EQ(look->Shown(), UnitStatusLook::Status::Poisoned);
  EXPECT_GT(bodyRenderer->color.g, bodyRenderer->color.r);
  // No overlay pictures are registered for poison: the tint alone shows it.
  EXPECT_FALSE(overlayRenderer->Node().ActiveSelf());
}

TEST_F(UnitStatusLookTest, TheDeadKeepOnlyTheirFire) {
  // The freeze lasts far longer than the test, so it is the death that clears the ice and not the
  // time running out.
  unit->Freeze(5.0f, nullptr);
  loop.Step();
  unit->TakeDamage(500.0f, {}, {}, nullptr);
  loop.Step();
  EXPECT_EQ(look->Shown(), UnitStatusLook::Status::None);
  // Freezing had set the speed to 0; if it stayed there, the death clip would stand on its first
  // frame.
  EXPECT_EQ(anim->Speed(), 1.0f);  // the death animation plays
}

}  // namespace
}  // namespace rampart
