// A small software canvas for making the game's art in code: shapes with anti-aliased edges,
// gradients, outlines and noise on an RGBA buffer, then registered as a texture or sprite.
// Coordinates are texture pixels, origin top-left, y down; shapes sample pixel centres.
// Drawing blends with ordinary "over" compositing in straight (not premultiplied) alpha.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/pixel.h"
#include "platform/render/sprite.h"

namespace rampart {

class PixelCanvas {
 public:
  /// A canvas of the size (clamped to 1 … TextureRegistry::kMaxSide) filled with the colour.
  PixelCanvas(int width, int height, Color fill = Color::Clear());

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::span<const uint32_t> Pixels() const { return pixels_; }
  /// The pixel, or 0 (transparent) outside the canvas.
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

  /// Registers the pixels as a new texture.
  TextureId Upload() const;
  /// Registers the pixels and returns a sprite covering the whole canvas.
  Sprite MakeSprite(Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f) const;
  bool SavePng(const std::string& path) const;

 private:
  template <typename Coverage>
  void FillBounded(float x0, float y0, float x1, float y1, Color color, Coverage coverage);

  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
};

}  // namespace rampart
