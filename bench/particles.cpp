// Particle effects per frame: a battlefield's worth of explosion-sized bursts (28 particles each)
// replaying as they die, simulated and drawn through the scene's render pass into a recording
// renderer. The "allocs" counter is heap allocations per frame once the bursts are running (it
// should read 0).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_render_backend.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "support/allocations_per_step.h"

namespace rampart {
namespace {

// Starts a new burst whenever the last one has died, as pooled effects do on reuse.
class Replay : public Script {
 public:
  ParticleSystem* system = nullptr;
  void Update() override {
    if (system && !system->IsAlive()) system->Play();
  }
};

class Frames : public FrameHooks {
 public:
  explicit Frames(RecordingRenderBackend& b) : backend(b) {}
  void BeginDraw() override { backend.BeginFrame(Color::Black()); }
  void EndDraw() override { backend.EndFrame(); }
  RecordingRenderBackend& backend;
};

void BM_ParticleBursts(benchmark::State& state) {
  RecordingRenderBackend backend;
  Services::SetRenderer(&backend);
  Frames hooks(backend);
  Loop loop;
  loop.SetHooks(&hooks);
  loop.Scenes().Register({"Bench", 0, {[](Scene&) {}}});
  loop.Scenes().LoadSceneNow("Bench");
  Scene& scene = *loop.Scenes().ActiveScene();
  scene.CreateNode("Camera").AddScript<Camera>();
  for (int i = 0; i < state.range(0); ++i) {
    SceneNode& node = scene.CreateNode("burst");
    node.SetActive(false);
    node.SetPosition({-8.0f + 16.0f * static_cast<float>(i) / state.range(0), 0.0f, 0.0f});
    auto* ps = node.AddScript<ParticleSystem>();
    ps->burstCount = 28;
    ps->maxParticles = 28;
    ps->lifetime = {0.3f, 0.7f};
    ps->gravity = 4.0f;
    ps->drag = 2.0f;
    ps->velocityStretch = 0.02f;
    node.AddScript<Replay>()->system = ps;
    node.SetActive(true);
  }
  loop.Step(120);  // every buffer at its largest
  bench::TimeStepsCountingAllocations(state, [&loop] { loop.Step(1); });
  state.SetItemsProcessed(state.iterations() * state.range(0) * 28);
  Services::SetRenderer(nullptr);
}
BENCHMARK(BM_ParticleBursts)->Arg(20)->Arg(80);

}  // namespace
}  // namespace rampart
