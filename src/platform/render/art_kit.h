// Art kit: procedurally painted pictures for interfaces and backgrounds — rounded panels and
// buttons, bar frames and fills, soft particle dots, a sky gradient and tileable hill
// silhouettes — and the shape painting they are made of, for pictures of one's own. Each
// painter returns a PixelCanvas (so callers can paint more on it or save it); Register turns a
// canvas into a named sprite. Everything is deterministic: the same arguments give the same
// pixels.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/math.h"
#include "platform/render/pixel_canvas.h"
#include "platform/render/shader_property.h"
#include "platform/render/shape_distance.h"
#include "platform/render/sprite.h"

namespace rampart::artkit {

/// The colour with its red, green and blue scaled by k (clamped to 0 … 1), alpha kept.
inline Color Scaled(Color c, float k) {
  return {math::Clamp01(c.r * k), math::Clamp01(c.g * k), math::Clamp01(c.b * k), c.a};
}

/// Paints a shape over the whole canvas: `distance(pixel centre)` is its signed distance in
/// pixels, `fillAt(pixel centre)` its colour there; a border `borderWidth` pixels wide lies
/// inside the edge. Blended over what is there.
template <class Distance, class Fill>
void PaintShape(PixelCanvas& canvas, Distance distance, Fill fillAt, Color border = Color::Clear(),
                float borderWidth = 0.0f) {
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      Vec2 p{x + 0.5f, y + 0.5f};
      float d = distance(p);
      float outer = Coverage(d);
      if (outer <= 0.0f) continue;
      Color fill = fillAt(p);
      Color c = fill;
      if (borderWidth > 0.0f) c = Color::Lerp(border, fill, Coverage(d + borderWidth));
      canvas.Blend(x, y, c, outer);
    }
  }
}

/// PaintShape in one colour without a border.
template <class Distance>
void PaintFlat(PixelCanvas& canvas, Distance distance, Color color) {
  PaintShape(canvas, distance, [color](Vec2) { return color; });
}

/// A fill lighter by `amount` at the top of [top, top + height] and as much darker at the
/// bottom, for PaintShape.
inline auto VerticalShade(Color base, float top, float height, float amount) {
  return [=](Vec2 p) {
    float t = height > 0.0f ? math::Clamp01((p.y - top) / height) : 0.0f;
    return Scaled(base, 1.0f + amount * (1.0f - 2.0f * t));
  };
}

struct PanelStyle {
  Color fill = Color::Hex(0x3B4A6B);
  /// The fill is lighter by this much at the top and darker at the bottom (0 = flat).
  float gradient = 0.12f;
  Color border = Color::Hex(0x1B2233);
  float borderWidth = 4.0f;
  float radius = 16.0f;
  /// A lighter band just inside the top edge (alpha 0 for none).
  Color highlight{1.0f, 1.0f, 1.0f, 0.18f};
};

/// A rounded panel with a border, filling the whole canvas.
PixelCanvas RoundedPanel(int width, int height, const PanelStyle& style = {});
/// Border widths (left, bottom, right, top, in pixels) to draw a RoundedPanel sliced at any size.
Vec4 PanelSliceBorder(const PanelStyle& style);
/// A raised button face: a rounded panel over a darker lip at the bottom.
PixelCanvas ButtonFace(int width, int height, Color base, float radius = 18.0f);

/// The frame of a progress bar: a dark rounded outline around a dimmer inside.
PixelCanvas BarFrame(int width, int height, Color frame = Color::Hex(0x15171C),
                     Color inside = Color::Hex(0x2A2E38));
/// The fill of a progress bar: rounded, lighter at the top.
PixelCanvas BarFill(int width, int height, Color color);

/// A round dot fading from opaque at the centre to nothing at the edge (particles, glows).
PixelCanvas SoftDot(int size, Color color = Color::White());
/// A vertical sky gradient through a middle colour at `middleAt` (0 top … 1 bottom).
PixelCanvas SkyGradient(int width, int height, Color top, Color middle, Color bottom,
                        float middleAt = 0.6f);
/// Rolling hills filling the canvas from the bottom: `baseline` and `amplitude` as fractions of
/// the height, the outline a sum of waves that repeat exactly across the width, so the picture
/// tiles horizontally for a scrolling layer. The colour darkens slightly downwards.
PixelCanvas Hills(int width, int height, Color color, uint32_t seed, float baseline = 0.55f,
                  float amplitude = 0.18f);

/// Registers the canvas as a sprite under the name (replacing an older one) and returns it.
Sprite Register(const std::string& name, const PixelCanvas& canvas, Vec2 pivot = {0.5f, 0.5f},
                float pixelsPerUnit = 100.0f);
}  // namespace rampart::artkit
