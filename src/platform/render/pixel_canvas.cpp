#include "platform/render/pixel_canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/png_writer.h"
#include "platform/render/texture_registry.h"

namespace rampart {
namespace {

float Coverage(float signedDistance) {
  return math::Clamp01(0.5f - signedDistance);
}

bool InsidePolygon(std::span<const Vec2> pts, float x, float y) {
  bool inside = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    if ((pts[i].y > y) != (pts[j].y > y) &&
        x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
      inside = !inside;
    }
  }
  return inside;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float len2 = ab.SqrLength();
  float t = len2 > 0.0f ? math::Clamp01(Vec2::Dot(p - a, ab) / len2) : 0.0f;
  return Vec2::Distance(p, a + ab * t);
}

}  // namespace

PixelCanvas::PixelCanvas(int width, int height, Color fill)
    : width_(std::clamp(width, 1, TextureRegistry::kMaxSide)),
      height_(std::clamp(height, 1, TextureRegistry::kMaxSide)),
      pixels_(static_cast<size_t>(width_) * height_, PackRgba(fill)) {}

uint32_t PixelCanvas::Get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void PixelCanvas::Set(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = PackRgba(color);
}

void PixelCanvas::Blend(int x, int y, Color color, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float sa = math::Clamp01(color.a) * math::Clamp01(coverage);
  if (sa <= 0.0f) return;
  uint32_t& p = pixels_[static_cast<size_t>(y) * width_ + x];
  Color d = UnpackRgba(p);
  float oa = sa + d.a * (1.0f - sa);
  if (oa <= 0.0f) return;
  auto mix = [&](float s, float dc) { return (s * sa + dc * d.a * (1.0f - sa)) / oa; };
  p = PackRgba(Color{mix(color.r, d.r), mix(color.g, d.g), mix(color.b, d.b), oa});
}

void PixelCanvas::Clear(Color color) {
  std::fill(pixels_.begin(), pixels_.end(), PackRgba(color));
}

template <typename CoverageFn>
void PixelCanvas::FillBounded(float x0, float y0, float x1, float y1, Color color,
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

void PixelCanvas::FillRect(const Rect& r, Color color) {
  FillBounded(r.x, r.y, r.x + r.width, r.y + r.height, color, [&](float x, float y) {
    return r.Contains({x, y}) ? 1.0f : 0.0f;
  });
}

void PixelCanvas::FillRoundedRect(const Rect& r, float radius, Color color) {
  float rad = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  Vec2 c = r.Center();
  Vec2 half{r.width * 0.5f - rad, r.height * 0.5f - rad};
  FillBounded(r.x, r.y, r.x + r.width, r.y + r.height, color, [&](float x, float y) {
    // Signed distance to a rounded box.
    Vec2 q{std::fabs(x - c.x) - half.x, std::fabs(y - c.y) - half.y};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    float d = outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - rad;
    return Coverage(d);
  });
}

void PixelCanvas::FillCircle(Vec2 center, float radius, Color color) {
  FillEllipse(center, {radius, radius}, color);
}

void PixelCanvas::FillEllipse(Vec2 c, Vec2 radii, Color color) {
  if (!(radii.x > 0.0f) || !(radii.y > 0.0f)) return;
  FillBounded(
      c.x - radii.x, c.y - radii.y, c.x + radii.x, c.y + radii.y, color, [&](float x, float y) {
        float nx = (x - c.x) / radii.x;
        float ny = (y - c.y) / radii.y;
        float k = std::sqrt(nx * nx + ny * ny);
        // Distance along the radius through this pixel, in pixels.
        float scale =
            k > 0.0f
                ? std::sqrt((nx * radii.x) * (nx * radii.x) + (ny * radii.y) * (ny * radii.y)) / k
                : std::min(radii.x, radii.y);
        return Coverage((k - 1.0f) * scale);
      });
}

void PixelCanvas::FillPolygon(std::span<const Vec2> pts, Color color) {
  if (pts.size() < 3) return;
  float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (Vec2 p : pts) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  FillBounded(x0, y0, x1, y1, color, [&](float x, float y) {
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy) {
      for (int sx = 0; sx < 4; ++sx) {
        hits += InsidePolygon(pts, x - 0.375f + sx * 0.25f, y - 0.375f + sy * 0.25f);
      }
    }
    return hits / 16.0f;
  });
}

void PixelCanvas::DrawLine(Vec2 a, Vec2 b, float thickness, Color color) {
  float r = std::max(thickness, 0.5f) * 0.5f;
  FillBounded(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
              std::max(a.y, b.y) + r, color, [&](float x, float y) {
                return Coverage(SegmentDistance({x, y}, a, b) - r);
              });
}

void PixelCanvas::VerticalGradient(const Rect& r, Color top, Color bottom) {
  int y0 = std::max(0, static_cast<int>(std::floor(r.y)));
  int y1 = std::min(height_, static_cast<int>(std::ceil(r.y + r.height)));
  int x0 = std::max(0, static_cast<int>(std::floor(r.x)));
  int x1 = std::min(width_, static_cast<int>(std::ceil(r.x + r.width)));
  for (int y = y0; y < y1; ++y) {
    float t = r.height > 1.0f ? (y + 0.5f - r.y) / r.height : 0.0f;
    uint32_t c = PackRgba(Color::Lerp(top, bottom, math::Clamp01(t)));
    for (int x = x0; x < x1; ++x)
      pixels_[static_cast<size_t>(y) * width_ + x] = c;
  }
}

void PixelCanvas::Outline(Color color, int thickness) {
  const std::vector<uint32_t> source = pixels_;
  auto alpha = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return static_cast<int>(PixelA(source[static_cast<size_t>(y) * width_ + x]));
  };
  const int t = std::max(1, thickness);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (alpha(x, y) >= 128) continue;
      int nearest = 0;
      for (int dy = -t; dy <= t && nearest < 255; ++dy) {
        for (int dx = -t; dx <= t; ++dx) {
          if (dx * dx + dy * dy <= t * t) nearest = std::max(nearest, alpha(x + dx, y + dy));
        }
      }
      if (nearest >= 128) {
        // Under the outline goes whatever partly covered the pixel, so edges stay smooth.
        Color under = UnpackRgba(source[static_cast<size_t>(y) * width_ + x]);
        Set(x, y, color);
        Blend(x, y, under);
      }
    }
  }
}

void PixelCanvas::AddNoise(uint32_t seed, float amount) {
  uint32_t state = seed * 2654435761u + 1u;
  for (uint32_t& p : pixels_) {
    state ^= state << 13, state ^= state >> 17, state ^= state << 5;
    if (PixelA(p) == 0) continue;
    float k = 1.0f + amount * (static_cast<float>(state & 0xFFFF) / 32767.5f - 1.0f);
    Color c = UnpackRgba(p);
    p = PackRgba(Color{c.r * k, c.g * k, c.b * k, c.a});
  }
}

void PixelCanvas::ShadeBelow(float y, float factor) {
  int start = std::clamp(static_cast<int>(std::ceil(y)), 0, height_);
  for (int row = start; row < height_; ++row) {
    for (int x = 0; x < width_; ++x) {
      uint32_t& p = pixels_[static_cast<size_t>(row) * width_ + x];
      Color c = UnpackRgba(p);
      p = PackRgba(Color{c.r * factor, c.g * factor, c.b * factor, c.a});
    }
  }
}

TextureId PixelCanvas::Upload() const {
  return TextureRegistry::Global().Create(width_, height_, pixels_.data());
}

Sprite PixelCanvas::MakeSprite(Vec2 pivot, float pixelsPerUnit) const {
  return Sprite::WholeTexture(Upload(), pivot, pixelsPerUnit);
}

bool PixelCanvas::SavePng(const std::string& path) const {
  return WritePng(path, width_, height_, pixels_);
}

}  // namespace rampart
