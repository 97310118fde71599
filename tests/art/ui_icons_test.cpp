// The game's interface icons and stars: shapes land where they should, icons are distinct, and
// registering makes named sprites.
#include <gtest/gtest.h>

#include <set>

#include "content/ui_art/ui_icons.h"
#include "platform/render/art_kit.h"
#include "platform/render/texture_registry.h"

namespace rampart {
namespace {

using namespace ui_icons;
using artkit::BarFill;
using artkit::Register;

// Alpha as a whole number from 0 to 255.
int Alpha(const PixelCanvas& c, int x, int y) {
  return PixelA(c.Get(x, y));
}

TEST(UiIconsTest, StarsAreFilledOrHollowAndPointUp) {
  PixelCanvas full = Star(64, true);
  PixelCanvas empty = Star(64, false);
  EXPECT_EQ(Alpha(full, 32, 34), 255);
  EXPECT_GT(UnpackRgba(full.Get(32, 34)).r, 0.9f) << "gold";
  // Red separates the two stars at the same pixel: above 0.9 in the gold fill, below 0.4 in the
  // hollow one.
  EXPECT_LT(UnpackRgba(empty.Get(32, 34)).r, 0.4f);
  EXPECT_GT(Alpha(full, 32, 6), 0) << "the top point";
  EXPECT_EQ(Alpha(full, 32, 62), 0) << "no point straight down";
  EXPECT_EQ(Alpha(full, 1, 1), 0);
}

TEST(UiIconsTest, EveryIconIsDrawnInsideItsSquareAndLooksDifferent) {
  // Sets drop duplicates, so two icons with the same pixels, or two with the same name, would
  // leave fewer than 12 entries.
  std::set<std::vector<uint32_t>> seen;
  std::set<std::string> names;
  // The walk ends at Icon::Next, so an icon declared after it would not be visited, and one added
  // before it changes the counts of 12 below.
  for (int i = 0; i <= static_cast<int>(Icon::Next); ++i) {
    Icon icon = static_cast<Icon>(i);
    SCOPED_TRACE(IconName(icon));
    PixelCanvas c = IconImage(icon, 48);
    int opaque = 0;
    for (uint32_t p : c.Pixels())
      opaque += PixelA(p) > 200;
    // Integer division makes the floor 115 of the 2304 pixels, about a twentieth of the square.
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
  // The match is exact, alpha included, so the sampled pixel has to lie well inside the symbol and
  // not on its soft rim.
  EXPECT_EQ(red, Color::Red());
}

TEST(UiIconsTest, RegisteringMakesNamedSprites) {
  // Both registries are shared by the whole process: they are emptied first so that a sprite left
  // by another test cannot satisfy Find, and again at the end so that nothing leaks out.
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
    // EXPECT carries on after a failure, so a single run lists all the missing names.
    EXPECT_NE(SpriteRegistry::Global().Find(name), nullptr) << name;
  }
  SpriteRegistry::Global().Clear();
  TextureRegistry::Global().Clear();
}

}  // namespace
}  // namespace rampart
