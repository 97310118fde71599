// Per-frame costs of the core: dispatching the every-frame hooks of many scripts, the same with
// most nodes switched off (a late battle: pooled units, arrows and texts waiting), and resuming
// one routine.
#include <benchmark/benchmark.h>

#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace rampart {
namespace {

struct Counter : Script {
  int frames = 0;
  void Update() override { ++frames; }
};

// A unit's scripts: one moves in the physics step and every frame, one only every frame, one
// follows late, and one has no frame hook at all (a record, a marker).
struct Mover : Script {
  int steps = 0;
  void FixedUpdate() override { ++steps; }
  void Update() override { ++steps; }
};
struct Follower : Script {
  int frames = 0;
  void LateUpdate() override { ++frames; }
};
struct Marker : Script {};

struct Waiter : Script {
  int resumes = 0;
  Routine EveryFrame() {
    for (;;) {
      ++resumes;
      co_await NextFrame();
    }
  }
};

void LoadEmpty(Loop& loop) {
  loop.Scenes().Register({"Bench", 0, {[](Scene&) {}}});
  loop.Scenes().LoadSceneNow("Bench");
}

void BM_FrameWithScripts(benchmark::State& state) {
  Loop loop;
  LoadEmpty(loop);
  Scene& scene = *loop.Scenes().ActiveScene();
  for (int i = 0; i < state.range(0); ++i)
    scene.CreateNode("n").AddScript<Counter>();
  loop.Step(1);
  for (auto _ : state)
    loop.Step(1);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithScripts)->Arg(10000);

// `state.range(0)` nodes with four scripts each, of which only `state.range(1)` are switched on.
void BM_FrameMostlySwitchedOff(benchmark::State& state) {
  Loop loop;
  LoadEmpty(loop);
  Scene& scene = *loop.Scenes().ActiveScene();
  const int nodes = static_cast<int>(state.range(0));
  const int active = static_cast<int>(state.range(1));
  for (int i = 0; i < nodes; ++i) {
    SceneNode& node = scene.CreateNode("unit");
    node.AddScript<Mover>();
    node.AddScript<Counter>();
    node.AddScript<Follower>();
    node.AddScript<Marker>();
    // The active ones are spread among the others, as pooled objects come and go.
    if (i % (nodes / active) != 0 || i / (nodes / active) >= active) node.SetActive(false);
  }
  loop.Step(1);
  for (auto _ : state)
    loop.Step(1);
  state.SetItemsProcessed(state.iterations() * nodes);
}
BENCHMARK(BM_FrameMostlySwitchedOff)->Args({1400, 110})->Args({1400, 1400});

void BM_RoutineResume(benchmark::State& state) {
  Loop loop;
  LoadEmpty(loop);
  Scene& scene = *loop.Scenes().ActiveScene();
  const int routines = static_cast<int>(state.range(0));
  for (int i = 0; i < routines; ++i) {
    auto* w = scene.CreateNode("w").AddScript<Waiter>();
    (void)w->StartRoutine(w->EveryFrame());
  }
  loop.Step(1);
  for (auto _ : state) {
    Time::BeginFrame(1.0 / 60.0);
    scene.RunTimedCallsAndRoutines();
  }
  state.SetItemsProcessed(state.iterations() * routines);
}
// Items per second of the 1000-routine case gives the cost of one resume.
BENCHMARK(BM_RoutineResume)->Arg(1)->Arg(1000);

}  // namespace
}  // namespace rampart
