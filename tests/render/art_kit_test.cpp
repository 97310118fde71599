// Procedural interface art: shapes land where they should, icons are distinct, backgrounds
// tile, and registering makes named sprites.
#include <gtest/gtest.h>

#include <set>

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

TEST(ArtKitTest, StarsAreFilledOrHollowAndPointUp) {
  PixelCanvas full = Star(64, true);
  PixelCanvas empty = Star(64, false);
  EXPECT_EQ(Alpha(full, 32, 34), 255);
  EXPECT_GT(UnpackRgba(full.Get(32, 34)).r, 0.9f) << "gold";
  EXPECT_LT(UnpackRgba(empty.Get(32, 34)).r, 0.4f);
  EXPECT_GT(Alpha(full, 32, 6), 0) << "the top point";
  EXPECT_EQ(Alpha(full, 32, 62), 0) << "no point straight down";
  EXPECT_EQ(Alpha(full, 1, 1), 0);
}

TEST(ArtKitTest, EveryIconIsDrawnInsideItsSquareAndLooksDifferent) {
  std::set<std::vector<uint32_t>> seen;
  std::set<std::string> names;
  for (int i = 0; i <= static_cast<int>(Icon::Next); ++i) {
    Icon icon = static_cast<Icon>(i);
    SCOPED_TRACE(IconName(icon));
    PixelCanvas c = IconImage(icon, 48);
    int opaque = 0;
    for (uint32_t p : c.Pixels())
      opaque += PixelA(p) > 200;
    EXPECT_GT(opaque, 48 * 48 / 20);
    EXPECT_EQ(Alpha(c, 0, 0), 0);
    EXPECT_EQ(Alpha(c, 47, 47), 0);
    seen.insert(std::vector<uint32_t>(c.Pixels().begin(), c.Pixels().end()));
    names.insert(IconName(icon));
  }
  EXPECT_EQ(seen.size(), 12u);
  EXPECT_EQ(names.size(), 12u);
  // Pause has a gap down the middle; play is solid there.
  EXPECT_EQ(Alpha(IconImage(Icon::Pause, 48), 24, 24), 0);
  EXPECT_EQ(Alpha(IconImage(Icon::Play, 48), 24, 24), 255);
  // Symbols take the colour asked for.
  Color red = UnpackRgba(IconImage(Icon::Home, 48, Color::Red()).Get(15, 30));
  EXPECT_EQ(red, Color::Red());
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

TEST(ArtKitTest, RegisteringMakesNamedSprites) {
  TextureRegistry::Global().Clear();
  SpriteRegistry::Global().Clear();
  Sprite s = Register("ui/test", BarFill(64, 16, Color::Green()), {0, 0.5f}, 50);
  const Sprite* found = SpriteRegistry::Global().Find("ui/test");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->texture, s.texture);
  EXPECT_EQ(found->rect.width, 64);
  EXPECT_EQ(found->pivot, Vec2(0, 0.5f));
  EXPECT_EQ(found->pixelsPerUnit, 50);
  EXPECT_TRUE(TextureRegistry::Global().Contains(found->texture));

  RegisterStandardSprites();
  for (const char* name : {"ui/panel", "ui/button_green", "ui/star_full", "ui/star_empty",
                           "ui/bar_frame", "ui/bar_fill", "ui/dot", "icon/coin", "icon/next"}) {
    EXPECT_NE(SpriteRegistry::Global().Find(name), nullptr) << name;
  }
  SpriteRegistry::Global().Clear();
  TextureRegistry::Global().Clear();
}

}  // namespace
}  // namespace rampart
