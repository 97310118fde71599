// The shared look of the generated art: the ink colour of outlines, their widths and a few
// colour helpers, so every painter draws with the same hand.
#pragma once

#include "content/art/painter.h"
#include "platform/base/math.h"

namespace rampart::art {

/// Outline ink: a very dark warm brown rather than pure black.
inline constexpr Color kInk = Color::Hex(0x24181c);
/// Outline widths in pixels at the unit scale.
inline constexpr float kLineWidth = 2.2f;
inline constexpr float kThinLine = 1.4f;
/// Width of the cel-shaded rims in pixels.
inline constexpr float kCel = 3.0f;

/// The colour scaled towards black (k < 1) or white (k > 1), alpha kept.
inline Color Shade(Color c, float k) {
  if (k <= 1.0f) return {c.r * k, c.g * k, c.b * k, c.a};
  float t = math::Clamp01(k - 1.0f);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

/// The standard cartoon paint: fill, ink outline, soft light and cel rims.
inline Paint Toon(Color fill, float line = kLineWidth, float shade = 0.5f, float cel = kCel) {
  Paint p = Paint::Solid(fill);
  p.WithOutline(kInk, line).WithShade(shade, cel);
  return p;
}

/// Flat colour without outline (details, highlights, glows).
inline Paint Flat(Color fill, float opacity = 1.0f) {
  return Paint::Solid(fill).WithOpacity(opacity);
}

/// Additive light.
inline Paint Glow(Color fill, float opacity = 1.0f) {
  return Paint::Solid(fill).WithBlend(Blend::Add).WithOpacity(opacity);
}

}  // namespace rampart::art
