// A window whose frames the game draws itself (no graphics device, or --renderer software):
// what is drawn reaches the window's own pixels, the frames follow the window's size, and what
// was uploaded before a resize is drawn again after it. Also the graphics-device probe that
// chooses this for a window by default.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/render/texture_registry.h"
#include "platform/sdl/graphics_device_probe.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_window.h"
#include "support/save_file_probe.h"

namespace rampart {
namespace {

// The window's own pixel at (x, y) as 0xRRGGBB, whatever its format.
uint32_t Shown(SdlWindow& window, int x, int y) {
  SDL_Surface* shown = SDL_GetWindowSurface(window.Window());
  if (shown == nullptr) return 0xdeadbeefu;
  const auto* row = static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch;
  uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
  uint8_t r = 0, g = 0, b = 0;
  SDL_GetRGB(pixel, shown->format, &r, &g, &b);
  return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

class SdlWindowFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    TextureRegistry::Global().Clear();
    WindowOptions options;
    options.width = 160;
    options.height = 100;
    options.renderer = RendererChoice::kSoftware;
    std::string error;
    window = SdlWindow::Open(options, error);
    ASSERT_NE(window, nullptr) << error;
    backend = std::make_unique<SdlRenderBackend>(*window);
  }
  void TearDown() override {
    backend.reset();
    window.reset();
    TextureRegistry::Global().Clear();
  }

  // One frame: black, a red square at the top left and a 4×4 green picture beside it.
  void DrawFrame(TextureId picture) {
    backend->BeginFrame(Color::Black());
    backend->FillRect({0, 0, 10, 10}, Color::Red());
    TextureQuad quad;
    quad.texture = picture;
    quad.dest = {20, 0, 4, 4};
    backend->DrawQuad(quad);
    backend->EndFrame();
  }

  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<SdlRenderBackend> backend;
};

TEST_F(SdlWindowFramesTest, FramesReachTheWindowAndFollowItsSize) {
  EXPECT_FALSE(window->IsAccelerated());
  std::vector<uint32_t> green(16, 0x00ff00ffu);
  const TextureId picture = backend->CreateTexture(4, 4, green.data());
  DrawFrame(picture);
  EXPECT_EQ(backend->OutputSize(), (PixelSize{160, 100}));
  EXPECT_EQ(Shown(*window, 5, 5), 0xff0000u);
  EXPECT_EQ(Shown(*window, 21, 1), 0x00ff00u);
  EXPECT_EQ(Shown(*window, 100, 50), 0x000000u);

  SDL_SetWindowSize(window->Window(), 240, 150);
  // The layout sees the new size before the frame is drawn at it.
  EXPECT_EQ(backend->OutputSize(), (PixelSize{240, 150}));
  DrawFrame(picture);
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  ASSERT_TRUE(backend->ReadPixels(pixels, width, height));
  EXPECT_EQ(width, 240);
  EXPECT_EQ(height, 150);
  EXPECT_EQ(Shown(*window, 5, 5), 0xff0000u);
  EXPECT_EQ(Shown(*window, 21, 1), 0x00ff00u) << "the picture is uploaded again after a resize";
  EXPECT_EQ(Shown(*window, 230, 140), 0x000000u);
}

TEST(GraphicsDeviceProbeTest, FindsAUsableDeviceNodeUnlessSoftwareIsAskedFor) {
#if !defined(__linux__)
  GTEST_SKIP() << "device nodes are looked for on Linux only";
#endif
  const testing::ScratchFolder scratch("rampart_device_probe");
  const std::filesystem::path& root = scratch.Path();
  struct Case {
    const char* node;  // created under the root; empty: none
    const char* alwaysSoftware;
    bool found;
  };
  const Case cases[] = {
      {"", "", false},
      {"dri/renderD128", "", true},
      {"dri/card0", "", true},
      {"dri/by-path", "", false},
      {"nvidiactl", "", true},
      {"dxg", "", true},
      {"dri/renderD128", "1", false},
      {"dri/renderD128", "0", true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "dri");
    if (*c.node != '\0') std::ofstream(root / c.node).put('x');
    EXPECT_EQ(GraphicsDeviceFound(root, c.alwaysSoftware), c.found)
        << c.node << " with LIBGL_ALWAYS_SOFTWARE '" << c.alwaysSoftware << "'";
  }
}

}  // namespace
}  // namespace rampart
