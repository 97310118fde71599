// The engine's raster canvas for making art in code: a grid of pixels in one of two formats
// (see pixel_format.h) with blending, shapes with anti-aliased edges, gradients, outlines and
// noise, then registered as a texture or sprite or saved as a PNG file. Coordinates are pixels,
// origin top-left, y down; shapes sample pixel centres. Higher-level painters (transforms,
// signed-distance shapes, shading) work on its pixels directly.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/pixel.h"
#include "platform/render/pixel_format.h"
#include "platform/render/sprite.h"

namespace rampart {

template <class Format>
class BasicPixelCanvas {
 public:
  using Pixel = typename Format::Pixel;

  /// An empty canvas (no pixels) that ignores every call.
  BasicPixelCanvas() = default;
  /// A canvas of the size (clamped to 1 … TextureRegistry::kMaxSide) filled with the colour.
  BasicPixelCanvas(int width, int height, Color fill = Color::Clear());

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::span<const Pixel> Pixels() const { return pixels_; }
  /// The pixel itself, for painters working in the canvas's format; (x, y) must be inside.
  Pixel& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  /// The pixel as 0xRRGGBBAA in straight alpha, or 0 (transparent) outside the canvas.
  uint32_t Get(int x, int y) const;
  /// Replaces a pixel (no blending); outside the canvas nothing happens.
  void Set(int x, int y, Color color);
  /// Blends the colour over a pixel with the coverage (0 … 1) scaling its alpha.
  void Blend(int x, int y, Color color, float coverage = 1.0f);

  void Clear(Color color);
  void FillRect(const Rect& rect, Color color);
  void FillRoundedRect(const Rect& rect, float radius, Color color);
  void FillCircle(Vec2 center, float radius, Color color);
  void FillEllipse(Vec2 center, Vec2 radii, Color color);
  /// A polygon of any shape (even-odd rule), 4 × 4 samples per pixel at its edges.
  void FillPolygon(std::span<const Vec2> points, Color color);
  /// A line with round ends.
  void DrawLine(Vec2 from, Vec2 to, float thickness, Color color);
  /// Replaces the rectangle's pixels with a top-to-bottom gradient.
  void VerticalGradient(const Rect& rect, Color top, Color bottom);
  /// Surrounds every visible shape with a border of the colour, thickness pixels wide.
  void Outline(Color color, int thickness = 1);
  /// Multiplies the brightness of visible pixels by 1 ± amount, at random but repeatably.
  void AddNoise(uint32_t seed, float amount);
  /// Darkens (factor < 1) or brightens the visible pixels of the lower part below y.
  void ShadeBelow(float y, float factor);

  /// A canvas of w × h pixels read from 0xRRGGBBAA rows in straight alpha; empty when the size
  /// is not positive or there are fewer pixels than it needs.
  static BasicPixelCanvas FromRgba(int width, int height, std::span<const uint32_t> rgba);
  /// The whole canvas as 0xRRGGBBAA rows in straight alpha.
  std::vector<uint32_t> ToRgba() const;
  /// Registers the pixels as a new texture.
  TextureId Upload() const;
  /// Registers the pixels and returns a sprite covering the whole canvas.
  Sprite MakeSprite(Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f) const;
  bool SavePng(const std::string& path) const;

 private:
  template <typename Coverage>
  void FillBounded(float x0, float y0, float x1, float y1, Color color, Coverage coverage);

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

/// 8-bit straight-alpha pixels, stored as the texture will hold them.
using PixelCanvas = BasicPixelCanvas<Rgba8Format>;
/// Float premultiplied pixels, for art painted in many layers.
using PremultipliedCanvas = BasicPixelCanvas<PremultipliedFormat>;

extern template class BasicPixelCanvas<Rgba8Format>;
extern template class BasicPixelCanvas<PremultipliedFormat>;

}  // namespace rampart
