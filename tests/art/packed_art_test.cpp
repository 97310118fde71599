// Packing painted frames onto pages: a trimmed frame keeps only its painted part and a rim,
// yet every pixel stays where it was relative to the pivot, and the pages get smaller.
#include "content/art/packed_art.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "content/art/painter.h"

namespace rampart::art {
namespace {

constexpr int kWidth = 40, kHeight = 30;
constexpr Vec2 kPivotPx{20.0f, 28.0f};

// A frame of the test's size with opaque blocks of the colour at the given pixels (x, y, w, h).
Canvas FrameWith(std::vector<std::array<int, 4>> blocks, uint32_t colour) {
  std::vector<uint32_t> rgba(kWidth * kHeight, 0u);
  for (const auto& [x0, y0, w, h] : blocks) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        rgba[y * kWidth + x] = colour;
  }
  return Canvas::FromRgba(kWidth, kHeight, rgba.data());
}

std::vector<ArtSequence> Painted(bool trim) {
  ArtSequence seq;
  seq.group = "Test";
  seq.anim = "walk";
  seq.pivotPx = kPivotPx;
  seq.trimFrames = trim;
  seq.frames.push_back(FrameWith({{5, 4, 3, 2}}, 0xff0000ffu));
  seq.frames.push_back(FrameWith({{30, 20, 4, 6}, {12, 27, 2, 3}}, 0x00ff00ffu));
  seq.frames.push_back(FrameWith({}, 0u));                                       // nothing painted
  seq.frames.push_back(FrameWith({{0, 0, 1, 1}, {39, 29, 1, 1}}, 0x0000ffffu));  // both corners
  std::vector<ArtSequence> out;
  out.push_back(std::move(seq));
  return out;
}

// The packed pixel at (dx, dy) pixels from the frame's pivot (x right, y down); transparent
// outside the frame.
uint32_t AtPivotOffset(const PackedArt& packed, const PackedFrame& f, int dx, int dy) {
  const float px = f.pivot.x * f.width + dx;
  const float py = (1.0f - f.pivot.y) * f.height + dy;
  const int x = static_cast<int>(std::lround(px)), y = static_cast<int>(std::lround(py));
  if (x < 0 || y < 0 || x >= f.width || y >= f.height) return 0u;
  const PackedPage& page = packed.pages[f.page];
  return page.pixels[static_cast<size_t>(f.y + y) * page.width + f.x + x];
}

size_t PagePixels(const PackedArt& packed) {
  size_t n = 0;
  for (const PackedPage& p : packed.pages)
    n += p.pixels.size();
  return n;
}

TEST(PackedArtTest, TrimmedFramesKeepEveryPixelWhereItWasFromThePivot) {
  const PackedArt whole = PackArt(Painted(false));
  const PackedArt trimmed = PackArt(Painted(true));
  ASSERT_EQ(whole.sequences.size(), 1u);
  ASSERT_EQ(trimmed.sequences.size(), 1u);
  const auto& wholeFrames = whole.sequences[0].frames;
  const auto& trimmedFrames = trimmed.sequences[0].frames;
  ASSERT_EQ(trimmedFrames.size(), wholeFrames.size());
  for (size_t i = 0; i < wholeFrames.size(); ++i) {
    EXPECT_EQ(wholeFrames[i].width, kWidth);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const int dx = x - static_cast<int>(kPivotPx.x), dy = y - static_cast<int>(kPivotPx.y);
        ASSERT_EQ(AtPivotOffset(trimmed, trimmedFrames[i], dx, dy),
                  AtPivotOffset(whole, wholeFrames[i], dx, dy))
            << "frame " << i << " pixel " << x << "," << y;
      }
    }
  }
  // The painted part and a rim of one pixel, inside the frame.
  EXPECT_EQ(trimmedFrames[0].width, 3 + 2 * kTrimRim);
  EXPECT_EQ(trimmedFrames[0].height, 2 + 2 * kTrimRim);
  EXPECT_EQ(trimmedFrames[1].width, 34 - 12 + 2 * kTrimRim);
  EXPECT_EQ(trimmedFrames[1].height, 30 - 20 + kTrimRim);
  EXPECT_EQ(trimmedFrames[2].width * trimmedFrames[2].height, 1);
  EXPECT_EQ(trimmedFrames[3].width, kWidth);
  EXPECT_LT(PagePixels(trimmed), PagePixels(whole) / 2);
}

TEST(PackedArtTest, UntrimmedFramesKeepTheSequencesBoundsAndPivot) {
  const PackedArt whole = PackArt(Painted(false));
  for (const PackedFrame& f : whole.sequences[0].frames) {
    EXPECT_EQ(f.width, kWidth);
    EXPECT_EQ(f.height, kHeight);
    EXPECT_FLOAT_EQ(f.pivot.x, kPivotPx.x / kWidth);
    EXPECT_FLOAT_EQ(f.pivot.y, 1.0f - kPivotPx.y / kHeight);
  }
  EXPECT_EQ(whole.pages[0].width, kPackPageWidth);
}

}  // namespace
}  // namespace rampart::art
