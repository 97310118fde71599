// A headless frame loop for drawing and UI tests: a scene "Test" loaded at once, a recording
// renderer installed as the process renderer, scripted input polled every frame and one
// backend frame per loop frame. Textures, input and the renderer are reset around each use.
#pragma once

#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_render_backend.h"
#include "platform/headless/scripted_input_backend.h"
#include "platform/input/input.h"
#include "platform/render/texture_registry.h"

namespace rampart::testing {

class RenderHarness : public FrameHooks {
 public:
  explicit RenderHarness(PixelSize size = {1280, 720}) : backend(size) {
    TextureRegistry::Global().Clear();
    Input::Reset();
    Services::SetRenderer(&backend);
    loop.SetHooks(this);
    loop.Scenes().Register({"Test", 0, {[](Scene&) {}}});
    loop.Scenes().LoadSceneNow("Test");
  }
  ~RenderHarness() override {
    Services::SetRenderer(nullptr);
    Input::Reset();
  }
  RenderHarness(const RenderHarness&) = delete;
  RenderHarness& operator=(const RenderHarness&) = delete;

  void PollInput() override { Input::Update(input); }
  void BeginDraw() override { backend.BeginFrame(Color::Black()); }
  void EndDraw() override { backend.EndFrame(); }

  Scene& GetScene() { return *loop.Scenes().ActiveScene(); }
  void Step(int frames = 1) { loop.Step(frames); }
  /// The draw calls of the last finished frame.
  const DrawList& Frame() const { return backend.LastFrame(); }
  /// A texture of one colour.
  TextureId MakeTexture(int width, int height, uint32_t rgba = 0xffffffffu) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), rgba);
    return backend.CreateTexture(width, height, pixels.data());
  }

  Loop loop;
  RecordingRenderBackend backend;
  ScriptedInputBackend input;
};

}  // namespace rampart::testing
