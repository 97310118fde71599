// One frame of the shop as the developer's scene "shop" shows it (the menu's backdrop, the
// window, the upgrade page with every character card and the wall's card, the tabs and the coin
// counter), updated and drawn into a recording renderer at 1280 × 720. Variants: the page at
// rest, the pointer held on a card's buy button (the hit test runs every frame), and the coins
// changing every frame (the counter's label is rewritten and fitted again). "allocs" is heap
// allocations per frame once the frames are steady.
//
//   RAMPART_DATA=data build/default/bench/bench_shop
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "battle/global_value.h"
#include "content/shop_scene.h"
#include "defence/shop_character_upgrade.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_render_backend.h"
#include "platform/input/input.h"
#include "platform/render/texture_registry.h"
#include "platform/resources/resources.h"
#include "platform/ui/rect_transform.h"
#include "support/allocations_per_step.h"

namespace rampart {
namespace {

constexpr int kWarmUpFrames = 30;

enum class Variant { kAtRest, kPointerHeld, kCoinsChanging };

class Frames : public FrameHooks {
 public:
  explicit Frames(RecordingRenderBackend& b) : backend(b) {}
  void BeginDraw() override { backend.BeginFrame(Color::Black()); }
  void EndDraw() override { backend.EndFrame(); }
  RecordingRenderBackend& backend;
};

void BM_ShopFrame(benchmark::State& state) {
  const auto variant = static_cast<Variant>(state.range(0));
  const char* dir = std::getenv("RAMPART_DATA");
  Services::SetData(std::make_unique<Resources>(dir && *dir ? dir : "data"));
  RecordingRenderBackend backend({1280, 720});
  Services::SetRenderer(&backend);
  Input::Reset();
  GlobalValue::SavedCoins(5000);
  {
    Frames hooks(backend);
    Loop loop;
    loop.SetHooks(&hooks);
    loop.Scenes().Register(ShopSceneDefinition());
    loop.Scenes().LoadSceneNow("shop");
    loop.Step(kWarmUpFrames);
    Scene& scene = *loop.Scenes().ActiveScene();
    if (variant == Variant::kPointerHeld) {
      const ShopCharacterUpgrade* card = scene.FindScript<ShopCharacterUpgrade>();
      const SceneNode* buy = card ? card->Node().FindDescendant("BuyButton") : nullptr;
      const Rect r = buy ? buy->GetScript<RectTransform>()->ScreenRect() : Rect{};
      Input::State().PointerDown(0, {r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }
    int coins = 5000;
    auto frame = [&] {
      if (variant == Variant::kCoinsChanging) GlobalValue::SavedCoins(++coins);
      loop.Step();
      Input::State().NewFrame();
    };
    for (int i = 0; i < 5; ++i)
      frame();
    bench::TimeStepsCountingAllocations(state, frame);
    state.counters["draws"] = static_cast<double>(backend.LastFrame().Size());
  }
  Services::SetRenderer(nullptr);
  Input::Reset();
  TextureRegistry::Global().Clear();
}
BENCHMARK(BM_ShopFrame)
    ->ArgName("variant")
    ->Arg(static_cast<int>(Variant::kAtRest))
    ->Arg(static_cast<int>(Variant::kPointerHeld))
    ->Arg(static_cast<int>(Variant::kCoinsChanging))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rampart
