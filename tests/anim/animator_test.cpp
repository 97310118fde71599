// Animator: transitions, trigger consumption, animation events, frames, speed and pausing,
// driven through the real loop so Update runs in scaled time.
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

namespace rampart {
namespace {

/// Records the animation events that reach its node, with the state time they fired at.
class EventProbe : public Script {
 public:
  struct Hit {
    std::string name;
    double stateTime;
  };
  std::vector<Hit> hits;
  // Runs after the hit is recorded, so an event whose callback changes the state or switches the
  // node off still shows up in hits.
  std::function<void(const std::string&)> onEvent;

  void Awake() override {
    for (const char* name : {"A", "B", "C", "Start", "End", "Step", "Jump"}) {
      // The animator delivers an event by calling the operation of that name on its node, so an
      // event missing from this list never reaches the probe. The name is captured by value
      // because the loop variable is gone when the event fires; it points to a literal, which
      // lives on.
      RegisterOperation(name, [this, name] {
        hits.push_back({name, GetScript().StateTime()});
        if (onEvent) onEvent(name);
      });
    }
  }
  // Dereferences without a check, so the node must have an Animator before any event is recorded.
  Animator& GetScript() const { return *Node().GetScript<Animator>(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Hit& h : hits)
      out.push_back(h.name);
    return out;
  }
};

AnimationClip Clip(std::string name, float length, bool loop,
                   std::vector<AnimationEvent> events = {}) {
  AnimationClip c;
  c.name = std::move(name);
  c.length = length;
  c.loop = loop;
  c.events = std::move(events);
  return c;
}

// Leaves the compared value at its default, which for a bool is true: "isDead" with Equals needs
// no more, while a test for false or for a number must set the value afterwards.
AnimatorCondition Cond(std::string parameter, AnimatorConditionMode mode) {
  AnimatorCondition c;
  c.parameter = std::move(parameter);
  c.mode = mode;
  return c;
}

// An exit time is counted in clip lengths, so 1 is the end of the clip and 0.5 its middle. A from
// of "*" stands for any state.
AnimatorTransition Go(std::string from, std::string to, std::vector<AnimatorCondition> conditions,
                      bool hasExitTime = false, float exitTime = 1.0f) {
  AnimatorTransition t;
  t.from = std::move(from);
  t.to = std::move(to);
  t.conditions = std::move(conditions);
  t.hasExitTime = hasExitTime;
  t.exitTime = exitTime;
  return t;
}

/// A unit-like controller: idle/walk on "speed", hit on a trigger, death on a flag, an attack
/// picked by an int, a one-shot attack clip with three events, a looping walk with one.
std::shared_ptr<const AnimatorController> UnitController() {
  AnimatorController c;
  c.name = "unit";
  c.parameters = {{"hit", AnimatorParameterType::Trigger},
                  {"isDead", AnimatorParameterType::Bool},
                  {"speed", AnimatorParameterType::Float},
                  {"variant", AnimatorParameterType::Int}};
  // The events of Attack are listed out of order, C, A, B, Start, and the tests expect them in
  // time order.
  c.clips = {Clip("Idle", 1.0f, true), Clip("Walk", 0.5f, true, {{0.1f, "Step"}}),
             Clip("Hit", 0.3f, false), Clip("Die", 1.2f, false, {{1.2f, "End"}}),
             Clip("Attack", 0.6f, false, {{0.3f, "C"}, {0.1f, "A"}, {0.2f, "B"}, {0.0f, "Start"}})};
  c.states = {
      {"Idle", "Idle"}, {"Walk", "Walk"}, {"Hit", "Hit"}, {"Die", "Die"}, {"Attack", "Attack"}};
  c.defaultState = "Idle";
  AnimatorCondition dead = Cond("isDead", AnimatorConditionMode::Equals);
  AnimatorCondition fast = Cond("speed", AnimatorConditionMode::Greater);
  // Walk starts above 0.1 and ends below it. The speed defaults to 0, so a test that plays Walk
  // directly must raise it or the next update leads back to Idle.
  fast.floatValue = 0.1f;
  AnimatorCondition slow = Cond("speed", AnimatorConditionMode::Less);
  slow.floatValue = 0.1f;
  AnimatorCondition two = Cond("variant", AnimatorConditionMode::Equals);
  two.intValue = 2;
  // The order is part of the tests: of two transitions that are both possible, the one listed
  // first is taken, so Idle goes to Walk before Hit. Attack has no way to Hit, which keeps a
  // trigger waiting, and Die has no way out at all, so it holds its end.
  c.transitions = {Go("*", "Die", {dead}),
                   Go("Idle", "Walk", {fast}),
                   Go("Walk", "Idle", {slow}),
                   Go("Idle", "Hit", {Cond("hit", AnimatorConditionMode::Trigger)}),
                   Go("Walk", "Hit", {Cond("hit", AnimatorConditionMode::Trigger)}),
                   Go("Hit", "Idle", {}, true, 1.0f),
                   Go("Idle", "Attack", {two}),
                   Go("Attack", "Idle", {}, true, 1.0f)};
  return MakeAnimatorController(std::move(c));
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    loop.Scenes().Register({"Test", 0, {[](Scene&) {}}});
    loop.Scenes().LoadSceneNow("Test");
    scene = loop.Scenes().ActiveScene();
  }
  // The time scale is global and outlives the loop, so a test that pauses or speeds up would
  // otherwise change the tests after it.
  void TearDown() override { Time::SetTimeScale(1.0f); }

  /// A fresh node with an animator on `controller` and an event probe, past its first frame.
  Animator& Make(std::shared_ptr<const AnimatorController> controller = UnitController()) {
    // A second call leaves the earlier node in the scene, where it keeps running on each loop
    // step; node, anim and probe then point to the newest one only.
    node = &scene->CreateNode("unit");
    anim = node->AddScript<Animator>(std::move(controller));
    probe = node->AddScript<EventProbe>();
    loop.Step(1);
    // Drops whatever fired in that first frame, so that counts start from zero.
    probe->hits.clear();
    return *anim;
  }

  Loop loop;
  Scene* scene = nullptr;
  SceneNode* node = nullptr;
  Animator* anim = nullptr;
  EventProbe* probe = nullptr;
};

// ---- Transitions ----

TEST_F(AnimatorTest, EachConditionKindLeadsToItsState) {
  struct Case {
    const char* label;
    const char* startState;
    std::function<void(Animator&)> set;
    const char* expected;
  };
  // The case at exactly 0.1 stays in Idle because "greater" is strict. In the last case both Hit
  // and Die are possible from Idle, and Die wins because any-state transitions are looked at
  // first.
  const Case cases[] = {
      {"float greater", "Idle", [](Animator& a) { a.SetFloat("speed", 0.2f); }, "Walk"},
      {"float greater is strict", "Idle", [](Animator& a) { a.SetFloat("speed", 0.1f); }, "Idle"},
      {"float less", "Walk", [](Animator& a) { a.SetFloat("speed", 0.05f); }, "Idle"},
      {"bool equals true", "Walk", [](Animator& a) { a.SetBool("isDead", true); }, "Die"},
      {"int equals", "Idle", [](Animator& a) { a.SetInteger("variant", 2); }, "Attack"},
      {"int differs", "Idle", [](Animator& a) { a.SetInteger("variant", 3); }, "Idle"},
      {"trigger", "Idle", [](Animator& a) { a.SetTrigger("hit"); }, "Hit"},
      {"any state wins over the state's own", "Idle",
       [](Animator& a) {
         a.SetTrigger("hit");
         a.SetBool("isDead", true);
       },
       "Die"},
  };
  for (const Case& c : cases) {
    Animator& a = Make();
    a.Play(c.startState);
    // Must come before set: "float less" then lowers the speed to 0.05, while the "isDead" case
    // keeps 1 and can leave Walk only through the flag.
    if (std::string_view(c.startState) == "Walk") a.SetFloat("speed", 1.0f);
    c.set(a);
    loop.Step(1);
    EXPECT_EQ(a.CurrentStateName(), c.expected) << c.label;
  }
}

TEST_F(AnimatorTest, OneTransitionPerUpdateAndTheNewStateStartsAtZero) {
  Animator& a = Make();
  a.SetFloat("speed", 1.0f);
  a.SetTrigger("hit");  // Idle -> Walk is listed before Idle -> Hit
  loop.Step(1);
  EXPECT_EQ(a.CurrentStateName(), "Walk");
  // Exactly zero: the time of the frame that made the transition is not carried into the new
  // state.
  EXPECT_EQ(a.StateTime(), 0.0);
  loop.Step(1);
  EXPECT_EQ(a.CurrentStateName(), "Hit");  // the pending trigger is used from Walk
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnTarget) {
  Animator& a = Make();
  a.SetBool("isDead", true);
  loop.Step(1);
  ASSERT_EQ(a.CurrentStateName(), "Die");
  loop.Step(30);
  EXPECT_EQ(a.CurrentStateName(), "Die");
  // One step enters Die at time 0 and the next 30 bring it to 0.5 s. Had the true flag re-entered
  // Die on every update, the time would still be near 0.
  EXPECT_NEAR(a.StateTime(), 30.0 / 60.0, 1e-4) << "the flag stays true but Die keeps playing";
}

TEST_F(AnimatorTest, ExitTimeLeavesAOneShotClipAtItsEnd) {
  Animator& a = Make();
  a.Play("Hit");  // 0.3 s, back to Idle at exit time 1
  // Advance moves the animator without the loop: 0.29 of 0.3 s is 0.97 clip lengths, short of the
  // exit point, and the next 0.02 brings it to 1.03.
  a.Advance(0.29f);
  EXPECT_EQ(a.CurrentStateName(), "Hit");
  a.Advance(0.02f);
  EXPECT_EQ(a.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeBelowOneOnALoopIsMetOnEveryLoop) {
  AnimatorController c;
  c.parameters = {{"ready", AnimatorParameterType::Bool}};
  c.clips = {Clip("Loop", 1.0f, true), Clip("Other", 1.0f, true)};
  c.states = {{"Loop", "Loop"}, {"Other", "Other"}};
  AnimatorCondition ready = Cond("ready", AnimatorConditionMode::Equals);
  // On a one-second loop the exit points lie at 0.5, 1.5, 2.5 and so on. The transition needs
  // "ready" at the moment such a point is passed; being beyond one is not enough.
  c.transitions = {Go("Loop", "Other", {ready}, true, 0.5f)};
  Animator& a = Make(MakeAnimatorController(std::move(c)));

  a.Advance(0.6f);  // passes 0.5 while not ready
  a.SetBool("ready", true);
  a.Advance(0.3f);  // 0.9: ready, but between exit points
  EXPECT_EQ(a.CurrentStateName(), "Loop");
  a.Advance(0.5f);  // 1.4: the second loop's exit point 1.5 is still ahead
  EXPECT_EQ(a.CurrentStateName(), "Loop");
  a.Advance(0.2f);  // 1.6: passes 1.5
  EXPECT_EQ(a.CurrentStateName(), "Other");
}

// ---- Triggers ----

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
  Animator& a = Make();
  a.SetTrigger("hit");
  loop.Step(1);
  ASSERT_EQ(a.CurrentStateName(), "Hit");
  EXPECT_FALSE(a.IsTriggerSet("hit"));
  // Half a second covers the 0.3 s of Hit. Were the trigger still set, Idle would have gone
  // straight back and the animator would be in Hit again here.
  loop.Step(30);  // Hit ends, back to Idle, and stays there
  EXPECT_EQ(a.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, UnusedTriggerWaitsUntilAStateUsesItOrItIsReset) {
  Animator& a = Make();
  a.Play("Attack");  // no transition from Attack tests "hit"
  a.SetTrigger("hit");
  loop.Step(10);
  EXPECT_TRUE(a.IsTriggerSet("hit"));
  // Attack takes 36 frames, so after 50 in total the waiting trigger has led into Hit, whose 18
  // frames are not over yet. Many more steps would end in Idle and hide it.
  loop.Step(40);  // Attack ends -> Idle -> Hit with the waiting trigger
  EXPECT_EQ(a.CurrentStateName(), "Hit");

  Animator& b = Make();
  b.Play("Attack");
  b.SetTrigger("hit");
  b.ResetTrigger("hit");
  // The same 50 frames as above, but with the trigger withdrawn the animator stays in Idle.
  loop.Step(50);
  EXPECT_EQ(b.CurrentStateName(), "Idle");
}

// ---- Events ----

TEST_F(AnimatorTest, EventsFireOnceEachInTimeOrderWhateverTheStep) {
  // The last step passes the whole clip in one call, so all four events must fire before the
  // transition at its end is taken. Start, at time 0, must not be skipped just because the state
  // begins there. Idle has no events, so further advances add nothing.
  for (float step : {1.0f / 60.0f, 0.25f, 5.0f}) {
    Animator& a = Make();
    a.Play("Attack");  // events Start 0, A 0.1, B 0.2, C 0.3; the clip lasts 0.6
    for (float t = 0.0f; t < 1.0f; t += step)
      a.Advance(step);
    EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Start", "A", "B", "C"}))
        << "step " << step;
  }
}

TEST_F(AnimatorTest, EventAtTheEndOfAOneShotClipFiresOnceWhileItHolds) {
  Animator& a = Make();
  a.Play("Die");
  // 200 frames are 3.3 s, far past the end at 1.2, and Die has no transition out: the held end
  // must not fire the event again.
  loop.Step(200);
  EXPECT_EQ(probe->Names(), std::vector<std::string>{"End"});
  EXPECT_NEAR(probe->hits[0].stateTime, 1.2, 1e-6);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventOnEveryLoop) {
  Animator& a = Make();
  a.SetFloat("speed", 1.0f);
  loop.Step(1);
  ASSERT_EQ(a.CurrentStateName(), "Walk");  // 0.5 s loop, "Step" at 0.1
  // The next event would be at 2.1 s, just out of reach.
  loop.Step(123);                           // 2.05 s: 0.1, 0.6, 1.1, 1.6
  ASSERT_EQ(probe->hits.size(), 4u);
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(probe->hits[i].stateTime, 0.1 + 0.5 * i, 1.0 / 60);
}

TEST_F(AnimatorTest, OneLargeStepOverSeveralLoopsFiresOncePerLoop) {
  Animator& a = Make();
  a.Play("Walk");
  a.SetFloat("speed", 1.0f);
  a.Advance(1.3f);  // passes 0.1, 0.6, 1.1
  EXPECT_EQ(probe->hits.size(), 3u);
  a.Advance(0.2f);  // 1.5: nothing new
  EXPECT_EQ(probe->hits.size(), 3u);
  a.Advance(0.15f);  // 1.65: passes 1.6
  EXPECT_EQ(probe->hits.size(), 4u);
}

TEST_F(AnimatorTest, LongFrameInTheLoopFiresEveryPassedEvent) {
  Animator& a = Make();
  a.Play("Walk");
  a.SetFloat("speed", 1.0f);
  loop.SetHeadlessFrameTime(0.25);
  // Each frame of 0.25 s becomes one second at this scale, which is two full loops of Walk, so one
  // update has to fire two events.
  Time::SetTimeScale(4.0f);  // one scaled second per frame
  loop.Step(2);              // 2 s: 0.1, 0.6, 1.1, 1.6
  EXPECT_EQ(probe->hits.size(), 4u);
}

TEST_F(AnimatorTest, EventThatChangesTheStateStopsTheOldClipsLaterEvents) {
  Animator& a = Make();
  a.Play("Attack");
  // Plays another state from inside the event, while B and C still lie ahead in the same advance.
  probe->onEvent = [&](const std::string& name) {
    if (name == "A") a.Play("Hit");
  };
  a.Advance(1.0f);
  EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Start", "A"}));
  EXPECT_EQ(a.CurrentStateName(), "Hit");
  // The 0.9 s left of the advance is dropped. Applied to Hit, which lasts 0.3 s, it would already
  // have led back to Idle.
  EXPECT_EQ(a.StateTime(), 0.0);
}

TEST_F(AnimatorTest, EventThatSwitchesTheNodeOffStopsTheRest) {
  Animator& a = Make();
  a.Play("Attack");
  probe->onEvent = [&](const std::string& name) {
    if (name == "A") node->SetActive(false);
  };
  // One second would cover B and C too if the node were still on.
  loop.Step(60);
  EXPECT_EQ(probe->Names(), (std::vector<std::string>{"Start", "A"}));
}

TEST_F(AnimatorTest, EventWithoutReceiverIsReportedOnce) {
  AnimatorController c;
  // The loop passes its event about ten times in the 60 steps below, yet one report is expected.
  c.clips = {Clip("Loop", 0.1f, true, {{0.05f, "Nobody"}})};
  c.states = {{"Loop", "Loop"}};
  Make(MakeAnimatorController(std::move(c)));
  LogCapture log;
  loop.Step(60);
  // Counts only the entries that name the event, so other messages do not disturb the result.
  EXPECT_EQ(std::count_if(
                log.Entries().begin(), log.Entries().end(),
                [](const LogEntry& e) { return e.message.find("'Nobody'") != std::string::npos; }),
            1);
}

// ---- Speed and pause ----

TEST_F(AnimatorTest, SpeedMultipliesAndTimeScaleZeroFreezesEverything) {
  Animator& a = Make();
  a.Play("Walk");
  a.SetFloat("speed", 1.0f);
  a.SetSpeed(2.0f);
  loop.Step(30);
  // 30 frames at double speed: 0.5 s of game time gives 1 s of state time.
  EXPECT_NEAR(a.StateTime(), 1.0, 1e-4);

  Time::SetTimeScale(0.0f);
  size_t events = probe->hits.size();
  // Parameters can still be set during a pause. The trigger is kept and used in the first frame
  // after it, as the end of the test shows.
  a.SetTrigger("hit");
  loop.Step(120);
  EXPECT_EQ(a.CurrentStateName(), "Walk") << "no transition while paused";
  EXPECT_NEAR(a.StateTime(), 1.0, 1e-4);
  EXPECT_EQ(probe->hits.size(), events);
  EXPECT_TRUE(a.IsTriggerSet("hit"));

  Time::SetTimeScale(1.0f);
  loop.Step(1);
  EXPECT_EQ(a.CurrentStateName(), "Hit");
}

TEST_F(AnimatorTest, ZeroSpeedHoldsAndBadSpeedsAreRefused) {
  Animator& a = Make();
  a.Play("Walk");
  a.SetSpeed(0.0f);
  loop.Step(30);
  EXPECT_EQ(a.StateTime(), 0.0);
  LogCapture log;
  a.SetSpeed(-1.0f);
  // NaN compares false with everything, so a mere test for below zero would let it through. Both
  // values are refused with one entry each, and the earlier speed of 0 stays.
  a.SetSpeed(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(a.Speed(), 0.0f);
  EXPECT_EQ(log.Entries().size(), 2u);
}

// ---- Unknown and mismatched parameters ----

TEST_F(AnimatorTest, UnknownOrMismatchedParametersWarnOnceAndChangeNothing) {
  Animator& a = Make();
  LogCapture log;
  a.SetTrigger("nope");
  a.SetTrigger("nope");
  a.SetBool("nope", true);  // same name: still reported once
  EXPECT_EQ(a.GetFloat("nope"), 0.0f);
  a.SetBool("speed", true);  // a float, not a bool
  a.SetBool("speed", true);
  a.SetFloat("speed", std::numeric_limits<float>::infinity());
  // One entry for all uses of "nope", one for treating the float "speed" as a bool, and one for
  // the infinite value.
  EXPECT_EQ(log.Entries().size(), 3u);
  EXPECT_TRUE(log.ContainsFragment("'nope'"));
  EXPECT_EQ(a.GetFloat("speed"), 0.0f);
  loop.Step(5);
  // An infinite speed would be above 0.1 and start Walk, so Idle shows that the value was not
  // stored.
  EXPECT_EQ(a.CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnimatorWithoutControllerDoesNothing) {
  node = &scene->CreateNode("bare");
  Animator* a = node->AddScript<Animator>();
  LogCapture log;
  a->SetTrigger("hit");
  a->Play("Idle");
  loop.Step(5);
  EXPECT_FALSE(a->IsInitialized());
  EXPECT_EQ(a->CurrentStateName(), "");
  EXPECT_EQ(a->GetClipLength("Die"), 0.0f);
  EXPECT_TRUE(a->AnimationClips().empty());
  // One entry each for SetTrigger and Play; the steps and the getters stay silent.
  EXPECT_EQ(log.Entries().size(), 2u);
}

// ---- Frames and lifecycle ----

TEST_F(AnimatorTest, FrameListenerHearsEachFrameChangeOnce) {
  AnimatorController c;
  AnimationClip walk = Clip("Walk", 0.4f, true);
  walk.tint = Color{0.5f, 0.5f, 1.0f, 1.0f};
  for (int i = 0; i < 2; ++i) {
    AnimationFrame f;
    f.time = 0.2f * i;
    f.sprite.texture = 7;
    f.sprite.rect = Rect{10.0f * i, 0, 10, 10};
    walk.frames.push_back(f);
  }
  c.clips = {walk};
  c.states = {{"Walk", "Walk"}};
  Animator& a = Make(MakeAnimatorController(std::move(c)));
  std::vector<float> shown;
  Color tint;
  a.SetFrameListener([&](const Sprite& s, const Color& t) {
    shown.push_back(s.rect.x);
    tint = t;
  });
  // The listener is set after the first frame has already passed, yet it hears the current frame 0
  // without waiting for a change. After that it is called at 0.2, 0.4, 0.6 and 0.8 s, not on each
  // of the 48 steps.
  loop.Step(48);  // 0.8 s: frames 0 (at once), 1, 0, 1, 0
  EXPECT_EQ(shown, (std::vector<float>{0, 10, 0, 10, 0}));
  EXPECT_EQ(tint, (Color{0.5f, 0.5f, 1.0f, 1.0f}));
  ASSERT_NE(a.CurrentSprite(), nullptr);
  EXPECT_EQ(a.CurrentSprite()->rect.x, 0.0f);
}

TEST_F(AnimatorTest, SwitchingTheNodeOffReturnsToTheDefaultState) {
  Animator& a = Make();
  a.SetBool("isDead", true);
  loop.Step(10);
  ASSERT_EQ(a.CurrentStateName(), "Die");
  node->SetActive(false);
  node->SetActive(true);
  // No step lies between off and on, so the reset belongs to the switching itself and not to a
  // later update.
  EXPECT_EQ(a.CurrentStateName(), "Idle");
  // The parameters go back to their defaults too; a flag still true would lead to Die again on the
  // next update.
  EXPECT_FALSE(a.GetBool("isDead"));
  EXPECT_EQ(a.StateTime(), 0.0);

  a.SetKeepStateOnDisable(true);
  a.Play("Walk");
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_EQ(a.CurrentStateName(), "Walk");
}

}  // namespace
}  // namespace rampart

namespace rampart {
namespace {

class AnimatorRendererTest : public AnimatorTest {
 protected:
  // The x of the rectangle tells the frames apart: 0 and 8 are Walk, 16 is Frozen.
  static Sprite Pic(float x) {
    Sprite s;
    s.texture = 3;
    s.rect = Rect{x, 0, 8, 8};
    return s;
  }
  static AnimationFrame Frame(float time, Sprite sprite) {
    AnimationFrame f;
    f.time = time;
    f.sprite = sprite;
    return f;
  }
  /// Walk (two untinted frames) and Frozen (one frame, tinted blue) on the flag "isFreezing".
  static std::shared_ptr<const AnimatorController> Looks() {
    AnimatorController c;
    c.parameters = {{"isFreezing", AnimatorParameterType::Bool}};
    AnimationClip walk = Clip("Walk", 0.2f, true);
    walk.frames = {Frame(0.0f, Pic(0)), Frame(0.1f, Pic(8))};
    AnimationClip frozen = Clip("Frozen", 1.0f, true);
    frozen.frames = {Frame(0.0f, Pic(16))};
    frozen.tint = Color{0.5f, 0.5f, 1.0f, 1.0f};
    c.clips = {walk, frozen};
    c.states = {{"Walk", "Walk"}, {"Frozen", "Frozen"}};
    AnimatorCondition on = Cond("isFreezing", AnimatorConditionMode::Equals);
    AnimatorCondition off = on;
    // Starts as a copy of the condition for true, so only the compared value has to change.
    off.boolValue = false;
    c.transitions = {Go("Walk", "Frozen", {on}), Go("Frozen", "Walk", {off})};
    return MakeAnimatorController(std::move(c));
  }
};

TEST_F(AnimatorRendererTest, FramesAndTintReachTheNodesRendererWhicheverWasAddedFirst) {
  for (bool rendererFirst : {true, false}) {
    node = &scene->CreateNode("unit");
    SpriteRenderer* renderer = nullptr;
    if (rendererFirst) renderer = node->AddScript<SpriteRenderer>();
    anim = node->AddScript<Animator>(Looks());
    if (!rendererFirst) renderer = node->AddScript<SpriteRenderer>();
    renderer->color = Color{1.0f, 1.0f, 1.0f, 0.5f};
    // The animator was added while the renderer still had its earlier colour, so the colour set
    // above must be handed over again; otherwise the later checks would find the wrong alpha.
    if (rendererFirst) anim->SetRenderer(renderer);  // takes the colour as it is now
    loop.Step(1);
    EXPECT_EQ(renderer->sprite.rect.x, 0) << rendererFirst;
    loop.Step(6);  // 0.1 s
    EXPECT_EQ(renderer->sprite.rect.x, 8) << rendererFirst;

    anim->SetBool("isFreezing", true);
    loop.Step(1);
    EXPECT_EQ(renderer->sprite.rect.x, 16) << rendererFirst;
    // The tint multiplies the renderer's own colour: (0.5, 0.5, 1, 1) times (1, 1, 1, 0.5) keeps
    // the alpha at 0.5.
    EXPECT_EQ(renderer->color, (Color{0.5f, 0.5f, 1.0f, 0.5f})) << rendererFirst;
    anim->SetBool("isFreezing", false);
    loop.Step(1);
    // The untinted colour returns in full, so each tint is applied to the remembered colour and
    // not to the last result, which would grow darker with every change.
    EXPECT_EQ(renderer->color, (Color{1.0f, 1.0f, 1.0f, 0.5f})) << rendererFirst;
  }
}

TEST_F(AnimatorRendererTest, RendererOnAChildIsUsed) {
  node = &scene->CreateNode("unit");
  SceneNode& body = scene->CreateNode("body", node);
  SpriteRenderer* renderer = body.AddScript<SpriteRenderer>();
  anim = node->AddScript<Animator>(Looks());
  // Eight frames are about 0.13 s, which falls in the second frame of Walk, from 0.1 to 0.2 s.
  loop.Step(8);
  EXPECT_EQ(anim->Renderer(), renderer);
  EXPECT_EQ(renderer->sprite.rect.x, 8);
}

}  // namespace
}  // namespace rampart
