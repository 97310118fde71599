// The opening scene rendered without a display through the off-screen software renderer: the
// picture must show something (not one flat colour).
#include <gtest/gtest.h>

#include <set>

#include "content/game_scenes.h"
#include "platform/core/loop.h"
#include "platform/engine/services.h"
#include "platform/sdl/sdl_render_backend.h"

namespace rampart {
namespace {

TEST(SplashScreenshot, OffscreenFrameIsNotBlank) {
  ScopedTestServices services;
  std::string error;
  auto renderer = SdlRenderBackend::CreateOffscreen(640, 360, error);
  ASSERT_NE(renderer, nullptr) << error;
  Services::SetRenderer(renderer.get());

  struct DrawHooks : FrameHooks {
    RenderBackend* r;
    void BeginDraw() override { r->BeginFrame(Color::Black()); }
    void EndDraw() override { r->EndFrame(); }
  } hooks;
  hooks.r = renderer.get();
  {
    Loop loop;
    loop.SetHooks(&hooks);
    RegisterGameScenes(loop.Scenes(), {});
    ASSERT_TRUE(loop.Scenes().LoadSceneNow("Flash"));
    loop.Step(5);
    std::vector<uint32_t> pixels;
    int w = 0;
    int h = 0;
    // Draw one more frame by hand and read it before it is presented.
    renderer->BeginFrame(Color::Black());
    loop.Scenes().ActiveScene()->RunRender();
    loop.Scenes().ActiveScene()->RunOnGUI();
    ASSERT_TRUE(renderer->ReadPixels(pixels, w, h));
    renderer->EndFrame();
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    std::set<uint32_t> colours(pixels.begin(), pixels.end());
    EXPECT_GT(colours.size(), 50u) << "the splash should draw a gradient and a title";
    loop.Scenes().Shutdown();
  }
  Services::SetRenderer(nullptr);
}

}  // namespace
}  // namespace rampart
