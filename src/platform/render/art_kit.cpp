/*
 * Builds small pictures pixel by pixel from signed distances to rounded boxes. Each painter makes
 * a canvas, takes its measurements from that canvas and layers passes over it from back to front:
 * the body with its border, then a translucent highlight blended on top, so the order of the
 * passes matters. The dot, the sky and the hills compute their pixels directly instead. The
 * painters share no state; only Register reaches outside, to the global sprite registry.
 */
#include "platform/render/art_kit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rampart::artkit {

PixelCanvas RoundedPanel(int width, int height, const PanelStyle& style) {
  PixelCanvas canvas(width, height);
  float w = static_cast<float>(canvas.Width());
  float h = static_cast<float>(canvas.Height());
  Rect all{0.0f, 0.0f, w, h};
  PaintShape(
      canvas, [&](Vec2 p) { return BoxDistance(p, all, style.radius); },
      VerticalShade(style.fill, 0.0f, h, style.gradient), style.border, style.borderWidth);
  if (style.highlight.a > 0.0f) {
    // The band starts two pixels inside the border, and its corner radius shrinks by the same
    // inset to stay parallel to the panel's corners. With the default style the inset is 4 + 2 = 6
    // and the radius 16 - 6 = 10.
    float inset = style.borderWidth + 2.0f;
    Rect band{inset, inset, w - 2.0f * inset, std::max(2.0f, h * 0.3f)};
    float radius = std::max(style.radius - inset, 2.0f);
    PaintFlat(
        canvas, [&](Vec2 p) { return BoxDistance(p, band, radius); }, style.highlight);
  }
  return canvas;
}

Vec4 PanelSliceBorder(const PanelStyle& style) {
  // Radius and border are added and rounded up to whole pixels, which keeps the curved corners out
  // of the stretched parts; the default style gives 16 + 4 = 20 on every side. Negative values
  // count as zero.
  float b = std::ceil(std::max(style.radius, 0.0f) + std::max(style.borderWidth, 0.0f));
  return {b, b, b, b};
}

PixelCanvas ButtonFace(int width, int height, Color base, float radius) {
  PixelCanvas canvas(width, height);
  float w = static_cast<float>(canvas.Width());
  float h = static_cast<float>(canvas.Height());
  // A button 60 pixels high gets a lip of round(7.2) = 7 and a face of 53.
  float lip = std::max(3.0f, std::round(h * 0.12f));
  Rect all{0.0f, 0.0f, w, h};
  Rect face{0.0f, 0.0f, w, h - lip};
  Color edge = Scaled(base, 0.45f);
  // The darker shape covers the full height first; the shorter face then hides all but its bottom
  // strip, which is left showing as the lip.
  PaintShape(
      canvas, [&](Vec2 p) { return BoxDistance(p, all, radius); },
      [&](Vec2) { return Scaled(base, 0.6f); }, edge, 3.0f);
  PaintShape(
      canvas, [&](Vec2 p) { return BoxDistance(p, face, radius); },
      VerticalShade(base, 0.0f, face.height, 0.15f), edge, 3.0f);
  Rect gloss{5.0f, 5.0f, w - 10.0f, std::max(2.0f, face.height * 0.35f)};
  PaintFlat(
      canvas, [&](Vec2 p) { return BoxDistance(p, gloss, std::max(radius - 5.0f, 2.0f)); },
      Color{1.0f, 1.0f, 1.0f, 0.2f});
  return canvas;
}

PixelCanvas BarFrame(int width, int height, Color frame, Color inside) {
  PixelCanvas canvas(width, height);
  float w = static_cast<float>(canvas.Width());
  float h = static_cast<float>(canvas.Height());
  PaintShape(
      canvas,
      [&](Vec2 p) {
        // A corner radius of half the height turns the ends into half circles.
        return BoxDistance(p, {0, 0, w, h}, h * 0.5f);
      },
      [&](Vec2) { return inside; }, frame, std::max(2.0f, std::round(h * 0.15f)));
  return canvas;
}

PixelCanvas BarFill(int width, int height, Color color) {
  PixelCanvas canvas(width, height);
  float w = static_cast<float>(canvas.Width());
  float h = static_cast<float>(canvas.Height());
  PaintShape(
      canvas,
      [&](Vec2 p) {
        return BoxDistance(p, {0, 0, w, h}, h * 0.5f);
      },
      VerticalShade(color, 0.0f, h, 0.25f));
  PaintFlat(
      canvas,
      [&](Vec2 p) {
        // The gloss scales with the height: at 100 by 20 it starts at (6, 3) and measures 88 by
        // 4.4, with radius 2.2, half its own height, so it is a pill too.
        return BoxDistance(p, {h * 0.3f, h * 0.15f, w - h * 0.6f, h * 0.22f}, h * 0.11f);
      },
      Color{1.0f, 1.0f, 1.0f, 0.3f});
  return canvas;
}

PixelCanvas SoftDot(int size, Color color) {
  PixelCanvas canvas(size, size);
  float s = static_cast<float>(canvas.Width());
  Vec2 c{s * 0.5f, s * 0.5f};
  float r = s * 0.5f;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      float t = 1.0f - math::Clamp01(Vec2::Distance({x + 0.5f, y + 0.5f}, c) / r);
      // The smoothstep curve flattens the fade at the centre and at the rim: halfway out t is 0.5
      // and the alpha factor 0.25 * 2 = 0.5. Corners beyond the radius get alpha 0 but keep the
      // colour.
      canvas.Set(x, y, color.WithAlpha(color.a * t * t * (3.0f - 2.0f * t)));
    }
  }
  return canvas;
}

PixelCanvas SkyGradient(int width, int height, Color top, Color middle, Color bottom,
                        float middleAt) {
  PixelCanvas canvas(width, height);
  float h = static_cast<float>(canvas.Height());
  // Keeping m away from 0 and 1 keeps both divisions below, by m and by 1 - m, finite.
  float m = math::Clamp(middleAt, 0.01f, 0.99f);
  for (int y = 0; y < canvas.Height(); ++y) {
    float t = (y + 0.5f) / h;
    Color c =
        t < m ? Color::Lerp(top, middle, t / m) : Color::Lerp(middle, bottom, (t - m) / (1 - m));
    for (int x = 0; x < canvas.Width(); ++x)
      canvas.Set(x, y, c);
  }
  return canvas;
}

PixelCanvas Hills(int width, int height, Color color, uint32_t seed, float baseline,
                  float amplitude) {
  PixelCanvas canvas(width, height);
  float w = static_cast<float>(canvas.Width());
  float h = static_cast<float>(canvas.Height());
  // Whole numbers of waves across the width, so the outline at x = 0 and x = width agree.
  static constexpr std::array<int, 4> kWaves = {1, 2, 3, 5};
  static constexpr std::array<float, 4> kWeights = {1.0f, 0.5f, 0.3f, 0.15f};
  std::array<float, 4> phase{};
  uint32_t state = seed * 2654435761u + 0x9E3779B9u;
  for (float& p : phase) {
    // One xorshift step per wave; each shift works on the result of the one before, so their order
    // fixes the outline a seed gives. A remainder of 2500 becomes a quarter turn.
    state ^= state << 13, state ^= state >> 17, state ^= state << 5;
    p = static_cast<float>(state % 10000u) / 10000.0f * 2.0f * kPi;
  }
  float weightSum = 0.0f;
  for (float k : kWeights)
    weightSum += k;
  for (int x = 0; x < canvas.Width(); ++x) {
    float u = (x + 0.5f) / w;
    float wave = 0.0f;
    for (size_t i = 0; i < kWaves.size(); ++i) {
      wave += kWeights[i] * std::sin(2.0f * kPi * static_cast<float>(kWaves[i]) * u + phase[i]);
    }
    // Dividing by the weight sum, 1.95, keeps the wave within -1 to 1, so the outline stays within
    // baseline plus or minus amplitude. With the defaults and a height of 100 the top row lies
    // between 27 and 63.
    float surface = h * (1.0f - (baseline + amplitude * wave / weightSum));  // row of the top
    for (int y = 0; y < canvas.Height(); ++y) {
      // Rows grow downwards, so pixels below the surface get a negative distance and count as
      // inside.
      float cover = Coverage(surface - (y + 0.5f));
      if (cover <= 0.0f) continue;
      float depth = math::Clamp01((y + 0.5f - surface) / h);
      canvas.Blend(x, y, Scaled(color, 1.0f - 0.3f * depth), cover);
    }
  }
  return canvas;
}

Sprite Register(const std::string& name, const PixelCanvas& canvas, Vec2 pivot,
                float pixelsPerUnit) {
  Sprite sprite = canvas.MakeSprite(pivot, pixelsPerUnit);
  SpriteRegistry::Global().Register(name, sprite);
  return sprite;
}

}  // namespace rampart::artkit
