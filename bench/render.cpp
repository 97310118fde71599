// Render pass cost per frame: N sprites (a third scrolled, a third bent as foliage) through the
// camera, culled and sorted, plus a HUD-sized UI (40 images, 40 labels, buttons, a slider)
// with the pointer held so the hit test runs too, into the recording renderer. The "allocs"
// counter is heap allocations per frame once the buffers have grown (it should read 0).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_render_backend.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/allocations_per_step.h"

namespace rampart {
namespace {

// Both anchors and the pivot sit at one corner, so `at` is an offset from that corner of the
// parent and `size` is the element's own size, whatever size the parent has.
rampart::RectTransform* Element(Scene& scene, SceneNode& parent, Vec2 at, Vec2 size) {
  RectTransform* rt = scene.CreateNode("E", &parent).AddScript<RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
  rt->anchoredPosition = at;
  rt->sizeDelta = size;
  return rt;
}

void BuildScene(Scene& scene, int sprites, TextureId tex) {
  scene.CreateNode("Camera").AddScript<Camera>();
  for (int i = 0; i < sprites; ++i) {
    SceneNode& node = scene.CreateNode("Sprite");
    // The grid has 40 columns and 20 rows, x from -9 to 8.55 and y from -5 to 4.5. It wraps after
    // 800 sprites: sprite 800 lands on sprite 0, so the larger counts stack sprites instead of
    // spreading further.
    node.SetPosition({static_cast<float>(i % 40) * 0.45f - 9.0f,
                      static_cast<float>((i / 40) % 20) * 0.5f - 5.0f, 0});
    SpriteRenderer* r = node.AddScript<SpriteRenderer>();
    r->sprite = Sprite::WholeTexture(tex, {0.5f, 0});
    // Gives 0, 7, 1, 8, 2 and so on over 13 orders, so creation order is not drawing order and the
    // sort has work to do.
    r->sortingOrder = (i * 7) % 13;
    if (i % 3 == 1) r->material.mainTextureOffset = {0.3f, 0};
    if (i % 3 == 2) {
      r->material.shader = SpriteShader::Foliage;
      r->material.SetVector("_FoliageShake", {0, 0.5f, 1.1f, 3.5f});
      r->material.SetVector("_FoliageZoneApplicationAndTime", {0.02f, 1, 0, 0});
    }
  }
  SceneNode& canvas = scene.CreateNode("Canvas");
  canvas.AddScript<Canvas>();
  for (int i = 0; i < 40; ++i) {
    // Placed 30 apart but 120 wide, so each image overlaps the next three.
    RectTransform* rt = Element(scene, canvas, {30.0f * i, 650}, {120, 40});
    Image* image = rt->Node().AddScript<Image>();
    image->sprite = Sprite::WholeTexture(tex);
    image->type = i % 2 ? ImageType::Filled : ImageType::Sliced;
    image->fillMethod = FillMethod::Radial360;
    image->sliceBorder = {8, 8, 8, 8};
    Text* text = Element(scene, rt->Node(), {0, 0}, {120, 40})->Node().AddScript<Text>();
    text->text = "Coins 1234";
    text->outline = i % 4 == 0;
  }
  for (int i = 0; i < 6; ++i) {
    RectTransform* rt = Element(scene, canvas, {100.0f + 120 * i, 40}, {100, 100});
    rt->Node().AddScript<Image>();
    rt->Node().AddScript<Button>();
  }
  Slider* slider = Element(scene, canvas, {400, 600}, {300, 30})->Node().AddScript<Slider>();
  RectTransform* fill = Element(scene, slider->Node(), {}, {});
  fill->Node().AddScript<Image>();
  // Assigned before SetValue, so the slider already has its fill when the value changes.
  slider->fillRect = fill;
  slider->SetValue(0.4f);
}

void BM_RenderPass(benchmark::State& state) {
  RecordingRenderBackend backend({1280, 720});
  Services::SetRenderer(&backend);
  // Input state is shared by the whole process, and the pointer pressed below is not released at
  // the end of a run.
  Input::Reset();
  {
    // The inner block destroys the loop and its scene while the renderer is still registered.
    Loop loop;
    loop.Scenes().Register({"Bench", 0, {[](Scene&) {}}});
    loop.Scenes().LoadSceneNow("Bench");
    Scene& scene = *loop.Scenes().ActiveScene();
    std::vector<uint32_t> pixels(32 * 32, 0xffffffffu);
    TextureId tex = backend.CreateTexture(32, 32, pixels.data());
    BuildScene(scene, static_cast<int>(state.range(0)), tex);
    RenderSystem& rs = scene.GetOrAddSystem<RenderSystem>();
    // With y down the 720-high screen, 630 is 90 above the bottom, inside the first button (x 100
    // to 200, y 40 to 140).
    Input::State().PointerDown(0, {150, 630});  // held on a button: hit test every frame
    // Calls the render pass directly instead of stepping the loop, so script updates stay out of
    // the timing.
    auto frame = [&] {
      backend.BeginFrame(Color::Black());
      rs.Render();
      backend.EndFrame();
      Input::State().NewFrame();
    };
    for (int i = 0; i < 5; ++i)
      frame();
    bench::TimeStepsCountingAllocations(state, frame);
    state.counters["drawn"] = rs.SpritesDrawn();
  }
  // The backend is a local, so the global pointer to it must be dropped before returning.
  Services::SetRenderer(nullptr);
  TextureRegistry::Global().Clear();
}
// Zero sprites gives the cost of the UI alone, a base to compare the other counts with.
BENCHMARK(BM_RenderPass)->Arg(0)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rampart
