// The SDL renderer drawing into an off-screen software surface: what is drawn must show up in
// ReadPixels. Also the window under the off-screen video driver and the no-display message.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <span>

#include "platform/base/log.h"
#include "platform/headless/recording_render_backend.h"
#include "platform/render/screenshot.h"
#include "platform/render/utf8_text.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_window.h"

namespace rampart {
namespace {

// Draws through the SDL renderer into an off-screen surface and checks the pixels read back. The
// fixture gives each test a new 200x120 backend with a black frame begun; tests draw, then look at
// single pixels with At or count changed ones with Lit. Colours are packed as red, green, blue,
// alpha from the highest byte. Texture pixels live in the global registry while the renderer holds
// uploaded copies, and several tests check that the two stay in step. Text tests skip without a
// font, and window tests choose SDL's video driver through the environment.
constexpr uint32_t kBlack = 0x000000ffu;

class SdlOffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TextureRegistry::Global().Clear();
    std::string error;
    // Fonts is virtual and called here, after the fixture is fully constructed, so a derived
    // fixture's options take effect.
    backend = SdlRenderBackend::CreateOffscreen(200, 120, error, Fonts());
    ASSERT_NE(backend, nullptr) << error;
    backend->BeginFrame(Color::Black());
  }
  void TearDown() override {
    // The backend goes before the registry is emptied, so it never sees its textures vanish.
    backend.reset();
    TextureRegistry::Global().Clear();
  }
  virtual FontOptions Fonts() { return DefaultFontOptions(); }

  // Reads back the whole surface for one pixel. Rows follow each other, so (20, 15) on the
  // 200-wide surface is entry 15 * 200 + 20 = 3020. The point must lie on the surface.
  uint32_t At(int x, int y) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(backend->ReadPixels(px, w, h));
    return px[static_cast<size_t>(y) * w + x];
  }
  // Pixels inside the rectangle that are not the background.
  int Lit(Rect r) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(backend->ReadPixels(px, w, h));
    int n = 0;
    // Fractional edges are cut to whole pixels. The right and bottom are limited to the surface,
    // but x and y must not be negative.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height) && y < h; ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width) && x < w; ++x) {
        n += px[static_cast<size_t>(y) * w + x] != kBlack;
      }
    }
    return n;
  }
  TextureId Texture2x2() {
    // Row by row from the top: red and green, then blue and white. Four different corners make a
    // flip visible.
    const uint32_t px[4] = {0xff0000ffu, 0x00ff00ffu, 0x0000ffffu, 0xffffffffu};
    return backend->CreateTexture(2, 2, px);
  }

  std::unique_ptr<SdlRenderBackend> backend;
};

TEST_F(SdlOffscreenTest, FilledRectShowsUpInReadPixels) {
  backend->FillRect({10, 10, 30, 20}, Color::Red());
  EXPECT_EQ(At(20, 15), 0xff0000ffu);
  // The rectangle covers x from 10 to 39, so 9 and 40 are the first pixels outside on either side.
  EXPECT_EQ(At(9, 15), kBlack);
  EXPECT_EQ(At(40, 15), kBlack);
  EXPECT_EQ(backend->OutputSize(), (PixelSize{200, 120}));
  // Half-transparent white over black blends to grey.
  backend->FillRect({100, 10, 10, 10}, Color{1, 1, 1, 0.5f});
  uint32_t grey = At(105, 15);
  // Half of 255 is 127.5; the tolerance leaves room for rounding in the blend.
  EXPECT_NEAR(PixelR(grey), 128, 2);
  backend->BeginFrame(Color::Hex(0x336699));
  // Beginning a frame paints over everything drawn before.
  EXPECT_EQ(At(20, 15), 0x336699ffu);
}

TEST_F(SdlOffscreenTest, OutlineAndThickLineDrawOnlyTheirEdges) {
  backend->DrawRectOutline({10, 10, 40, 40}, Color::Green(), 3);
  // The outline lies inside the rectangle: with thickness 3 the left edge covers x 10 to 12 and
  // the right edge 47 to 49.
  EXPECT_EQ(At(11, 30), 0x00ff00ffu);
  EXPECT_EQ(At(47, 30), 0x00ff00ffu);
  EXPECT_EQ(At(30, 30), kBlack);
  backend->DrawLine({60, 60}, {160, 60}, Color::White(), 6);
  // Thickness is spread to both sides of the line, about 57 to 63 here, so 61 is lit and 70 is
  // not.
  EXPECT_EQ(At(110, 61), 0xffffffffu);
  EXPECT_EQ(At(110, 70), kBlack);
}

TEST_F(SdlOffscreenTest, QuadsStretchFlipTintAndRotate) {
  TextureId tex = Texture2x2();
  TextureQuad q;
  q.texture = tex;
  q.dest = {0, 0, 40, 40};
  backend->Text().ClearCache();
  backend->DrawQuad(q);
  // Linear filtering blends near the middle; sample the corners' quarters.
  EXPECT_GT(PixelR(At(4, 4)), 200);   // red top-left
  EXPECT_GT(PixelB(At(4, 36)), 200);  // blue bottom-left
  q.dest = {50, 0, 40, 40};
  q.flipX = true;
  backend->DrawQuad(q);
  EXPECT_GT(PixelG(At(54, 4)), 200);  // green now top-left
  q.dest = {100, 0, 40, 40};
  q.flipX = false;
  q.tint = {0.5f, 0.5f, 0.5f, 1.0f};
  backend->DrawQuad(q);
  // The tint multiplies the texture: 255 * 0.5 is about 128. The wider tolerance allows for
  // filtering between texels.
  EXPECT_NEAR(PixelR(At(104, 4)), 128, 12);
  // A tall thin bar turned 90° about its centre lies across.
  const uint32_t white = 0xffffffffu;
  TextureId bar = backend->CreateTexture(1, 1, &white);
  TextureQuad r;
  r.texture = bar;
  // The centre is (155, 85), so after the turn the bar covers x 130 to 180 and y 80 to 90. The
  // point (135, 85) is lit only if it turned, and (155, 65) only if it did not.
  r.dest = {150, 60, 10, 50};
  r.rotation = 90;
  backend->DrawQuad(r);
  EXPECT_EQ(At(135, 85), white);
  EXPECT_EQ(At(155, 65), kBlack);
  // Four quads but two textures: drawing one again does not upload it again.
  EXPECT_EQ(backend->UploadedTextures(), 2);
}

TEST_F(SdlOffscreenTest, ChangedTexturePixelsAreUploadedAgain) {
  const uint32_t red = 0xff0000ffu, blue = 0x0000ffffu;
  TextureId tex = backend->CreateTexture(1, 1, &red);
  TextureQuad q;
  q.texture = tex;
  q.dest = {0, 0, 10, 10};
  backend->DrawQuad(q);
  EXPECT_EQ(At(5, 5), red);
  // The change goes straight to the registry and the backend is not told; it has to notice at the
  // next draw.
  TextureRegistry::Global().Update(tex, &blue);
  backend->DrawQuad(q);
  EXPECT_EQ(At(5, 5), blue);
  backend->DestroyTexture(tex);
  // Destroying through the backend drops the uploaded copy at once, without waiting for another
  // draw.
  EXPECT_EQ(backend->UploadedTextures(), 0);
  // Covers the blue square first, so that a leftover copy being drawn would show.
  backend->FillRect({0, 0, 10, 10}, Color::Black());
  backend->DrawQuad(q);  // unknown now: nothing
  EXPECT_EQ(At(5, 5), kBlack);
}

TEST_F(SdlOffscreenTest, UploadingLetsALazyTexturesPixelsGoAndKeepsOrdinaryOnes) {
  const uint32_t red = 0xff0000ffu, green = 0x00ff00ffu;
  TextureRegistry& registry = TextureRegistry::Global();
  int loads = 0;
  // The loader fills the span it is given and counts its own runs. It captures local variables by
  // reference, so it must not be called once this test has returned.
  TextureId lazy = registry.CreateLazy(1, 1, [&](std::span<uint32_t> out) {
    ++loads;
    out[0] = red;
    return true;
  });
  TextureId plain = registry.Create(1, 1, &green);
  TextureQuad q;
  q.texture = lazy;
  q.dest = {0, 0, 10, 10};
  backend->DrawQuad(q);
  q.texture = plain;
  q.dest = {20, 0, 10, 10};
  backend->DrawQuad(q);
  EXPECT_EQ(At(5, 5), red);
  EXPECT_EQ(At(25, 5), green);
  EXPECT_EQ(loads, 1);
  // After the upload the lazy texture's pixels are released, as its loader can produce them again.
  // The plain texture has no loader, so its pixels stay in the registry.
  EXPECT_TRUE(registry.Get(lazy).pixels.empty());
  EXPECT_EQ(registry.Get(plain).pixels.size(), 1u);
  // Drawn again from the uploaded copy: nothing is loaded a second time.
  q.texture = lazy;
  backend->DrawQuad(q);
  EXPECT_EQ(loads, 1);
}

TEST_F(SdlOffscreenTest, TrianglesFillWithVertexColoursAndSkipBadIndices) {
  const Vertex tri[3] = {{{10, 10}, {}, Color::Yellow()},
                         {{90, 10}, {}, Color::Yellow()},
                         {{10, 90}, {}, Color::Yellow()}};
  backend->DrawTriangles(kNoTexture, tri);
  // The long side runs along x + y = 100: (30, 30) lies inside with 60, (80, 80) outside with 160.
  EXPECT_GT(PixelG(At(30, 30)), 200);
  EXPECT_EQ(At(80, 80), kBlack);
  // Index 7 points past the three vertices, so the triangle must be left out instead of reading
  // beyond them.
  const int bad[3] = {0, 1, 7};
  const Vertex other[3] = {
      {{100, 10}, {}, Color::Red()}, {{190, 10}, {}, Color::Red()}, {{100, 90}, {}, Color::Red()}};
  backend->DrawTriangles(kNoTexture, other, bad);
  // This point would be inside the triangle if it were drawn.
  EXPECT_EQ(At(120, 30), kBlack);
}

TEST_F(SdlOffscreenTest, ClipRectKeepsDrawingInside) {
  backend->SetClipRect({0, 0, 50, 50});
  // The same full-surface fill is made with and without the clip, so only the clip can explain the
  // difference at (75, 25).
  backend->FillRect({0, 0, 200, 120}, Color::Red());
  EXPECT_EQ(At(25, 25), 0xff0000ffu);
  EXPECT_EQ(At(75, 25), kBlack);
  backend->ClearClipRect();
  backend->FillRect({0, 0, 200, 120}, Color::Green());
  EXPECT_EQ(At(75, 25), 0x00ff00ffu);
}

TEST_F(SdlOffscreenTest, TextShowsUpWhereItsAlignmentPutsIt) {
  if (!backend->Text().HasFont()) GTEST_SKIP() << "no font installed";
  Vec2 size = backend->MeasureText("Rampart", 24);
  EXPECT_GT(size.x, 50);
  EXPECT_GT(size.y, 20);
  backend->DrawText("Rampart", 100, 60, 24, Color::White(), TextAlign::Center);
  // The area the text should fill when its block is centred on (100, 60).
  Rect box{100 - size.x / 2, 60 - size.y / 2, size.x, size.y};
  EXPECT_GT(Lit(box), 100);
  EXPECT_EQ(Lit({0, 0, box.x - 1, 120}), 0);             // nothing left of the centred block
  EXPECT_EQ(backend->MeasureText("Rampart", 24), size);  // measured from the cache now
  Vec2 two = backend->MeasureText("Rampart\nRampart", 24);
  EXPECT_FLOAT_EQ(two.x, size.x);
  // Two lines must be clearly taller than one, but not exactly double, because line spacing can
  // differ from the height of a single line.
  EXPECT_GT(two.y, 1.6f * size.y);
}

TEST_F(SdlOffscreenTest, TextTakesTheColourAndAlphaItIsDrawnWith) {
  if (!backend->Text().HasFont()) GTEST_SKIP() << "no font installed";
  backend->DrawText("IIIIII", 10, 10, 40, Color::Red(), TextAlign::TopLeft, FontStyle::Bold);
  backend->DrawText("IIIIII", 10, 60, 40, Color::Red().WithAlpha(0.0f), TextAlign::TopLeft);
  std::vector<uint32_t> px;
  int w, h;
  ASSERT_TRUE(backend->ReadPixels(px, w, h));
  int red = 0, other = 0;
  // Stops above the second string, which is drawn from y = 60.
  for (int y = 0; y < 55; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t p = px[static_cast<size_t>(y) * w + x];
      // Smoothed edges are darker reds, still without green or blue. Any other lit pixel means
      // that the colour was mixed wrongly.
      if (p == kBlack) continue;
      (PixelG(p) == 0 && PixelB(p) == 0 ? red : other)++;
    }
  }
  EXPECT_GT(red, 100);
  EXPECT_EQ(other, 0);
  EXPECT_EQ(Lit({0, 56, 200, 64}), 0);  // fully transparent text draws nothing
}

TEST_F(SdlOffscreenTest, CyrillicAndGreekComeFromTheMainFont) {
  if (!backend->Text().HasFont()) GTEST_SKIP() << "no font installed";
  backend->DrawText("\xD0\x91\xD0\xBE\xD0\xB9 \xCE\x9C\xCE\xAC\xCF\x87\xCE\xB7", 5, 5, 24,
                    Color::White());  // "Бой Μάχη"
  EXPECT_GT(Lit({0, 0, 200, 40}), 100);
}

TEST_F(SdlOffscreenTest, ChineseFallsBackToACjkFontWhenOneIsInstalled) {
  if (!backend->Text().HasFont()) GTEST_SKIP() << "no font installed";
  // Used only to find out whether a suitable font is present; the renderer picks its fallback from
  // its own options.
  const char* cjk[] = {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                       "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                       "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
                       "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"};
  bool have = false;
  for (const char* f : cjk)
    have = have || std::filesystem::exists(f);
  if (!have) GTEST_SKIP() << "no CJK font installed";
  const char* battle = "\xE6\x88\x98\xE6\x96\x97";  // 战斗
  Vec2 size = backend->MeasureText(battle, 30);
  EXPECT_NEAR(size.x, 60, 8);  // two ideographs, one em each
  backend->DrawText(std::string("Lv 3 ") + battle, 5, 5, 30, Color::White());
  // The counted area starts after the measured Latin part, so only the two ideographs can light
  // it.
  EXPECT_GT(Lit({5 + backend->MeasureText("Lv 3 ", 30).x, 0, 70, 50}), 100);
}

class SdlTextCacheTest : public SdlOffscreenTest {
 protected:
  FontOptions Fonts() override {
    FontOptions f = DefaultFontOptions();
    // Room for two strings, so a third one is enough to force an eviction.
    f.cacheEntries = 2;
    return f;
  }
};

TEST_F(SdlTextCacheTest, RepeatedTextRendersOnceAndOldStringsAreEvicted) {
  if (!backend->Text().HasFont()) GTEST_SKIP() << "no font installed";
  SdlText& text = backend->Text();
  for (int i = 0; i < 50; ++i) {
    // Alpha runs from 0 to 0.98 while the string, size and style stay the same.
    backend->DrawText("Coins 120", 10, 10, 20, Color{1, 1, 1, i / 50.0f});
  }
  EXPECT_EQ(text.RenderCount(), 1u);  // fading text reuses the white render
  backend->DrawText("Coins 120", 10, 10, 20, Color::Red(), TextAlign::Top);
  EXPECT_EQ(text.RenderCount(), 1u);  // alignment of a single line needs no new render
  backend->DrawText("Mana 5", 10, 40, 20, Color::White());
  backend->DrawText("Wave 1", 10, 70, 20, Color::White());
  // Three strings have been drawn by now. The oldest, "Coins 120", had to make room for "Wave 1".
  EXPECT_EQ(text.CachedStrings(), 2u);
  uint64_t before = text.RenderCount();
  backend->DrawText("Wave 1", 10, 70, 20, Color::White());
  // The string drawn last is still cached, so the count stays put.
  EXPECT_EQ(text.RenderCount(), before);
  backend->DrawText("Coins 120", 10, 10, 20, Color::White());  // evicted: rendered again
  EXPECT_EQ(text.RenderCount(), before + 1);
}

TEST_F(SdlOffscreenTest, RecordingInFrontOfTheRendererRecordsAndSavesScreenshots) {
  RecordingRenderBackend recorder({1, 1}, backend.get());
  recorder.BeginFrame(Color::Black());
  recorder.FillRect({0, 0, 20, 20}, Color::Green());
  recorder.DrawText("Victory", 100, 60, 20, Color::White(), TextAlign::Center);
  // With a renderer behind it, the recorder reports that renderer's size and not its own 1x1.
  EXPECT_EQ(recorder.OutputSize(), (PixelSize{200, 120}));
  EXPECT_EQ(recorder.CurrentFrame().Count(DrawType::FillRect), 1);
  // Read from the inner backend directly, which shows that the call was passed on as well as
  // recorded.
  EXPECT_EQ(At(5, 5), 0x00ff00ffu);
  auto path = std::filesystem::temp_directory_path() / "rampart_sdl_screenshot_test.png";
  ASSERT_TRUE(SaveScreenshot(recorder, path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  std::filesystem::remove(path);
  RecordingRenderBackend alone;
  LogCapture log;
  // A recorder on its own has no pixels to save. The file was removed above, so its absence
  // afterwards shows that none was written.
  EXPECT_FALSE(SaveScreenshot(alone, path.string()));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SdlOffscreenTest, TexturesDestroyedInTheRegistryAreReleasedOnNextUse) {
  const uint32_t red = 0xff0000ffu;
  TextureId tex = backend->CreateTexture(1, 1, &red);
  TextureQuad q;
  q.texture = tex;
  q.dest = {0, 0, 10, 10};
  backend->DrawQuad(q);
  EXPECT_EQ(backend->UploadedTextures(), 1);
  // Removed behind the backend's back: the uploaded copy stays until the next draw with that id
  // finds the texture gone.
  TextureRegistry::Global().Destroy(tex);
  backend->DrawQuad(q);
  EXPECT_EQ(backend->UploadedTextures(), 0);
}

TEST(SdlWindowTest, OpensUnderTheOffscreenDriverWhenAskedFor) {
#if defined(__SANITIZE_ADDRESS__)
  // SDL's off-screen video driver leaks a few allocations once a window has a renderer (a
  // five-line C program shows the same), which LeakSanitizer would report as ours.
  GTEST_SKIP() << "SDL's off-screen window leaks under LeakSanitizer";
#endif
  // Must be set before the window opens, as SDL chooses its video driver when video starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  WindowOptions options;
  options.width = 320;
  options.height = 200;
  auto window = SdlWindow::Open(options, error);
  ASSERT_NE(window, nullptr) << error;
  EXPECT_EQ(window->OutputSize(), (PixelSize{320, 200}));
  EXPECT_EQ(window->PixelsPerPoint(), Vec2(1, 1));
  // Declared after the window, so it is destroyed first, while the window it draws into still
  // exists.
  SdlRenderBackend backend(*window);
  backend.BeginFrame(Color::Black());
  backend.FillRect({0, 0, 10, 10}, Color::Red());
  std::vector<uint32_t> px;
  int w, h;
  ASSERT_TRUE(backend.ReadPixels(px, w, h));
  // Pixel (5, 5), in row order as above: 5 * 320 + 5 = 1605.
  EXPECT_EQ(px[5 * w + 5], 0xff0000ffu);
  backend.EndFrame();
}

TEST(SdlWindowTest, WithoutADisplayTheErrorPointsToHeadless) {
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
    GTEST_SKIP() << "a display is reachable here";
  }
  // Copied into a string because the pointer from getenv may not survive the change of the
  // environment.
  std::string saved = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
  // The test above may have left "offscreen" here, and with it a window could open without any
  // display.
  unsetenv("SDL_VIDEODRIVER");
  std::string error;
  auto window = SdlWindow::Open({}, error);
  // Restored before the checks, so later tests find the driver they had whatever the result.
  if (!saved.empty()) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  EXPECT_EQ(window, nullptr);
  // The message must name the option that lets the program run without a display.
  EXPECT_NE(error.find("--headless"), std::string::npos) << error;
}

}  // namespace
}  // namespace rampart
