// A level-20 battle frame drawn by SDL's software renderer into a 1280x720 off-screen surface,
// as a headless screenshot run or a window without a graphics card draws it. The battle is the
// real "Playing" scene of level 20 (the game's own scenes, started as `--level 20 --autoplay`
// is) with a save file, played by the autoplay pilot. The warm-up runs on the recording
// renderer (fast) until late in the battle, when most of the scene's nodes are switched off in
// pools and a fight is on; then the SDL renderer takes over.
//
//   BM_Level20Draw   the drawing alone (sprites, particles, HUD) of the same frozen frame.
//   BM_Level20DrawBackdropRedrawn  the same with the backdrop (sky and hills) drawn every
//                    frame, as while the view moves.
//   BM_Level20Frame  whole frames, the battle going on: update, physics and drawing.
//   BM_Level20DrawIntoWindow  BM_Level20Draw into a window whose frames the game draws (no
//                    graphics device): the same drawing and the copy into the window's pixels
//                    (under SDL_VIDEODRIVER=offscreen a window of SDL's off-screen driver).
//
// "allocs" is heap allocations per frame (steady: 0); "sprites" the sprites drawn per frame.
//
//   RAMPART_DATA=data SDL_VIDEODRIVER=offscreen build/<dir>/bench/bench_render_battle
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "content/autoplay.h"
#include "content/game_art.h"
#include "content/game_scenes.h"
#include "content/playing_scene.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/engine/services.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/resources/resources.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_window.h"
#include "platform/store/sqlite_settings_store.h"
#include "support/allocations_per_step.h"
#include "support/pilot_screen.h"

namespace rampart {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kLevel = 20;
constexpr uint64_t kSeed = 7;
/// Frames played on the recording renderer first: about 150 s of the battle's scaled time at
/// the pilot's double speed, late in a level that lasts about 205 s.
constexpr int kWarmUpFrames = 4500;
/// Frames drawn by SDL before measuring (textures uploaded, text cached, buffers grown,
/// stretched pictures kept).
constexpr int kSdlWarmUpFrames = 60;
/// The clear colour the game's frames start from.
constexpr Color kClearColour = Color::Hex(0x1b2436);

const char* DataFolder() {
  const char* dir = std::getenv("RAMPART_DATA");
  return dir && *dir ? dir : "data";
}

/// The pilot's input, drawn into the SDL renderer.
class SdlScreen : public FrameHooks {
 public:
  SdlScreen(SdlRenderBackend& backend, ScriptedInputBackend& input)
      : backend_(backend), input_(input) {}
  void PollInput() override { Input::Update(input_); }
  void BeginDraw() override { backend_.BeginFrame(kClearColour); }
  void EndDraw() override { backend_.EndFrame(); }

 private:
  SdlRenderBackend& backend_;
  ScriptedInputBackend& input_;
};

/// A folder of the benchmark's own, removed with everything in it when it goes.
struct ScratchFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("rampart-render-battle-" + std::to_string(::getpid()));
  ScratchFolder() { std::filesystem::remove_all(path); }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

/// The battle, warmed up on the recording screen and then drawn by SDL.
class Level20 {
 public:
  enum class Target { kOffscreen, kWindow };
  explicit Level20(Target target = Target::kOffscreen) {
    Services::SetData(std::make_unique<Resources>(DataFolder()));
    static const bool painted = [] {
      LoadGameArt();
      return true;
    }();
    (void)painted;
    Services::SetStore(std::make_unique<SqliteSettingsStore>((folder_.path / "save.db").string()));
    ResetAutoplay();
    ResetLevelTableCache();
    SetAutoplayOutput([](std::string_view) {});
    Random::Seed(kSeed);

    std::string error;
    if (target == Target::kWindow) {
      WindowOptions options;
      options.width = kWidth;
      options.height = kHeight;
      options.renderer = RendererChoice::kSoftware;
      window_ = SdlWindow::Open(options, error);
      if (window_) sdl_ = std::make_unique<SdlRenderBackend>(*window_);
    } else {
      sdl_ = SdlRenderBackend::CreateOffscreen(kWidth, kHeight, error);
    }
    if (!sdl_) {
      Log::Error("render_battle: " + error);
      return;
    }
    // The scenes as the game registers them, started as `rampart --level 20 --autoplay` is.
    GameStart start;
    start.level = kLevel;
    start.autoplay = true;
    start.pilotInput = &pilot_.input;
    RegisterGameScenes(loop_.Scenes(), start);
    loop_.SetHooks(&pilot_);
    loop_.Scenes().LoadSceneNow(kBootScene);
    loop_.Scenes().LoadSceneNow(kPlayingSceneName);
    loop_.Step(kWarmUpFrames);
    Services::SetRenderer(sdl_.get());
    screen_ = std::make_unique<SdlScreen>(*sdl_, pilot_.input);
    loop_.SetHooks(screen_.get());
    loop_.Step(kSdlWarmUpFrames);
  }
  ~Level20() {
    SetAutoplayOutput({});
    Services::SetRenderer(nullptr);
  }
  Level20(const Level20&) = delete;
  Level20& operator=(const Level20&) = delete;

  bool Ready() { return sdl_ != nullptr && loop_.Scenes().ActiveScene() != nullptr; }
  Scene& ActiveScene() { return *loop_.Scenes().ActiveScene(); }

  /// The drawing of one frame, nothing else moving.
  void Draw() {
    Scene& scene = ActiveScene();
    sdl_->BeginFrame(kClearColour);
    scene.RunRender();
    scene.RunOnGUI();
    sdl_->EndFrame();
  }
  void Frame() { loop_.Step(); }
  void KeepBackdrops(bool keep) { sdl_->KeepBackdrops(keep); }
  int SpritesDrawn() {
    RenderSystem* render = ActiveScene().GetSystem<RenderSystem>();
    return render ? render->SpritesDrawn() : 0;
  }
  int Nodes() { return static_cast<int>(ActiveScene().Nodes().size()); }
  int ActiveNodes() {
    int active = 0;
    for (const auto& node : ActiveScene().Nodes())
      active += node->ActiveInScene();
    return active;
  }

 private:
  ScratchFolder folder_;  // outlives the store that keeps its save file there
  ScopedTestServices services_;
  testing::PilotScreen pilot_{{kWidth, kHeight}};
  std::unique_ptr<SdlWindow> window_;  // outlives the backend drawing its frames
  std::unique_ptr<SdlRenderBackend> sdl_;
  std::unique_ptr<SdlScreen> screen_;
  Loop loop_;
};

template <class Step>
void Measure(benchmark::State& state, Level20& battle, Step step) {
  bench::TimeStepsCountingAllocations(state, step);
  state.counters["sprites"] = battle.SpritesDrawn();
  state.counters["nodes"] = battle.Nodes();
  state.counters["active"] = battle.ActiveNodes();
}

void BM_Level20Draw(benchmark::State& state) {
  Level20 battle;
  if (!battle.Ready()) return state.SkipWithError("no off-screen renderer or no battle");
  for (int i = 0; i < 40; ++i)  // what only this frame shows is kept by then
    battle.Draw();
  Measure(state, battle, [&] { battle.Draw(); });
}

void BM_Level20DrawBackdropRedrawn(benchmark::State& state) {
  Level20 battle;
  if (!battle.Ready()) return state.SkipWithError("no off-screen renderer or no battle");
  battle.KeepBackdrops(false);
  for (int i = 0; i < 40; ++i)
    battle.Draw();
  Measure(state, battle, [&] { battle.Draw(); });
}

void BM_Level20Frame(benchmark::State& state) {
  Level20 battle;
  if (!battle.Ready()) return state.SkipWithError("no off-screen renderer or no battle");
  Measure(state, battle, [&] { battle.Frame(); });
}

void BM_Level20DrawIntoWindow(benchmark::State& state) {
  Level20 battle(Level20::Target::kWindow);
  if (!battle.Ready()) return state.SkipWithError("no window or no battle");
  for (int i = 0; i < 40; ++i)
    battle.Draw();
  Measure(state, battle, [&] { battle.Draw(); });
}

BENCHMARK(BM_Level20Draw)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Level20DrawBackdropRedrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Level20Frame)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_Level20DrawIntoWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace rampart
