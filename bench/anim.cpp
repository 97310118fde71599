// Animator cost per frame: a battlefield's worth of units each setting "speed" and advancing a
// walk loop with an event, plus the parameter look-up alone. The "allocs" counter is heap
// allocations per iteration once the animators are running (it should read 0).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "support/allocations_per_step.h"

namespace rampart {
namespace {

// "speed" is pushed after eight triggers and three bools, making it the twelfth parameter;
// BM_ParameterLookup depends on it staying last.
std::shared_ptr<const AnimatorController> UnitController() {
  AnimatorController c;
  c.name = "unit";
  for (const char* trigger :
       {"hit", "shoot", "melee", "throw", "stun", "callMinion", "die2", "spawn"}) {
    c.parameters.push_back({trigger, AnimatorParameterType::Trigger});
  }
  for (const char* flag : {"isDead", "isFreezing", "isPoisoning"}) {
    c.parameters.push_back({flag, AnimatorParameterType::Bool});
  }
  c.parameters.push_back({"speed", AnimatorParameterType::Float});
  AnimationClip idle{"Idle", 1.0f, true, Color::White(), {}, {}};
  AnimationClip walk{"Walk", 0.6f, true, Color::White(), {}, {{0.3f, "Step"}}};
  // Six frames at 0.0 to 0.5 s fill the 0.6 s loop, each showing the next 8-wide cell of one
  // strip; the "Step" event falls halfway, at 0.3 s.
  for (int i = 0; i < 6; ++i) {
    AnimationFrame f;
    f.time = 0.1f * i;
    f.sprite.texture = 1;
    f.sprite.rect = Rect{8.0f * i, 0, 8, 8};
    walk.frames.push_back(f);
  }
  AnimationClip die{"Die", 1.0f, false, Color::White(), {}, {}};
  c.clips = {idle, walk, die};
  c.states = {{"Idle", "Idle"}, {"Walk", "Walk"}, {"Die", "Die"}};
  AnimatorCondition dead{"isDead", AnimatorConditionMode::Equals};
  // Both speed conditions share the threshold 0.1, so the 3.0 set by BM_UnitsAdvance satisfies the
  // way into Walk and not the way back to Idle.
  AnimatorCondition fast{"speed", AnimatorConditionMode::Greater};
  fast.floatValue = 0.1f;
  AnimatorCondition slow{"speed", AnimatorConditionMode::Less};
  slow.floatValue = 0.1f;
  AnimatorTransition toDie{"*", "Die", {dead}};
  AnimatorTransition toWalk{"Idle", "Walk", {fast}};
  AnimatorTransition toIdle{"Walk", "Idle", {slow}};
  c.transitions = {toDie, toWalk, toIdle};
  return MakeAnimatorController(std::move(c));
}

class Stepper : public Script {
 public:
  int steps = 0;
  void Awake() override {
    // The name must match the event in the Walk clip, which is how the animator on the same node
    // reaches this counter.
    RegisterOperation("Step", [this] { ++steps; });
  }
};

void BM_UnitsAdvance(benchmark::State& state) {
  Loop loop;
  loop.Scenes().Register({"Bench", 0, {[](Scene&) {}}});
  loop.Scenes().LoadSceneNow("Bench");
  Scene& scene = *loop.Scenes().ActiveScene();
  // One read-only controller is shared by all the units, so building it stays outside the timing.
  auto controller = UnitController();
  std::vector<Animator*> animators;
  for (int i = 0; i < state.range(0); ++i) {
    SceneNode& node = scene.CreateNode("unit");
    animators.push_back(node.AddScript<Animator>(controller));
    node.AddScript<Stepper>();
  }
  for (Animator* a : animators)
    a->SetFloat("speed", 3.0f);
  // This untimed step takes the transition out of Idle, so that the timed steps measure steady
  // walking.
  for (Animator* a : animators)
    a->Advance(1.0f / 60.0f);  // into Walk
  // Each iteration is one 60 Hz frame for the whole crowd; a 0.6 s walk loop spans about 36 of
  // them, so the event's cost is spread over those frames.
  bench::TimeStepsCountingAllocations(state, [&animators] {
    for (Animator* a : animators) {
      a->SetFloat("speed", 3.0f);
      a->Advance(1.0f / 60.0f);
    }
  });
  // Counts one item per unit per frame, which makes the runs with 50 and 200 units comparable.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnitsAdvance)->Arg(50)->Arg(200);

void BM_ParameterLookup(benchmark::State& state) {
  Loop loop;
  loop.Scenes().Register({"Bench", 0, {[](Scene&) {}}});
  loop.Scenes().LoadSceneNow("Bench");
  Animator* a =
      loop.Scenes().ActiveScene()->CreateNode("unit").AddScript<Animator>(UnitController());
  float v = 0.0f;
  // The animator is never advanced in this loop, so the changing speed costs only the set and the
  // get, with no transitions or clip playback mixed in.
  for (auto _ : state) {
    a->SetFloat("speed", v);  // the last parameter: the longest search
    v += 0.5f;
    benchmark::DoNotOptimize(a->GetFloat("speed"));
  }
}
BENCHMARK(BM_ParameterLookup);

}  // namespace
}  // namespace rampart
