// The later worlds' pictures come with the art catalogue (and so with its cache): published to
// the sprite registry they are exactly what the world's painters make, each on a texture of its
// own, and the battle finds them without painting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/art/art_catalog.h"
#include "content/art/background_art.h"
#include "content/art/world_look.h"
#include "content/world_art.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_registry.h"

namespace rampart {
namespace {

TEST(WorldArtCatalogueTest, LaterWorldsArePublishedAsTheirPaintersMakeThem) {
  TextureRegistry::Global().Clear();
  SpriteRegistry::Global().Clear();
  {
    ArtCatalog catalog(TextureRegistry::Global());
    ArtBuildOptions options;
    options.workers = 4;
    catalog.Build({}, options);
    catalog.PublishTo(SpriteRegistry::Global());
    for (int world = 2; world <= art::kWorldLookCount; ++world) {
      EXPECT_TRUE(HasWorldArt(world)) << world;
      EXPECT_FALSE(PaintWorldArt(world)) << world;  // nothing left to paint
      const art::WorldLook& look = art::WorldLookFor(world);
      std::vector<art::ArtSequence> painted = art::PaintWorldBackground(look);
      for (art::ArtSequence& seq : art::PaintWorldFoliage(look))
        painted.push_back(std::move(seq));
      painted.push_back(art::PaintWorldTree(look, std::string(look.foliageGroup), "Tree"));
      for (const art::ArtSequence& seq : painted) {
        const std::string name = seq.group + "/" + seq.anim;
        const Sprite* s = SpriteRegistry::Global().Find(name);
        ASSERT_NE(s, nullptr) << name;
        const art::Canvas& frame = seq.frames.front();
        TextureView view = TextureRegistry::Global().Acquire(s->texture);
        EXPECT_EQ(view.width, frame.Width()) << name;
        EXPECT_EQ(view.height, frame.Height()) << name;
        EXPECT_TRUE(std::vector<uint32_t>(view.pixels.begin(), view.pixels.end()) == frame.ToRgba())
            << name;
        EXPECT_EQ(s->rect, (Rect{0.0f, 0.0f, static_cast<float>(frame.Width()),
                                 static_cast<float>(frame.Height())}))
            << name;
        EXPECT_EQ(s->pivot, (Vec2{seq.pivotPx.x / static_cast<float>(frame.Width()),
                                  1.0f - seq.pivotPx.y / static_cast<float>(frame.Height())}))
            << name;
        EXPECT_EQ(s->pixelsPerUnit, seq.pixelsPerUnit) << name;
      }
    }
  }
  SpriteRegistry::Global().Clear();
  TextureRegistry::Global().Clear();
}

}  // namespace
}  // namespace rampart
