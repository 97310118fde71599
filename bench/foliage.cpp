// Swaying plants: 200 FoliageWavers in a steady wind, one physics step of all of them (the
// spring and the four vectors into each material), and one frame drawing them as bent strips
// through the render pass, into the recording renderer and into SDL's software renderer (the
// rasterising the game's screenshots use). "allocs" is heap allocations per step or frame once
// everything has grown (it should read 0).
//
//   build/default/bench/bench_foliage
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/foliage_waver.h"
#include "frontend/weather_data.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_render_backend.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/sdl/sdl_render_backend.h"
#include "support/allocations_per_step.h"

namespace rampart {
namespace {

constexpr int kPlants = 200;

/// A scene of kPlants plants along three rows in view, with a steady wind, loaded in `loop`.
std::vector<FoliageWaver*> BuildField(Loop& loop, TextureId texture, bool bent = true) {
  std::vector<FoliageWaver*> wavers;
  loop.Scenes().Register({"Field", 0, {[&](Scene& s) {
                            s.CreateNode("Camera").AddScript<Camera>();
                            auto* weather = s.CreateNode("Weather").AddScript<WeatherData>();
                            weather->activateWind = true;
                            weather->minVelocity = {0.4f, 0.0f};
                            weather->maxVelocity = {0.7f, 0.0f};
                            for (int i = 0; i < kPlants; ++i) {
                              SceneNode& node = s.CreateNode("Plant");
                              node.SetPosition({static_cast<float>(i % 70) * 0.25f - 8.75f,
                                                static_cast<float>(i / 70) * 1.5f - 3.0f, 0.0f});
                              auto* r = node.AddScript<SpriteRenderer>();
                              r->sprite = Sprite::WholeTexture(texture, {0.5f, 0.0f});
                              r->sprite.pixelsPerUnit = 64.0f;
                              if (bent) r->material.shader = SpriteShader::Foliage;
                              wavers.push_back(node.AddScript<FoliageWaver>());
                            }
                          }}});
  loop.Scenes().LoadSceneNow("Field");
  return wavers;
}

TextureId PlantTexture(RenderBackend& backend) {
  std::vector<uint32_t> pixels(48 * 64, 0x4a9a3cffu);
  return backend.CreateTexture(48, 64, pixels.data());
}

void Finish() {
  Singleton<WeatherData>::ResetState();
  Services::SetRenderer(nullptr);
  TextureRegistry::Global().Clear();
}

void BM_FoliagePhysicsStep(benchmark::State& state) {
  RecordingRenderBackend backend({1280, 720});
  {
    Loop loop;
    std::vector<FoliageWaver*> wavers = BuildField(loop, PlantTexture(backend));
    for (int i = 0; i < 10; ++i) {
      for (FoliageWaver* w : wavers)
        w->FixedUpdate();
    }
    bench::TimeStepsCountingAllocations(state, [&wavers] {
      for (FoliageWaver* w : wavers)
        w->FixedUpdate();
    });
    state.counters["per_waver_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kPlants,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
  Finish();
}
BENCHMARK(BM_FoliagePhysicsStep)->Unit(benchmark::kMicrosecond);

/// One frame: a physics step of the plants and the render pass drawing them.
void DrawFrames(benchmark::State& state, RenderBackend& backend, TextureId texture,
                bool bent = true) {
  Services::SetRenderer(&backend);
  {
    Loop loop;
    std::vector<FoliageWaver*> wavers = BuildField(loop, texture, bent);
    RenderSystem& rs = loop.Scenes().ActiveScene()->GetOrAddSystem<RenderSystem>();
    auto frame = [&] {
      for (FoliageWaver* w : wavers)
        w->FixedUpdate();
      backend.BeginFrame(Color::Black());
      rs.Render();
      backend.EndFrame();
    };
    for (int i = 0; i < 10; ++i)
      frame();
    bench::TimeStepsCountingAllocations(state, frame);
    state.counters["drawn"] = rs.SpritesDrawn();
  }
  Finish();
}

void BM_FoliageFrameRecorded(benchmark::State& state) {
  RecordingRenderBackend backend({1280, 720});
  DrawFrames(state, backend, PlantTexture(backend));
}
BENCHMARK(BM_FoliageFrameRecorded)->Unit(benchmark::kMicrosecond);

void BM_FoliageFrameSdlSoftware(benchmark::State& state) {
  std::string error;
  std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::CreateOffscreen(1280, 720, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  DrawFrames(state, *backend, PlantTexture(*backend));
}
BENCHMARK(BM_FoliageFrameSdlSoftware)->Unit(benchmark::kMicrosecond);

// The same plants drawn unbent (plain quads), for comparison.
void BM_UnbentFrameSdlSoftware(benchmark::State& state) {
  std::string error;
  std::unique_ptr<SdlRenderBackend> backend = SdlRenderBackend::CreateOffscreen(1280, 720, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  DrawFrames(state, *backend, PlantTexture(*backend), false);
}
BENCHMARK(BM_UnbentFrameSdlSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rampart
