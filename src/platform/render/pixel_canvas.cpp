/*
 * Paints shapes and effects into an array of pixels in memory, with the storage format as a
 * template parameter, and hands the result on as a texture, a sprite or a PNG. The shape fills
 * each supply a coverage function, which FillBounded samples at pixel centres and passes to Blend.
 * Gradient, outline, noise and shading work on the stored pixels instead, so the order of calls
 * matters: each one acts on what the earlier ones left. The output methods are const and take the
 * pixels as they stand at the call.
 */
#include "platform/render/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/render/png_writer.h"
#include "platform/render/shape_distance.h"
#include "platform/render/texture_registry.h"

namespace rampart {
namespace {

using artkit::Coverage;

// Even-odd test: each edge crossed to the right of the point flips the answer, so where a polygon
// overlaps itself twice the area counts as outside.
bool InsidePolygon(std::span<const Vec2> pts, float x, float y) {
  bool inside = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    // Exactly one end must lie above y. That counts a corner shared by two edges consistently and
    // skips level edges, which would divide by zero below.
    if ((pts[i].y > y) != (pts[j].y > y) &&
        x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
      inside = !inside;
    }
  }
  return inside;
}

// Alpha at which a pixel counts as part of a shape for the outline.
constexpr float kSolidAlpha = 128.0f / 255.0f;

}  // namespace

// Sizes are clamped to 1 … kMaxSide, so a canvas built here has at least one pixel; its real size
// can differ from the one asked for.
template <class Format>
BasicPixelCanvas<Format>::BasicPixelCanvas(int width, int height, Color fill)
    : width_(std::clamp(width, 1, TextureRegistry::kMaxSide)),
      height_(std::clamp(height, 1, TextureRegistry::kMaxSide)),
      pixels_(static_cast<size_t>(width_) * height_, Format::FromColor(fill)) {}

template <class Format>
uint32_t BasicPixelCanvas<Format>::Get(int x, int y) const {
  if (!Contains(x, y)) return 0;
  return Format::ToRgba(At(x, y));
}

template <class Format>
void BasicPixelCanvas<Format>::Set(int x, int y, Color color) {
  if (!Contains(x, y)) return;
  At(x, y) = Format::FromColor(color);
}

template <class Format>
void BasicPixelCanvas<Format>::Blend(int x, int y, Color color, float coverage) {
  if (!Contains(x, y)) return;
  Format::Over(At(x, y), color, coverage);
}

template <class Format>
void BasicPixelCanvas<Format>::Clear(Color color) {
  std::fill(pixels_.begin(), pixels_.end(), Format::FromColor(color));
}

// Visits the box clipped to the canvas, both ends included, and asks for coverage at each pixel's
// centre. A box from x = 2.3 to 5.6 visits columns 2 to 6, sampled at 2.5 to 6.5; the function
// itself must return 0 outside its shape. A box wholly off the canvas leaves the loops empty.
template <class Format>
template <typename CoverageFn>
void BasicPixelCanvas<Format>::FillBounded(float x0, float y0, float x1, float y1, Color color,
                                           CoverageFn coverage) {
  int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
  int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
  int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)));
  int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)));
  for (int y = iy0; y <= iy1; ++y) {
    for (int x = ix0; x <= ix1; ++x)
      Blend(x, y, color, coverage(x + 0.5f, y + 0.5f));
  }
}

template <class Format>
void BasicPixelCanvas<Format>::FillRect(const Rect& r, Color color) {
  FillBounded(r.x, r.y, r.x + r.width, r.y + r.height, color, [&](float x, float y) {
    // Edges are hard: a pixel counts whole or not at all by its centre. A rectangle from x = 0.4
    // to 2.4 takes columns 0 and 1 but not 2.
    return r.Contains({x, y}) ? 1.0f : 0.0f;
  });
}

template <class Format>
void BasicPixelCanvas<Format>::FillRoundedRect(const Rect& r, float radius, Color color) {
  FillBounded(r.x, r.y, r.x + r.width, r.y + r.height, color, [&](float x, float y) {
    return Coverage(artkit::BoxDistance({x, y}, r, radius));
  });
}

template <class Format>
void BasicPixelCanvas<Format>::FillCircle(Vec2 center, float radius, Color color) {
  FillEllipse(center, {radius, radius}, color);
}

template <class Format>
void BasicPixelCanvas<Format>::FillEllipse(Vec2 c, Vec2 radii, Color color) {
  // Also turns away NaN radii; both radii are divisors below.
  if (!(radii.x > 0.0f) || !(radii.y > 0.0f)) return;
  FillBounded(
      c.x - radii.x, c.y - radii.y, c.x + radii.x, c.y + radii.y, color, [&](float x, float y) {
        float nx = (x - c.x) / radii.x;
        float ny = (y - c.y) / radii.y;
        // k is 1 on the edge, less inside and more outside. With radii 10 and 5, a pixel 11 to the
        // right has k = 1.1 and scale 11 / 1.1 = 10, so its distance is 0.1 × 10 = 1 pixel
        // outside. At the very centre, where k is 0, the smaller radius stands in.
        float k = std::sqrt(nx * nx + ny * ny);
        // Distance along the radius through this pixel, in pixels.
        float scale =
            k > 0.0f
                ? std::sqrt((nx * radii.x) * (nx * radii.x) + (ny * radii.y) * (ny * radii.y)) / k
                : std::min(radii.x, radii.y);
        return Coverage((k - 1.0f) * scale);
      });
}

template <class Format>
void BasicPixelCanvas<Format>::FillPolygon(std::span<const Vec2> pts, Color color) {
  if (pts.size() < 3) return;
  float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (Vec2 p : pts) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  FillBounded(x0, y0, x1, y1, color, [&](float x, float y) {
    int hits = 0;
    // Sixteen samples per pixel at offsets of ±0.125 and ±0.375 from its centre; 4 hits give a
    // coverage of 0.25.
    for (int sy = 0; sy < 4; ++sy) {
      for (int sx = 0; sx < 4; ++sx) {
        hits += InsidePolygon(pts, x - 0.375f + sx * 0.25f, y - 0.375f + sy * 0.25f);
      }
    }
    return hits / 16.0f;
  });
}

template <class Format>
void BasicPixelCanvas<Format>::DrawLine(Vec2 a, Vec2 b, float thickness, Color color) {
  // Thinner lines, zero and negative ones included, are drawn half a pixel wide so that they do
  // not vanish.
  float width = std::max(thickness, 0.5f);
  float r = width * 0.5f;
  FillBounded(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
              std::max(a.y, b.y) + r, color, [&](float x, float y) {
                return Coverage(artkit::SegmentDistance({x, y}, a, b, width));
              });
}

// Overwrites the pixels, alpha included, rather than blending. Rows and columns the rectangle only
// partly touches are painted in full, and here the upper bounds are exclusive.
template <class Format>
void BasicPixelCanvas<Format>::VerticalGradient(const Rect& r, Color top, Color bottom) {
  int y0 = std::max(0, static_cast<int>(std::floor(r.y)));
  int y1 = std::min(height_, static_cast<int>(std::ceil(r.y + r.height)));
  int x0 = std::max(0, static_cast<int>(std::floor(r.x)));
  int x1 = std::min(width_, static_cast<int>(std::ceil(r.x + r.width)));
  for (int y = y0; y < y1; ++y) {
    // A height of 4 from y = 0 gives t = 0.125, 0.375, 0.625 and 0.875. The clamp below is needed
    // for partly touched rows: with r.y = 0.8, row 0 has its centre above the rectangle and t is
    // negative.
    float t = r.height > 1.0f ? (y + 0.5f - r.y) / r.height : 0.0f;
    Pixel c = Format::FromColor(Color::Lerp(top, bottom, math::Clamp01(t)));
    for (int x = x0; x < x1; ++x)
      At(x, y) = c;
  }
}

template <class Format>
void BasicPixelCanvas<Format>::Outline(Color color, int thickness) {
  // Reads come from this copy, because outline pixels written during the pass would otherwise
  // count as shape and grow further outlines.
  const std::vector<Pixel> source = pixels_;
  auto alpha = [&](int x, int y) {
    if (!Contains(x, y)) return 0.0f;
    return Format::Alpha(source[static_cast<size_t>(y) * width_ + x]);
  };
  const int t = std::max(1, thickness);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (alpha(x, y) >= kSolidAlpha) continue;
      float nearest = 0.0f;
      for (int dy = -t; dy <= t && nearest < 1.0f; ++dy) {
        for (int dx = -t; dx <= t; ++dx) {
          // The neighbourhood is a disc: thickness 1 reaches the four direct neighbours only,
          // while 2 takes in (1, 1) but not (2, 1). Neighbours off the canvas read as transparent.
          if (dx * dx + dy * dy <= t * t) nearest = std::max(nearest, alpha(x + dx, y + dy));
        }
      }
      if (nearest >= kSolidAlpha) {
        // Under the outline goes whatever partly covered the pixel, so edges stay smooth.
        Color under = Format::ToColor(source[static_cast<size_t>(y) * width_ + x]);
        Set(x, y, color);
        Blend(x, y, under);
      }
    }
  }
}

template <class Format>
void BasicPixelCanvas<Format>::AddNoise(uint32_t seed, float amount) {
  uint32_t state = seed * 2654435761u + 1u;
  for (Pixel& p : pixels_) {
    // The generator steps for transparent pixels too, so the grain at one place does not depend on
    // what is painted elsewhere.
    state ^= state << 13, state ^= state >> 17, state ^= state << 5;
    if (Format::Alpha(p) == 0.0f) continue;
    // k runs from 1 − amount to 1 + amount, so 0.1 gives 0.9 to 1.1. One factor serves all three
    // channels, which varies brightness rather than hue.
    float k = 1.0f + amount * (static_cast<float>(state & 0xFFFF) / 32767.5f - 1.0f);
    Color c = Format::ToColor(p);
    p = Format::FromColor(Color{c.r * k, c.g * k, c.b * k, c.a});
  }
}

template <class Format>
void BasicPixelCanvas<Format>::ShadeBelow(float y, float factor) {
  // A y of 2.5 starts at row 3; a negative y shades the whole canvas and one past the bottom
  // shades nothing.
  int start = std::clamp(static_cast<int>(std::ceil(y)), 0, height_);
  for (int row = start; row < height_; ++row) {
    for (int x = 0; x < width_; ++x) {
      Pixel& p = At(x, row);
      Color c = Format::ToColor(p);
      p = Format::FromColor(Color{c.r * factor, c.g * factor, c.b * factor, c.a});
    }
  }
}

template <class Format>
BasicPixelCanvas<Format> BasicPixelCanvas<Format>::FromRgba(int width, int height,
                                                            std::span<const uint32_t> rgba) {
  // Checked before construction because the constructor would clamp a bad size, and the rows would
  // then no longer line up with the source. Surplus input pixels are ignored.
  if (width < 1 || height < 1 || width > TextureRegistry::kMaxSide ||
      height > TextureRegistry::kMaxSide || rgba.size() < static_cast<size_t>(width) * height) {
    return {};
  }
  BasicPixelCanvas canvas(width, height);
  std::transform(rgba.begin(), rgba.begin() + static_cast<ptrdiff_t>(canvas.pixels_.size()),
                 canvas.pixels_.begin(), Format::FromRgba);
  return canvas;
}

template <class Format>
std::vector<uint32_t> BasicPixelCanvas<Format>::ToRgba() const {
  std::vector<uint32_t> out(pixels_.size());
  std::transform(pixels_.begin(), pixels_.end(), out.begin(), Format::ToRgba);
  return out;
}

template <class Format>
TextureId BasicPixelCanvas<Format>::Upload() const {
  if constexpr (std::is_same_v<Pixel, uint32_t>) {
    return TextureRegistry::Global().Create(width_, height_, pixels_.data());
  } else {
    // The temporary vector lives until the end of the full expression, so its pointer holds
    // throughout Create.
    return TextureRegistry::Global().Create(width_, height_, ToRgba().data());
  }
}

template <class Format>
Sprite BasicPixelCanvas<Format>::MakeSprite(Vec2 pivot, float pixelsPerUnit) const {
  // Each call uploads the canvas again, so callers should keep the sprite instead of making it
  // every frame.
  return Sprite::WholeTexture(Upload(), pivot, pixelsPerUnit);
}

template <class Format>
bool BasicPixelCanvas<Format>::SavePng(const std::string& path) const {
  if constexpr (std::is_same_v<Pixel, uint32_t>) {
    return WritePng(path, width_, height_, pixels_);
  } else {
    return WritePng(path, width_, height_, ToRgba());
  }
}

// The template bodies live in this source file, so a further format needs its own line here to
// link from elsewhere.
template class BasicPixelCanvas<Rgba8Format>;
template class BasicPixelCanvas<PremultipliedFormat>;

}  // namespace rampart
