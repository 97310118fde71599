// The application icon shows the same picture at every size of the icon theme: transparent
// outside its rounded square, the sky at the top, the stone keep in the middle.
#include "content/ui_art/game_icon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

namespace rampart {
namespace {

struct Rgba {
  int r, g, b, a;
};

Rgba At(const PixelCanvas& icon, float u, float v) {
  const uint32_t p =
      icon.Get(static_cast<int>(u * icon.Width()), static_cast<int>(v * icon.Height()));
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xff),
          static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)};
}

TEST(GameIcon, EverySizeShowsTheSamePicture) {
  for (const int size : kGameIconSizes) {
    const PixelCanvas icon = PaintGameIcon(size);
    ASSERT_EQ(icon.Width(), size);
    ASSERT_EQ(icon.Height(), size);
    EXPECT_EQ(At(icon, 0.0f, 0.0f).a, 0) << size << ": the corner is outside the rounded square";
    EXPECT_EQ(At(icon, 0.99f, 0.99f).a, 0) << size;
    const Rgba sky = At(icon, 0.15f, 0.3f);
    EXPECT_EQ(sky.a, 255) << size;
    EXPECT_GT(sky.b, sky.r) << size << ": a blue sky at the top";
    const Rgba stone = At(icon, 0.37f, 0.5f);
    EXPECT_EQ(stone.a, 255) << size;
    EXPECT_GT(stone.r, 100) << size << ": light stone in the middle";
    EXPECT_LT(std::abs(stone.r - stone.b), 40) << size << ": grey, not sky";
  }
}

}  // namespace
}  // namespace rampart
