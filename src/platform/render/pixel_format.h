// The two pixel formats a PixelCanvas can hold, each with its own compositing rule:
// - Rgba8Format: 0xRRGGBBAA in straight alpha, the texture format itself. Each blend rounds to
//   8 bits per channel, which is fine for pictures of a few layers (interface art, stand-ins).
// - PremultipliedFormat: float channels with premultiplied alpha, for art painted in many
//   layers: nothing is rounded until the finished picture is packed for a texture.
#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/math.h"
#include "platform/render/pixel.h"

namespace rampart {

/// How a colour meets what a canvas already holds.
enum class BlendMode : uint8_t {
  Over,   // ordinary painting
  Add,    // light: glows, sparks, fire (adds colour, raises alpha like Over)
  Erase,  // removes alpha by the coverage (holes, broken edges)
  Atop,   // paints only where the canvas already has alpha (texture, cracks, stains)
};

struct Rgba8Format {
  using Pixel = uint32_t;

  static Pixel FromColor(Color c) { return PackRgba(c); }
  static Color ToColor(Pixel p) { return UnpackRgba(p); }
  static Pixel FromRgba(uint32_t rgba) { return rgba; }
  static uint32_t ToRgba(Pixel p) { return p; }
  /// 0 … 1.
  static float Alpha(Pixel p) { return PixelA(p) / 255.0f; }

  /// Blends the colour over the pixel with the coverage (0 … 1) scaling its alpha ("over"
  /// compositing in straight alpha, rounded to 8 bits).
  static void Over(Pixel& p, Color color, float coverage) {
    float sa = math::Clamp01(color.a) * math::Clamp01(coverage);
    if (sa <= 0.0f) return;
    Color d = UnpackRgba(p);
    float oa = sa + d.a * (1.0f - sa);
    if (oa <= 0.0f) return;
    auto mix = [&](float s, float dc) { return (s * sa + dc * d.a * (1.0f - sa)) / oa; };
    p = PackRgba(Color{mix(color.r, d.r), mix(color.g, d.g), mix(color.b, d.b), oa});
  }
};

struct PremultipliedFormat {
  struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;  // colour already multiplied by alpha
  };

  static Pixel FromColor(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }
  /// Straight colour; transparent where there is no alpha.
  static Color ToColor(Pixel p) {
    if (p.a <= 0.0f) return Color::Clear();
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
  }
  static Pixel FromRgba(uint32_t rgba) { return FromColor(UnpackRgba(rgba)); }
  static uint32_t ToRgba(Pixel p) {
    if (p.a <= 0.0f) return 0;
    float inv = 1.0f / p.a;
    return PackRgba(Color{p.r * inv, p.g * inv, p.b * inv, p.a});
  }
  static float Alpha(Pixel p) { return p.a; }

  /// Composites the colour onto the pixel by the mode, its alpha scaled by the coverage.
  static void Composite(Pixel& dst, Color c, float coverage, BlendMode mode) {
    float a = math::Clamp01(c.a * coverage);
    switch (mode) {
      case BlendMode::Over:
        dst.r = c.r * a + dst.r * (1.0f - a);
        dst.g = c.g * a + dst.g * (1.0f - a);
        dst.b = c.b * a + dst.b * (1.0f - a);
        dst.a = a + dst.a * (1.0f - a);
        break;
      case BlendMode::Add:
        dst.a = a + dst.a * (1.0f - a);
        dst.r = std::min(dst.a, dst.r + c.r * a);
        dst.g = std::min(dst.a, dst.g + c.g * a);
        dst.b = std::min(dst.a, dst.b + c.b * a);
        break;
      case BlendMode::Erase: {
        float keep = 1.0f - math::Clamp01(coverage);
        dst.r *= keep;
        dst.g *= keep;
        dst.b *= keep;
        dst.a *= keep;
        break;
      }
      case BlendMode::Atop:
        dst.r = c.r * a * dst.a + dst.r * (1.0f - a);
        dst.g = c.g * a * dst.a + dst.g * (1.0f - a);
        dst.b = c.b * a * dst.a + dst.b * (1.0f - a);
        break;
    }
  }
  static void Over(Pixel& p, Color color, float coverage) {
    Composite(p, color, coverage, BlendMode::Over);
  }
  /// Lays a premultiplied pixel over another ("over" of two pictures).
  static void OverPixel(Pixel& dst, const Pixel& src) {
    dst.r = src.r + dst.r * (1.0f - src.a);
    dst.g = src.g + dst.g * (1.0f - src.a);
    dst.b = src.b + dst.b * (1.0f - src.a);
    dst.a = src.a + dst.a * (1.0f - src.a);
  }
};

}  // namespace rampart
