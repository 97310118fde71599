/*
 * Finds where a 32-bit surface has pixels that are not fully transparent. InkBounds gives one box
 * around them all; InkStrips gives boxes side by side, built from per-column extents gathered in
 * one pass, and joins neighbours when that adds little area. Both test the alpha mask alone, so a
 * surface without alpha bits has no ink.
 */
#include "platform/sdl/sdl_ink.h"

#include <algorithm>

namespace rampart {

SDL_Rect InkBounds(const SDL_Surface& surface) {
  const uint32_t mask = surface.format->Amask;
  int x0 = surface.w, x1 = -1, y0 = surface.h, y1 = -1;
  for (int y = 0; y < surface.h; ++y) {
    const uint32_t* row = SurfaceRow(surface, y);
    int first = 0;
    while (first < surface.w && (row[first] & mask) == 0)
      ++first;
    if (first == surface.w) continue;
    int last = surface.w - 1;
    // Needs no bounds check: the scan from the left has already found ink in this row.
    while ((row[last] & mask) == 0)
      --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  if (x1 < 0) return {0, 0, 0, 0};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

namespace {

// Rows [top, bottom) of a column that hold ink; top == bottom when none do.
struct ColumnInk {
  int top;
  int bottom;
};

std::vector<ColumnInk> Columns(const SDL_Surface& surface) {
  const uint32_t mask = surface.format->Amask;
  // Empty columns keep top = h and bottom = 0, so the test for one is top >= bottom, not equality.
  std::vector<ColumnInk> columns(static_cast<size_t>(surface.w), ColumnInk{surface.h, 0});
  for (int y = 0; y < surface.h; ++y) {
    const uint32_t* row = SurfaceRow(surface, y);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & mask) == 0) continue;
      ColumnInk& c = columns[static_cast<size_t>(x)];
      c.top = std::min(c.top, y);
      c.bottom = y + 1;
    }
  }
  return columns;
}

int Area(const SDL_Rect& r) {
  return r.w * r.h;
}

// Needs a to lie left of b: the width runs from a's left edge to b's right edge.
SDL_Rect Joined(const SDL_Rect& a, const SDL_Rect& b) {
  const int top = std::min(a.y, b.y);
  const int bottom = std::max(a.y + a.h, b.y + b.h);
  return {a.x, top, b.x + b.w - a.x, bottom - top};
}

}  // namespace

std::vector<SDL_Rect> InkStrips(const SDL_Surface& surface, int slack) {
  const std::vector<ColumnInk> columns = Columns(surface);
  std::vector<SDL_Rect> strips;
  for (int x = 0; x < surface.w;) {
    if (columns[static_cast<size_t>(x)].top >= columns[static_cast<size_t>(x)].bottom) {
      ++x;
      continue;
    }
    int top = surface.h, bottom = 0, end = x;
    for (; end < surface.w &&
           columns[static_cast<size_t>(end)].top < columns[static_cast<size_t>(end)].bottom;
         ++end) {
      top = std::min(top, columns[static_cast<size_t>(end)].top);
      bottom = std::max(bottom, columns[static_cast<size_t>(end)].bottom);
    }
    const SDL_Rect strip{x, top, end - x, bottom - top};
    if (!strips.empty()) {
      const SDL_Rect joined = Joined(strips.back(), strip);
      // Two 4x10 boxes on the same rows with a gap of 2 join to 10x10: 100 - 40 - 40 = 20, so they
      // merge at a slack of 20 or more. The next run is then compared with the merged box.
      if (Area(joined) - Area(strips.back()) - Area(strip) <= slack) {
        strips.back() = joined;
        x = end;
        continue;
      }
    }
    strips.push_back(strip);
    x = end;
  }
  return strips;
}

}  // namespace rampart
