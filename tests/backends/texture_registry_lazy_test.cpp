// Lazy textures in the texture registry: pixels loaded when acquired, let go after an upload,
// loaded again when asked for; ordinary textures are never let go.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/texture_registry.h"

namespace rampart {
namespace {

// A 2 × 1 texture whose loader counts its calls and fills the pixels with `value`.
struct Counted {
  int loads = 0;
  uint32_t value = 0x11223344u;
  bool works = true;
  // The loader keeps a pointer to this object, so a Counted must stay alive and in place for as
  // long as the registry may call it.
  PixelLoader Loader() {
    return [this](std::span<uint32_t> out) {
      ++loads;
      for (uint32_t& p : out)
        p = value;
      // The pixels are written even when `works` is false, so a test can tell whether the output
      // of a failed load is shown.
      return works;
    };
  }
};

TEST(LazyTextureTest, LoadsWhenAcquiredAndAgainAfterRelease) {
  TextureRegistry reg;
  Counted source;
  TextureId id = reg.CreateLazy(2, 1, source.Loader());
  ASSERT_NE(id, kNoTexture);
  // Taken before the first load, so the check at the end covers the load, the release and the
  // reload.
  const uint64_t revision = reg.Get(id).revision;
  EXPECT_TRUE(reg.Get(id).pixels.empty());
  EXPECT_EQ(reg.Get(id).width, 2);
  EXPECT_EQ(source.loads, 0);

  TextureView view = reg.Acquire(id);
  ASSERT_EQ(view.pixels.size(), 2u);
  EXPECT_EQ(view.pixels[1], source.value);
  // The pixels are still held here, so this second acquire must not raise the count above 1.
  reg.Acquire(id);
  EXPECT_EQ(source.loads, 1);
  EXPECT_EQ(reg.Get(id).pixels.size(), 2u);

  reg.ReleasePixels(id);
  EXPECT_TRUE(reg.Get(id).pixels.empty());
  EXPECT_EQ(reg.Acquire(id).pixels[0], source.value);
  EXPECT_EQ(source.loads, 2);
  // Letting pixels go and loading them again is not a change of the picture.
  EXPECT_EQ(reg.Get(id).revision, revision);
}

TEST(LazyTextureTest, ResidentPixelsAreUsedFirstAndOrdinaryTexturesKeepTheirs) {
  TextureRegistry reg;
  Counted source;
  TextureId lazy = reg.CreateLazy(2, 1, source.Loader(), {7u, 8u});
  EXPECT_EQ(reg.Acquire(lazy).pixels[1], 8u);
  EXPECT_EQ(source.loads, 0);
  // Drops the given 7 and 8; from here on only the loader can supply pixels.
  reg.ReleasePixels(lazy);
  EXPECT_EQ(reg.Acquire(lazy).pixels[1], source.value);

  // No loader stands behind this one, so released pixels could not be brought back.
  TextureId plain = reg.Create(2, 1, std::vector<uint32_t>{5u, 6u});
  reg.ReleasePixels(plain);
  ASSERT_EQ(reg.Get(plain).pixels.size(), 2u);
  EXPECT_EQ(reg.Get(plain).pixels[0], 5u);
}

TEST(LazyTextureTest, AFailingLoaderLeavesItTransparentWithOneError) {
  TextureRegistry reg;
  Counted source;
  source.works = false;
  TextureId id = reg.CreateLazy(2, 1, source.Loader());
  LogCapture log;
  TextureView view = reg.Acquire(id);
  ASSERT_EQ(view.pixels.size(), 2u);
  // The loader wrote 0x11223344 before it returned false, yet 0 is shown.
  EXPECT_EQ(view.pixels[0], 0u);
  reg.ReleasePixels(id);
  reg.Acquire(id);
  // The failure is remembered: a release and a second acquire bring neither another call nor
  // another log entry.
  EXPECT_EQ(source.loads, 1);
  EXPECT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(log.ContainsFragment("could not be loaded"));
}

TEST(LazyTextureTest, AnUpdateMakesItOrdinary) {
  TextureRegistry reg;
  Counted source;
  TextureId id = reg.CreateLazy(2, 1, source.Loader());
  const uint32_t next[2] = {1u, 2u};
  // The loader would bring back the old picture, so the new pixels must survive a release.
  ASSERT_TRUE(reg.Update(id, next));
  reg.ReleasePixels(id);
  ASSERT_EQ(reg.Get(id).pixels.size(), 2u);
  EXPECT_EQ(reg.Get(id).pixels[1], 2u);
  EXPECT_EQ(source.loads, 0);
}

TEST(LazyTextureTest, RefusesMissingLoadersAndMismatchedPixels) {
  TextureRegistry reg;
  LogCapture log;
  Counted source;
  EXPECT_EQ(reg.CreateLazy(2, 1, PixelLoader{}), kNoTexture);
  // Three pixels do not fit 2 × 1 = 2.
  EXPECT_EQ(reg.CreateLazy(2, 1, source.Loader(), {1u, 2u, 3u}), kNoTexture);
  EXPECT_EQ(reg.CreateLazy(0, 1, source.Loader()), kNoTexture);
  EXPECT_EQ(reg.Create(2, 2, std::vector<uint32_t>{1u}), kNoTexture);
  EXPECT_EQ(reg.Count(), 0);
  EXPECT_EQ(log.Entries().size(), 4u);
}

}  // namespace
}  // namespace rampart
