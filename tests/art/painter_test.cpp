/*
 * Draws small shapes on fresh canvases and reads pixels back, alpha through AlphaAt and colour
 * through At, both as floats from 0 to 1. Pixel rows grow downwards unless a world space has been
 * set, so sample points are picked by their distance from a shape's centre or rim. Areas are
 * measured by summing alpha, which counts a partly covered rim pixel by its share. The affine map
 * and the periodic noise are checked on numbers alone, without a canvas.
 */
#include "content/art/painter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/art/noise.h"
#include "content/art/palette.h"

namespace rampart::art {
namespace {

// For opaque paint the sum is the area in pixels: a rim pixel that is half covered adds 0.5.
float TotalAlpha(const Canvas& c) {
  float sum = 0.0f;
  for (int y = 0; y < c.Height(); ++y) {
    for (int x = 0; x < c.Width(); ++x)
      sum += c.AlphaAt(x, y);
  }
  return sum;
}

TEST(Painter, ShapeAreasMatchTheirGeometry) {
  struct Case {
    const char* name;
    float expected;
    void (*paint)(Canvas&);
  };
  // Ellipse and box take half sizes: {30, 10} gives an area of π·30·10, {20, 10} gives 40 × 20 =
  // 800. The capsule is a 40 × 10 strip plus two half discs of radius 5.
  const Case cases[] = {
      {"circle r20", kPi * 400.0f,
       [](Canvas& c) {
         c.Circle({50, 50}, 20, Paint::Solid(Color::White()));
       }},
      {"ellipse 30x10 turned", kPi * 300.0f,
       [](Canvas& c) {
         c.Ellipse({50, 50}, {30, 10}, 37.0f, Paint::Solid(Color::White()));
       }},
      {"box 40x20 turned", 800.0f,
       [](Canvas& c) {
         c.RoundRect({50, 50}, {20, 10}, 0, 25.0f, Paint::Solid(Color::White()));
       }},
      {"triangle", 0.5f * 60.0f * 40.0f,
       [](Canvas& c) {
         Vec2 pts[] = {{20, 20}, {80, 20}, {20, 60}};
         c.Polygon(pts, Paint::Solid(Color::White()));
       }},
      {"capsule", 40.0f * 10.0f + kPi * 25.0f,
       [](Canvas& c) {
         c.Capsule({30, 50}, {70, 50}, 5, 5, Paint::Solid(Color::White()));
       }},
  };
  for (const Case& k : cases) {
    Canvas canvas(100, 100);
    k.paint(canvas);
    EXPECT_NEAR(TotalAlpha(canvas), k.expected, k.expected * 0.02f) << k.name;
  }
}

TEST(Painter, EdgesAreAntiAliasedNotStepped) {
  Canvas canvas(64, 64);
  canvas.Circle({32, 32}, 20.3f, Paint::Solid(Color::White()));
  int partial = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      float a = canvas.AlphaAt(x, y);
      // The rim is about 2π·20.3 ≈ 128 pixels long; a stepped edge would count 0 here.
      if (a > 0.05f && a < 0.95f) ++partial;
    }
  }
  // A circle's rim of about 2πr pixels should be mostly partial coverage.
  EXPECT_GT(partial, 60);
  EXPECT_FLOAT_EQ(canvas.AlphaAt(32, 32), 1.0f);
  EXPECT_FLOAT_EQ(canvas.AlphaAt(2, 2), 0.0f);
}

TEST(Painter, WorldSpaceIsYUpAroundTheOrigin) {
  Canvas canvas(100, 100);
  canvas.SetWorldSpace({50, 90}, 10.0f);  // origin near the bottom, 10 px per unit
  canvas.Circle({0, 4}, 1.0f, Paint::Solid(Color::White()));
  EXPECT_GT(canvas.AlphaAt(50, 50), 0.9f);  // 4 units up = 40 px above the origin
  // The circle reaches one unit, or 10 px, around row 50, so the origin's own row stays bare.
  EXPECT_EQ(canvas.AlphaAt(50, 90), 0.0f);
}

TEST(Painter, OutlineSitsInsideTheEdge) {
  Canvas canvas(60, 60);
  Paint p = Paint::Solid(Color::White());
  p.WithOutline(Color::Black(), 3.0f);
  canvas.Circle({30, 30}, 20, p);
  EXPECT_LT(canvas.At(30, 11).r, 0.1f);  // 1.5 px inside the rim: ink
  EXPECT_GT(canvas.At(30, 30).r, 0.9f);  // centre: fill
  // Row 8 lies outside the radius of 20, where an outline drawn outwards from the edge would show.
  EXPECT_EQ(canvas.AlphaAt(30, 8), 0.0f);
}

TEST(Painter, BlendModes) {
  Canvas canvas(40, 40);
  canvas.FillRect({0, 0, 20, 40}, Paint::Solid(Color::Hex(0x204080)));
  // Atop only paints where something is already painted.
  canvas.FillRect({10, 0, 30, 40}, Paint::Solid(Color::Red()).WithBlend(Blend::Atop));
  // Column 15 lies in both rectangles, column 30 in the red one alone.
  EXPECT_GT(canvas.At(15, 20).r, 0.95f);
  EXPECT_EQ(canvas.AlphaAt(30, 20), 0.0f);
  // Erase cuts a hole.
  canvas.Circle({5, 20}, 3, Paint::Solid(Color::White()).WithBlend(Blend::Erase));
  EXPECT_EQ(canvas.AlphaAt(5, 20), 0.0f);
  // Add brightens without darkening.
  Color before = canvas.At(2, 2);
  canvas.Circle({2, 2}, 4, Glow(Color{0.5f, 0.5f, 0.5f, 1.0f}));
  Color after = canvas.At(2, 2);
  EXPECT_GT(after.g, before.g);
  EXPECT_GE(after.b, before.b);
}

TEST(Painter, ClearAfterPaintingLeavesNothing) {
  Canvas canvas(50, 50);
  canvas.Circle({25, 25}, 10, Paint::Solid(Color::White()));
  canvas.Clear();
  EXPECT_EQ(TotalAlpha(canvas), 0.0f);
  EXPECT_TRUE(canvas.ContentBox().Empty());
}

TEST(Painter, SilhouetteOutlineSurroundsTheShape) {
  Canvas canvas(60, 60);
  canvas.Circle({30, 30}, 10, Paint::Solid(Color::White()));
  canvas.SilhouetteOutline(Color::Black(), 3.0f);
  EXPECT_GT(canvas.AlphaAt(30, 18), 0.9f);  // 2 px outside the circle
  EXPECT_LT(canvas.At(30, 18).r, 0.05f);
  EXPECT_GT(canvas.At(30, 30).r, 0.95f);
  // The outline ends 10 + 3 = 13 px from the centre, and row 14 is about 16 px away.
  EXPECT_EQ(canvas.AlphaAt(30, 14), 0.0f);
}

TEST(Painter, RgbaIsStraightAlpha) {
  Canvas canvas(4, 4);
  Paint p = Paint::Solid(Color{1.0f, 0.0f, 0.0f, 0.5f});
  canvas.FillRect({0, 0, 4, 4}, p);
  std::vector<uint32_t> rgba = canvas.ToRgba();
  // Half alpha rounds to 0x80 while red stays 0xff; premultiplied red would have been halved too.
  EXPECT_EQ(rgba[5], 0xff000080u);
}

TEST(Painter, AffineInverseUndoesTheMap) {
  Affine m = Affine::Translate({3, -2}) * Affine::Rotate(30) * Affine::Scaling(2, 2);
  Vec2 p{1.5f, -4.0f};
  Vec2 back = m.Inverse().Apply(m.Apply(p));
  EXPECT_NEAR(back.x, p.x, 1e-4f);
  EXPECT_NEAR(back.y, p.y, 1e-4f);
  // Rotation and translation leave the scale alone, so the factor of 2 comes through.
  EXPECT_NEAR(m.Scale(), 2.0f, 1e-5f);
}

TEST(Noise, PeriodicNoiseRepeatsAcrossThePeriod) {
  Noise noise(7);
  for (float y : {0.3f, 2.7f, 9.1f}) {
    for (float x : {0.0f, 0.4f, 3.9f}) {
      // The shift equals the period of 8 passed last; the tolerance absorbs the float rounding of
      // x + 8.
      EXPECT_NEAR(noise.Fractal(x, y, 4, 0.5f, 8), noise.Fractal(x + 8.0f, y, 4, 0.5f, 8), 1e-5f);
    }
  }
  float v = noise.Value(1.3f, 2.2f);
  EXPECT_GE(v, 0.0f);
  EXPECT_LE(v, 1.0f);
}

}  // namespace
}  // namespace rampart::art
