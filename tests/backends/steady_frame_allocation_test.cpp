// Per-frame drawing and input must not allocate once buffers have grown: these tests count
// global operator new calls while steady frames run.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/headless/recording_render_backend.h"
#include "platform/headless/scripted_input_backend.h"
#include "platform/input/input.h"
#include "platform/sdl/sdl_render_backend.h"
#include "support/allocation_counter.h"

using rampart::heap::allocations;

namespace rampart {
namespace {

using heap::AllocationCounter;

// A HUD-like frame: bars, labels with changing numbers, a sprite and a bent strip.
void DrawHudFrame(RenderBackend& r, int frame, TextureId tex) {
  static const char* const kCounts[] = {"Coins 10", "Coins 11", "Coins 12"};
  r.BeginFrame(Color::Black());
  r.FillRect({10, 10, 200, 20}, Color::Hex(0x333333));
  r.FillRect({10, 10, 120.0f + frame % 7, 20}, Color::Green());
  r.DrawRectOutline({10, 10, 200, 20}, Color::White(), 2);
  r.DrawText("1250/2000 with a label long enough to leave small-string storage", 110, 20, 14,
             Color::White(), TextAlign::Center);
  r.DrawText(kCounts[frame % 3], 10, 40, 16, Color{1, 1, 0, 0.5f + 0.01f * (frame % 10)});
  TextureQuad q;
  q.texture = tex;
  q.dest = {50, 60, 32, 32};
  q.rotation = static_cast<float>(frame);
  r.DrawQuad(q);
  const Vertex strip[4] = {
      {{0, 100}, {0, 0}}, {{40, 98}, {1, 0}}, {{40, 120}, {1, 1}}, {{0, 122}, {0, 1}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  r.DrawTriangles(tex, strip, idx);
  r.DrawLine({0, 0}, {100, 100}, Color::Red(), 4);
  r.EndFrame();
}

TextureId Texture() {
  const uint32_t px[4] = {0xff0000ffu, 0x00ff00ffu, 0x0000ffffu, 0xffffffffu};
  return TextureRegistry::Global().Create(2, 2, px);
}

TEST(SteadyFrameAllocationTest, RecordingBackendFramesDoNotAllocate) {
  RecordingRenderBackend recorder;
  TextureId tex = Texture();
  for (int i = 0; i < 5; ++i)
    DrawHudFrame(recorder, i, tex);
  AllocationCounter counter;
  for (int i = 5; i < 100; ++i)
    DrawHudFrame(recorder, i, tex);
  EXPECT_EQ(counter.Count(), 0);
}

TEST(SteadyFrameAllocationTest, SdlFramesWithCachedTextDoNotAllocate) {
  std::string error;
  auto backend = SdlRenderBackend::CreateOffscreen(320, 200, error);
  ASSERT_NE(backend, nullptr) << error;
  TextureId tex = Texture();
  for (int i = 0; i < 5; ++i)
    DrawHudFrame(*backend, i, tex);
  AllocationCounter counter;
  for (int i = 5; i < 100; ++i)
    DrawHudFrame(*backend, i, tex);
  EXPECT_EQ(counter.Count(), 0);
}

TEST(SteadyFrameAllocationTest, InputFramesDoNotAllocate) {
  ScriptedInputBackend script;
  Input::Reset();
  Input::Update(script);
  AllocationCounter counter;
  for (int i = 0; i < 100; ++i) {
    Input::Update(script);
    (void)Input::GetKeyDown(Key::R);
    (void)Input::MousePosition();
  }
  EXPECT_EQ(counter.Count(), 0);
}

}  // namespace
}  // namespace rampart
