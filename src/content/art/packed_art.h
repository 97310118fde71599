// The catalogue's art ready for textures: painted frames laid out on pages of 8-bit pixels, with
// each sequence's frames as rectangles on those pages. Packing is a pure function of the painted
// sequences, so it runs on the painting threads, and the same pages go into the art cache file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/art/art_sequence.h"
#include "platform/base/math.h"

namespace rampart::art {

/// One texture's worth of pixels: a page of packed frames or a picture with a texture of its own.
struct PackedPage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBBAA, rows top to bottom
};

/// Where one frame sits: its page (an index into PackedArt::pages), its rectangle in that page's
/// pixels, and the sprite's pivot (0 … 1 from the bottom left) and scale.
struct PackedFrame {
  uint32_t page = 0;
  int x = 0, y = 0, width = 0, height = 0;
  Vec2 pivot;
  float pixelsPerUnit = 100.0f;
};

struct PackedSequence {
  std::string group;
  std::string anim;
  std::vector<ArtAnchor> anchors;
  std::vector<PackedFrame> frames;
};

/// The pages and sequences of one painting job, sequences in painting order.
struct PackedArt {
  std::vector<PackedPage> pages;
  std::vector<PackedSequence> sequences;
};

/// Gap between packed frames, width of a page and its tallest height before another starts:
/// they shape the pages, so they are part of the art cache's key.
inline constexpr int kPackGap = 2;
inline constexpr int kPackPageWidth = 2048;
inline constexpr int kPackPageHeight = 4096;
/// Pages of trimmed frames are a multiple of this wide (see ArtSequence::trimFrames).
inline constexpr int kPackWidthStep = 128;

/// Packs the frames onto shelves of pages, tallest first (sequences with a texture of their own
/// get a page per frame, after the shared ones), and converts them to 8-bit pixels. The painted
/// frames are freed as they are copied.
PackedArt PackArt(std::vector<ArtSequence> painted);

}  // namespace rampart::art
