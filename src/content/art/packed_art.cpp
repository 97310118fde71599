#include "content/art/packed_art.h"

#include <algorithm>

#include "platform/render/texture_registry.h"

namespace rampart::art {

namespace {

// A frame to pack: its sequence and frame index, and where the shelf packer puts it.
struct Slot {
  size_t seq = 0, frame = 0;
  int page = 0, x = 0, y = 0;
};

PackedFrame FrameAt(uint32_t page, int x, int y, const ArtSequence& seq, const Canvas& f) {
  PackedFrame out;
  out.page = page;
  out.x = x;
  out.y = y;
  out.width = f.Width();
  out.height = f.Height();
  out.pivot = {seq.pivotPx.x / static_cast<float>(f.Width()),
               1.0f - seq.pivotPx.y / static_cast<float>(f.Height())};
  out.pixelsPerUnit = seq.pixelsPerUnit;
  return out;
}

// Shelves: fill a row left to right, start a new row below, a new page when full. Returns the
// heights of the pages used; the slots get their places.
std::vector<int> PlaceOnShelves(const std::vector<ArtSequence>& painted, std::vector<Slot>& slots,
                                int pageWidth) {
  auto frameOf = [&](const Slot& slot) -> const Canvas& {
    return painted[slot.seq].frames[slot.frame];
  };
  std::vector<size_t> order(slots.size());
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return frameOf(slots[a]).Height() > frameOf(slots[b]).Height();
  });
  std::vector<int> pageHeights{0};
  int x = 0, y = 0, shelf = 0, page = 0;
  for (size_t i : order) {
    const Canvas& f = frameOf(slots[i]);
    int w = f.Width() + kPackGap, h = f.Height() + kPackGap;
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
// their pixels a rounding apart, so the layout stays what it has always been.)
int PageWidth(const std::vector<ArtSequence>& painted, const std::vector<Slot>& slots) {
  int widest = 0;
  for (const Slot& s : slots)
    widest = std::max(widest, painted[s.seq].frames[s.frame].Width() + kPackGap);
  return std::clamp(widest, kPackPageWidth, TextureRegistry::kMaxSide);
}

}  // namespace

PackedArt PackArt(std::vector<ArtSequence> painted) {
  std::vector<Slot> slots;
  for (size_t s = 0; s < painted.size(); ++s) {
    if (painted[s].ownTexture) continue;
    for (size_t f = 0; f < painted[s].frames.size(); ++f)
      slots.push_back({s, f});
  }
  PackedArt out;
  if (!slots.empty()) {
    const int width = PageWidth(painted, slots);
    for (int height : PlaceOnShelves(painted, slots, width))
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
        entry.frames.push_back(FrameAt(page, 0, 0, seq, frame));
      } else {
        const Slot& slot = slots[firstSlot[s] + f];
        entry.frames.push_back(
            FrameAt(static_cast<uint32_t>(slot.page), slot.x, slot.y, seq, frame));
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
      f.WriteRgba({0, 0, f.Width(), f.Height()},
                  page.pixels.data() + static_cast<size_t>(s.y) * page.width + s.x, page.width);
      f = Canvas();
    }
  }
  return out;
}

}  // namespace rampart::art
