// Procedural interface art: shapes land where they should and backgrounds tile.
#include <gtest/gtest.h>

#include "platform/render/art_kit.h"
#include "platform/render/texture_registry.h"

namespace rampart {
namespace {

using namespace artkit;

int Alpha(const PixelCanvas& c, int x, int y) {
  return PixelA(c.Get(x, y));
}

TEST(ArtKitTest, PanelsHaveRoundCornersABorderAndAFill) {
  PanelStyle style;
  style.highlight = Color::Clear();
  PixelCanvas panel = RoundedPanel(100, 60, style);
  EXPECT_EQ(Alpha(panel, 0, 0), 0) << "corner cut by the radius";
  EXPECT_EQ(Alpha(panel, 50, 30), 255);
  Color border = UnpackRgba(panel.Get(1, 30));
  EXPECT_NEAR(border.r, style.border.r, 0.02f);
  EXPECT_NEAR(border.b, style.border.b, 0.02f);
  // The fill is lighter at the top than at the bottom.
  EXPECT_GT(UnpackRgba(panel.Get(50, 8)).b, UnpackRgba(panel.Get(50, 52)).b);
  Vec4 slice = PanelSliceBorder(style);
  EXPECT_EQ(slice.x, 20);
  EXPECT_EQ(slice.w, 20);
}

TEST(ArtKitTest, SoftDotsFadeFromTheCentre) {
  PixelCanvas dot = SoftDot(32);
  EXPECT_GT(Alpha(dot, 16, 16), 240);
  EXPECT_GT(Alpha(dot, 16, 16), Alpha(dot, 16, 8));
  EXPECT_GT(Alpha(dot, 16, 8), Alpha(dot, 16, 2));
  EXPECT_EQ(Alpha(dot, 0, 0), 0);
}

TEST(ArtKitTest, SkyRunsThroughItsThreeColours) {
  PixelCanvas sky = SkyGradient(4, 100, Color::Black(), Color::Red(), Color::White(), 0.5f);
  EXPECT_LT(UnpackRgba(sky.Get(0, 0)).r, 0.05f);
  EXPECT_NEAR(UnpackRgba(sky.Get(3, 50)).r, 1.0f, 0.02f);
  EXPECT_NEAR(UnpackRgba(sky.Get(3, 50)).g, 0.0f, 0.02f);
  EXPECT_GT(UnpackRgba(sky.Get(2, 99)).g, 0.95f);
}

TEST(ArtKitTest, HillsTileAcrossTheWidthAndFillTheBottom) {
  PixelCanvas hills = Hills(200, 100, Color::Green(), 42);
  // The columns either side of the seam have nearly the same outline.
  int first = 0, last = 0;
  for (int y = 0; y < 100; ++y) {
    first += Alpha(hills, 0, y);
    last += Alpha(hills, 199, y);
  }
  EXPECT_NEAR(first, last, 255 * 2);
  for (int x = 0; x < 200; x += 20) {
    EXPECT_EQ(Alpha(hills, x, 99), 255);
    EXPECT_EQ(Alpha(hills, x, 0), 0);
  }
  // Another seed paints another outline.
  std::vector<uint32_t> a(hills.Pixels().begin(), hills.Pixels().end());
  PixelCanvas other = Hills(200, 100, Color::Green(), 43);
  EXPECT_NE(a, std::vector<uint32_t>(other.Pixels().begin(), other.Pixels().end()));
}

}  // namespace
}  // namespace rampart
