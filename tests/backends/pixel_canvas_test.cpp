// The procedural art canvas: shapes cover what they should with soft edges, blending follows
// "over" compositing, both pixel formats read and write the texture format alike, and the
// result registers as a texture.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/pixel_canvas.h"
#include "platform/render/texture_registry.h"

namespace rampart {
namespace {

// Draws onto small canvases and reads single pixels back, packed with red in the highest byte and
// alpha in the lowest. Shapes are checked by alpha well inside, well outside and on the edge, and
// blending by worked colours. The later tests give PixelCanvas, with its 8-bit channels, and the
// float PremultipliedCanvas the same input, to show where they must agree and where only the float
// one stays exact. One test uploads to the global TextureRegistry and removes its texture again.
TEST(PixelCanvasTest, CircleIsSolidInsideClearOutsideAndSoftAtTheEdge) {
  PixelCanvas c(40, 40);
  c.FillCircle({20, 20}, 10, Color::Red());
  EXPECT_EQ(c.Get(20, 20), 0xff0000ffu);
  EXPECT_EQ(PixelA(c.Get(20, 5)), 0);
  EXPECT_EQ(PixelA(c.Get(35, 35)), 0);
  int partial = 0;
  for (int x = 0; x < 40; ++x) {
    uint8_t a = PixelA(c.Get(x, 20));
    partial += a > 0 && a < 255;
  }
  EXPECT_GE(partial, 1);  // anti-aliased rim
}

TEST(PixelCanvasTest, PolygonFollowsItsEdgesAndLineHasItsThickness) {
  PixelCanvas c(50, 50);
  const Vec2 tri[3] = {{0, 0}, {50, 0}, {0, 50}};
  c.FillPolygon(tri, Color::White());
  EXPECT_EQ(PixelA(c.Get(5, 5)), 255);
  EXPECT_EQ(PixelA(c.Get(45, 45)), 0);
  // The edge x + y = 50 cuts this pixel from corner to corner, so its alpha should be near 128.
  // The wide margin allows for coarse coverage sampling.
  EXPECT_NEAR(PixelA(c.Get(24, 25)), 128, 64);  // on the diagonal: about half covered
  PixelCanvas l(50, 20);
  l.DrawLine({5, 10}, {45, 10}, 4, Color::White());
  // Thickness 4 around y = 10 covers y from 8 to 12, so row 10 is solid and row 14 is untouched.
  EXPECT_EQ(PixelA(l.Get(25, 10)), 255);
  EXPECT_EQ(PixelA(l.Get(25, 14)), 0);
}

TEST(PixelCanvasTest, BlendingIsOverCompositing) {
  PixelCanvas c(2, 1, Color::Hex(0x0000ff));
  // Half of red over opaque blue: red 0.5, blue 0.5, and alpha 0.5 + 0.5 * 1 = 1.
  c.Blend(0, 0, Color{1, 0, 0, 0.5f});
  Color got = UnpackRgba(c.Get(0, 0));
  EXPECT_NEAR(got.r, 0.5f, 0.01f);
  EXPECT_NEAR(got.b, 0.5f, 0.01f);
  EXPECT_NEAR(got.a, 1.0f, 0.01f);
  PixelCanvas clear(1, 1);
  clear.Blend(0, 0, Color{0, 1, 0, 0.5f});  // over nothing keeps the colour, not a dark one
  EXPECT_NEAR(UnpackRgba(clear.Get(0, 0)).g, 1.0f, 0.01f);
  EXPECT_NEAR(UnpackRgba(clear.Get(0, 0)).a, 0.5f, 0.01f);
  c.Blend(-1, 0, Color::Red());  // outside: ignored
  c.Set(5, 5, Color::Red());
}

TEST(PixelCanvasTest, OutlineSurroundsShapesOnly) {
  PixelCanvas c(20, 20);
  // Covers columns and rows 8 to 11, so (7, 9) is the first pixel outside on the left, where a
  // one-pixel outline must land.
  c.FillRect({8, 8, 4, 4}, Color::White());
  c.Outline(Color::Black(), 1);
  EXPECT_EQ(c.Get(7, 9), 0x000000ffu);
  EXPECT_EQ(c.Get(9, 9), 0xffffffffu);
  EXPECT_EQ(PixelA(c.Get(2, 2)), 0);
}

TEST(PixelCanvasTest, NoiseIsRepeatableAndUploadRegistersThePixels) {
  PixelCanvas a(8, 8, Color::Hex(0x808080)), b(8, 8, Color::Hex(0x808080));
  // The same first argument and strength on equal canvases must give equal pixels, yet neighbours
  // within one canvas must differ.
  a.AddNoise(5, 0.2f);
  b.AddNoise(5, 0.2f);
  EXPECT_TRUE(std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin()));
  EXPECT_NE(a.Get(0, 0), a.Get(1, 0));
  Sprite s = a.MakeSprite({0.5f, 0.0f}, 50);
  ASSERT_TRUE(s.IsValid());
  TextureView view = TextureRegistry::Global().Get(s.texture);
  EXPECT_EQ(view.width, 8);
  // Rows are stored one after another, so (1, 1) is at 1 * 8 + 1 = 9.
  EXPECT_EQ(view.pixels[9], a.Get(1, 1));
  // 8 pixels at 50 pixels per unit make 0.16 units.
  EXPECT_EQ(s.WorldSize(), Vec2(0.16f, 0.16f));
  // The registry is global, so the texture would otherwise outlive this test.
  TextureRegistry::Global().Destroy(s.texture);
}

TEST(PixelCanvasTest, PremultipliedPixelsDoNotRoundBetweenLayers) {
  // A hundred layers of white too faint to move an 8-bit channel by half a step: 8-bit pixels
  // round each one away, float pixels add them up as the compositing formula says.
  PixelCanvas bytes(1, 1, Color::Black());
  PremultipliedCanvas floats(1, 1, Color::Black());
  for (int i = 0; i < 100; ++i) {
    // 0.0015 * 255 is about 0.38, less than half a step, so the byte canvas rounds back to black
    // after each layer.
    bytes.Blend(0, 0, Color{1, 1, 1, 0.0015f});
    floats.Blend(0, 0, Color{1, 1, 1, 0.0015f});
  }
  // Each layer leaves 0.9985 of the remaining distance to white. After a hundred layers that gives
  // about 0.139, or 35 to 36 steps of 255.
  const float exact = 1.0f - std::pow(1.0f - 0.0015f, 100.0f);
  EXPECT_NEAR(UnpackRgba(floats.Get(0, 0)).r, exact, 0.5f / 255.0f);
  EXPECT_EQ(bytes.Get(0, 0), 0x000000ffu);
}

TEST(PixelCanvasTest, BothFormatsReadAndWriteTextureRowsAlike) {
  // Includes a pixel with alpha 1, the hardest case: once multiplied by so small an alpha, its
  // colour would be lost in rounded bytes.
  const std::vector<uint32_t> rows = {0xff0000ffu, 0x20406080u, 0x00000000u,
                                      0x123456ffu, 0xffffff01u, 0x80808040u};
  PixelCanvas bytes = PixelCanvas::FromRgba(3, 2, rows);
  PremultipliedCanvas floats = PremultipliedCanvas::FromRgba(3, 2, rows);
  ASSERT_EQ(bytes.Width(), 3);
  ASSERT_EQ(floats.Height(), 2);
  EXPECT_EQ(bytes.ToRgba(), rows);
  EXPECT_EQ(floats.ToRgba(), rows) << "premultiplying and back keeps every byte";
  EXPECT_EQ(floats.Get(2, 1), 0x80808040u);
  EXPECT_EQ(floats.Get(3, 0), 0u) << "outside";
  // 4 by 2 needs eight pixels and there are six. A bad size gives an empty canvas, not a partly
  // filled one.
  EXPECT_TRUE(PixelCanvas::FromRgba(4, 2, rows).Empty()) << "too few pixels";
  EXPECT_TRUE(PremultipliedCanvas::FromRgba(0, 2, rows).Empty());
}

TEST(PixelCanvasTest, ShapesCoverTheSamePixelsInBothFormats) {
  PixelCanvas bytes(40, 40);
  PremultipliedCanvas floats(40, 40);
  const Vec2 tri[3] = {{2, 2}, {38, 6}, {6, 38}};
  bytes.FillPolygon(tri, Color::White());
  floats.FillPolygon(tri, Color::White());
  bytes.DrawLine({2, 30}, {38, 30}, 3, Color{1, 0, 0, 0.5f});
  floats.DrawLine({2, 30}, {38, 30}, 3, Color{1, 0, 0, 0.5f});
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      // The formats round at different points, so one step of difference is allowed. Green is
      // compared as well because the half-transparent red line over white halves it, which
      // exercises blending and not just coverage.
      ASSERT_NEAR(PixelA(bytes.Get(x, y)), PixelA(floats.Get(x, y)), 1) << x << "," << y;
      ASSERT_NEAR(PixelG(bytes.Get(x, y)), PixelG(floats.Get(x, y)), 1) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace rampart
