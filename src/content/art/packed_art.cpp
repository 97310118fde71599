#include "content/art/packed_art.h"

#include <algorithm>
#include <cstdint>

#include "platform/render/texture_registry.h"

namespace rampart::art {

namespace {

// A frame to pack: its sequence and frame index, the part of it packed, and where the shelf
// packer puts it.
struct Slot {
  size_t seq = 0, frame = 0;
  PixelBox box;
  int page = 0, x = 0, y = 0;
};

// The part of a frame that is packed: all of it, or for a trimmed sequence its painted part
// with a rim of kTrimRim transparent pixels (a frame with nothing painted keeps one pixel).
PixelBox PackedBox(const ArtSequence& seq, const Canvas& f) {
  const PixelBox whole{0, 0, f.Width(), f.Height()};
  if (!seq.trimFrames) return whole;
  // Any alpha that is not 0 in 8 bits counts as painted.
  const PixelBox painted = f.ContentBox(0.25f / 255.0f);
  if (painted.Empty()) return {0, 0, std::min(f.Width(), 1), std::min(f.Height(), 1)};
  return {std::max(painted.x0 - kTrimRim, 0), std::max(painted.y0 - kTrimRim, 0),
          std::min(painted.x1 + kTrimRim, f.Width()), std::min(painted.y1 + kTrimRim, f.Height())};
}

PackedFrame FrameAt(uint32_t page, int x, int y, const ArtSequence& seq, const PixelBox& box) {
  PackedFrame out;
  out.page = page;
  out.x = x;
  out.y = y;
  out.width = box.Width();
  out.height = box.Height();
  out.pivot = {
      (seq.pivotPx.x - static_cast<float>(box.x0)) / static_cast<float>(box.Width()),
      1.0f - (seq.pivotPx.y - static_cast<float>(box.y0)) / static_cast<float>(box.Height())};
  out.pixelsPerUnit = seq.pixelsPerUnit;
  return out;
}

// Shelves: fill a row left to right, start a new row below, a new page when full. Returns the
// heights of the pages used; the slots get their places.
std::vector<int> PlaceOnShelves(std::vector<Slot>& slots, int pageWidth) {
  std::vector<size_t> order(slots.size());
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return slots[a].box.Height() > slots[b].box.Height();
  });
  std::vector<int> pageHeights{0};
  int x = 0, y = 0, shelf = 0, page = 0;
  for (size_t i : order) {
    int w = slots[i].box.Width() + kPackGap, h = slots[i].box.Height() + kPackGap;
    if (x + w > pageWidth) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    if (y + h > kPackPageHeight && y > 0) {
      ++page;
      pageHeights.push_back(0);
      x = y = shelf = 0;
    }
    slots[i].page = page;
    slots[i].x = x;
    slots[i].y = y;
    x += w;
    shelf = std::max(shelf, h);
    pageHeights[page] = std::max(pageHeights[page], y + h);
  }
  return pageHeights;
}

// Pages are kPackPageWidth wide, or as wide as the widest frame. (A narrower page would waste
// fewer pixels, but it moves the frames: plants bent from texture coordinates would then sample
// their pixels a rounding apart, so the layout stays what it has always been.) Pages of trimmed
// frames only, whose placement changes no pixel, take the width of kPackWidthStep steps that
// gives the fewest pixels in all (the narrower on a tie).
int PageWidth(const std::vector<ArtSequence>& painted, std::vector<Slot>& slots) {
  int widest = 0;
  bool allTrimmed = true;
  for (const Slot& s : slots) {
    widest = std::max(widest, s.box.Width() + kPackGap);
    allTrimmed = allTrimmed && painted[s.seq].trimFrames;
  }
  const int standard = std::clamp(widest, kPackPageWidth, TextureRegistry::kMaxSide);
  if (!allTrimmed) return standard;
  int best = standard;
  size_t fewest = SIZE_MAX;
  for (int width = kPackWidthStep; width <= standard; width += kPackWidthStep) {
    if (width < widest) continue;
    size_t pixels = 0;
    for (int height : PlaceOnShelves(slots, width))
      pixels += static_cast<size_t>(width) * height;
    if (pixels < fewest) {
      fewest = pixels;
      best = width;
    }
  }
  return best;
}

}  // namespace

PackedArt PackArt(std::vector<ArtSequence> painted) {
  std::vector<Slot> slots;
  for (size_t s = 0; s < painted.size(); ++s) {
    if (painted[s].ownTexture) continue;
    for (size_t f = 0; f < painted[s].frames.size(); ++f)
      slots.push_back({s, f, PackedBox(painted[s], painted[s].frames[f])});
  }
  PackedArt out;
  if (!slots.empty()) {
    const int width = PageWidth(painted, slots);
    for (int height : PlaceOnShelves(slots, width))
      out.pages.push_back({width, height, {}});
  }
  const size_t sharedPages = out.pages.size();
  // Sequences and their frames' places, in painting order; pictures of their own get pages
  // after the shared ones.
  std::vector<size_t> firstSlot(painted.size(), 0);
  for (size_t i = slots.size(); i-- > 0;)
    firstSlot[slots[i].seq] = i;
  for (size_t s = 0; s < painted.size(); ++s) {
    const ArtSequence& seq = painted[s];
    PackedSequence entry{seq.group, seq.anim, seq.anchors, {}};
    for (size_t f = 0; f < seq.frames.size(); ++f) {
      const Canvas& frame = seq.frames[f];
      if (seq.ownTexture) {
        auto page = static_cast<uint32_t>(out.pages.size());
        out.pages.push_back({frame.Width(), frame.Height(), frame.ToRgba()});
        entry.frames.push_back(FrameAt(page, 0, 0, seq, {0, 0, frame.Width(), frame.Height()}));
      } else {
        const Slot& slot = slots[firstSlot[s] + f];
        entry.frames.push_back(
            FrameAt(static_cast<uint32_t>(slot.page), slot.x, slot.y, seq, slot.box));
      }
    }
    out.sequences.push_back(std::move(entry));
  }
  // The shared pages' pixels, each frame copied in and then let go.
  for (size_t p = 0; p < sharedPages; ++p) {
    PackedPage& page = out.pages[p];
    page.pixels.assign(static_cast<size_t>(page.width) * page.height, 0u);
    for (const Slot& s : slots) {
      if (s.page != static_cast<int>(p)) continue;
      Canvas& f = painted[s.seq].frames[s.frame];
      f.WriteRgba(s.box, page.pixels.data() + static_cast<size_t>(s.y) * page.width + s.x,
                  page.width);
      f = Canvas();
    }
  }
  return out;
}

}  // namespace rampart::art
