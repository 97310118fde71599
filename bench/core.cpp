// Per-frame costs of the core: dispatching the every-frame hooks of many scripts, and resuming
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
