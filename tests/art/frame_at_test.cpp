// A stretched interface frame is a lazy texture: nothing is painted until it is first needed,
// and painting it again after its pixels were let go gives the same picture.
#include <gtest/gtest.h>

#include <vector>

#include "content/ui_art/battle_ui_art.h"
#include "platform/render/pixel.h"
#include "platform/render/texture_registry.h"

namespace rampart {
namespace {

TEST(FrameAtTest, IsPaintedWhenFirstNeededAndTheSameWhenPaintedAgain) {
  TextureRegistry& registry = TextureRegistry::Global();
  const Sprite sprite = FrameAt(GetBattleUiArt().panel, {300.0f, 160.0f});
  ASSERT_TRUE(sprite.IsValid());
  EXPECT_TRUE(registry.Get(sprite.texture).pixels.empty());

  TextureView view = registry.Acquire(sprite.texture);
  ASSERT_EQ(view.pixels.size(), static_cast<size_t>(view.width) * view.height);
  EXPECT_EQ(static_cast<float>(view.width), sprite.rect.width);
  // The parchment fills the middle.
  EXPECT_GT(PixelA(view.pixels[static_cast<size_t>(view.height / 2) * view.width + view.width / 2]),
            200);
  const std::vector<uint32_t> first(view.pixels.begin(), view.pixels.end());

  registry.ReleasePixels(sprite.texture);
  EXPECT_TRUE(registry.Get(sprite.texture).pixels.empty());
  view = registry.Acquire(sprite.texture);
  EXPECT_EQ(std::vector<uint32_t>(view.pixels.begin(), view.pixels.end()), first);
  // Asking again for the same frame and size gives the same texture.
  EXPECT_EQ(FrameAt(GetBattleUiArt().panel, {300.0f, 160.0f}).texture, sprite.texture);
}

}  // namespace
}  // namespace rampart
