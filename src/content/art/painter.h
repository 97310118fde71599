// The painter of the game's generated art: anti-aliased shapes evaluated as signed distances
// (circles, rotated ellipses, tapered capsules, rounded boxes, polygons, strokes), inner
// outlines, cel shading lit from the top left, linear gradients and four blend modes, on the
// engine's pixel canvas in premultiplied float (so many layers blend without rounding). Shapes
// are given in "user space", which a transform stack maps to pixels; distances are measured in
// pixels after the transform, so outlines and the edge softness stay one size whatever the
// scale. Single-threaded, no global state.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/pixel_canvas.h"

namespace rampart::art {

/// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The direction part only (no translation).
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  /// The inverse map; the identity when this one is singular.
  Affine Inverse() const;
  /// Geometric mean of the two axis scales (exact for similarity maps).
  float Scale() const;
  /// This map applied after `inner` (p ↦ this(inner(p))).
  Affine operator*(const Affine& inner) const;

  static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  /// Counter-clockwise rotation in degrees (in a y-up space).
  static Affine Rotate(float degrees);
  static Affine Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
};

/// One ellipse of a blob: centre, radii and turn in degrees.
struct BlobPart {
  Vec2 center;
  Vec2 radii;
  float degrees = 0.0f;
};

/// How a shape's colour meets what is already painted.
using Blend = BlendMode;

/// A two-colour linear ramp between two points in user space.
struct Gradient {
  Vec2 from;
  Vec2 to;
  Color start;
  Color end;
};

/// How a shape is filled.
struct Paint {
  Color fill = Color::White();
  /// Drawn inside the edge, `outlineWidth` pixels wide; no outline when the width is 0.
  Color outline = Color::Clear();
  float outlineWidth = 0.0f;
  /// 0 … 1: a smooth ramp lighter towards the top left of the shape, darker to the bottom right.
  float shade = 0.0f;
  /// Pixels: width of the cel-shaded lit rim (top left) and shadow rim (bottom right); 0 = none.
  float cel = 0.0f;
  Blend blend = Blend::Over;
  float opacity = 1.0f;
  bool useGradient = false;
  Gradient gradient;

  static Paint Solid(Color c) {
    Paint p;
    p.fill = c;
    return p;
  }
  Paint& WithOutline(Color c, float width) {
    outline = c;
    outlineWidth = width;
    return *this;
  }
  Paint& WithShade(float amount, float celWidth = 0.0f) {
    shade = amount;
    cel = celWidth;
    return *this;
  }
  Paint& WithBlend(Blend b) {
    blend = b;
    return *this;
  }
  Paint& WithOpacity(float o) {
    opacity = o;
    return *this;
  }
  Paint& WithGradient(Vec2 from, Vec2 to, Color start, Color end) {
    useGradient = true;
    gradient = {from, to, start, end};
    return *this;
  }
};

/// Integer pixel rectangle, [x0, x1) × [y0, y1), y down.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  int Width() const { return x1 - x0; }
  int Height() const { return y1 - y0; }
  PixelBox Union(const PixelBox& o) const;
};

class Canvas;

/// Pushes the transform, moves the origin to `at` and turns by `degrees`; pops on destruction.
class ScopedFrame {
 public:
  ScopedFrame(Canvas& canvas, Vec2 at, float degrees = 0.0f);
  ~ScopedFrame();
  ScopedFrame(const ScopedFrame&) = delete;
  ScopedFrame& operator=(const ScopedFrame&) = delete;

 private:
  Canvas& canvas_;
};

class Canvas {
 public:
  Canvas() = default;
  /// A transparent canvas; sizes below 1 give an empty canvas that ignores every call.
  Canvas(int width, int height);

  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  /// The pixels painted so far (premultiplied), e.g. to upload as a sprite.
  const PremultipliedCanvas& Pixels() const { return pixels_; }

  /// Makes every pixel `c` (transparent by default). Only the painted area is touched when `c`
  /// is transparent.
  void Clear(Color c = Color::Clear());

  // --- Transform stack: user space → pixels -----------------------------------------------
  const Affine& Transform() const { return transform_; }
  void SetTransform(const Affine& t) { transform_ = t; }
  void Push() { stack_.push_back(transform_); }
  void Pop();
  /// Each of these composes on the user side (applies before the current transform).
  void Translate(Vec2 t) { transform_ = transform_ * Affine::Translate(t); }
  void Rotate(float degrees) { transform_ = transform_ * Affine::Rotate(degrees); }
  void Scale(float sx, float sy) { transform_ = transform_ * Affine::Scaling(sx, sy); }
  /// The usual art set-up: user units of `pixelsPerUnit` pixels, y up, origin at `originPx`.
  void SetWorldSpace(Vec2 originPx, float pixelsPerUnit);

  // --- Shapes (user space) ------------------------------------------------------------------
  void Circle(Vec2 center, float radius, const Paint& paint);
  /// An ellipse with radii (rx, ry) turned by `degrees` counter-clockwise.
  void Ellipse(Vec2 center, Vec2 radii, float degrees, const Paint& paint);
  /// A segment with round ends of radius ra at a and rb at b (a tapered limb).
  void Capsule(Vec2 a, Vec2 b, float ra, float rb, const Paint& paint);
  /// Two joined tapered capsules a→b→c drawn as one shape (a limb without a seam at the joint).
  void Limb(Vec2 a, Vec2 b, Vec2 c, float ra, float rb, float rc, const Paint& paint);
  void Line(Vec2 a, Vec2 b, float width, const Paint& paint) {
    Capsule(a, b, width * 0.5f, width * 0.5f, paint);
  }
  /// A box with half extents `half` and corner radius `radius`, turned by `degrees`.
  void RoundRect(Vec2 center, Vec2 half, float radius, float degrees, const Paint& paint);
  /// Axis-aligned rectangle from its lower-left corner (user space, y up when world space).
  void FillRect(const Rect& r, const Paint& paint);
  /// Any simple or self-intersecting polygon (even-odd rule), its edge pushed out by `round`.
  void Polygon(std::span<const Vec2> points, const Paint& paint, float round = 0.0f);
  /// An open stroke through the points with round joins and ends.
  void Polyline(std::span<const Vec2> points, float width, const Paint& paint);
  /// The region between a curve and the line y = `bottom` (both in user space): the curve's
  /// heights are samples at x0, x0 + step, … . Costs O(1) per pixel whatever the sample count,
  /// unlike a polygon; meant for skylines and hills.
  void FillToCurve(std::span<const float> heights, float x0, float step, float bottom,
                   const Paint& paint);
  /// A circular arc stroke from `fromDeg` to `toDeg` (counter-clockwise).
  void Arc(Vec2 center, float radius, float fromDeg, float toDeg, float width, const Paint& paint);
  /// A cubic Bézier stroke.
  void Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float width, const Paint& paint);
  /// Ellipses melted into one shape (smooth union over `smooth` user units): heads, bellies,
  /// bushes, clouds and rocks with a single outline.
  void Blob(std::span<const BlobPart> parts, float smooth, const Paint& paint);
  /// A star with `points` tips between radii `outer` and `inner`, turned by `degrees`.
  void Star(Vec2 center, int points, float outer, float inner, float degrees, const Paint& paint);

  // --- Whole-canvas operations (pixels) -----------------------------------------------------
  /// Fills the whole canvas with a top-to-bottom ramp through any number of stops (evenly
  /// spaced), replacing what was there.
  void VerticalRamp(std::span<const Color> stops);
  /// Draws an outline of `width` pixels around everything painted, behind it.
  void SilhouetteOutline(Color color, float width);
  /// Multiplies each painted pixel's colour by `factor(x, y)` (alpha untouched).
  template <class F>
  void ModulateRgb(F&& factor);
  /// Multiplies colour and alpha of every pixel (a tint).
  void Tint(Color multiply);
  /// Mixes every painted pixel towards `c` by `amount` (0 … 1), keeping alpha and leaving the
  /// dark ink lines alone: the hit flash.
  void FlashTowards(Color c, float amount);
  /// Paints `src` through `srcToUser` (src pixels → user space) with bilinear sampling.
  void DrawImage(const Canvas& src, const Affine& srcToUser, float opacity = 1.0f);
  /// Copies `src` over this canvas at integer pixel offset (x, y) with ordinary blending.
  void Blit(const Canvas& src, int x, int y);

  /// A canvas holding w × h pixels of 0xRRGGBBAA (straight alpha) rows.
  static Canvas FromRgba(int width, int height, const uint32_t* rgba);
  /// A new canvas holding the given box of this one (clipped to the canvas).
  Canvas Crop(const PixelBox& box) const;

  // --- Reading ------------------------------------------------------------------------------
  /// Unpremultiplied colour of a pixel; transparent outside the canvas.
  Color At(int x, int y) const;
  float AlphaAt(int x, int y) const;
  /// Bounding box of pixels with alpha above `threshold`; empty when there are none.
  PixelBox ContentBox(float threshold = 1.0f / 255.0f) const;
  /// Writes the box as 0xRRGGBBAA (straight alpha) rows into dst (stride in pixels).
  void WriteRgba(const PixelBox& box, uint32_t* dst, int dstStride) const;
  /// The whole canvas as 0xRRGGBBAA rows.
  std::vector<uint32_t> ToRgba() const { return pixels_.ToRgba(); }

  /// Evaluates coverage of any signed distance function (user space → user units, negative
  /// inside) over a user-space bounding box. The building block of every shape above.
  template <class Sdf>
  void FillSdf(Rect userBox, Sdf&& sdf, const Paint& paint);

 private:
  using Px = PremultipliedFormat::Pixel;
  /// The pixel box of a user-space box; clipped to the canvas unless `clip` is false.
  PixelBox PixelBounds(Rect userBox, float marginPx, bool clip = true) const;
  Color ShadeColor(const Paint& paint, Vec2 pixel, Vec2 userPoint, const PixelBox& box,
                   float litRim, float darkRim) const;

  PremultipliedCanvas pixels_;
  Affine transform_;
  std::vector<Affine> stack_;
  PixelBox dirty_;
};

/// Signed distance from p to a capsule whose radius runs from ra at a to rb at b.
float SdCapsule(Vec2 p, Vec2 a, Vec2 b, float ra, float rb);

/// The unit vector towards the light, in pixel space (up and to the left).
inline constexpr Vec2 kLightDirPx{-0.6f, -0.8f};

template <class F>
void Canvas::ModulateRgb(F&& factor) {
  for (int y = dirty_.y0; y < dirty_.y1; ++y) {
    for (int x = dirty_.x0; x < dirty_.x1; ++x) {
      Px& p = pixels_.At(x, y);
      if (p.a <= 0.0f) continue;
      float f = factor(x, y);
      p.r = math::Clamp(p.r * f, 0.0f, p.a);
      p.g = math::Clamp(p.g * f, 0.0f, p.a);
      p.b = math::Clamp(p.b * f, 0.0f, p.a);
    }
  }
}

template <class Sdf>
void Canvas::FillSdf(Rect userBox, Sdf&& sdf, const Paint& paint) {
  if (pixels_.Empty() || paint.opacity <= 0.0f) return;
  PixelBox box = PixelBounds(userBox, 1.5f);
  if (box.Empty()) return;
  // Shading is laid across the whole shape, also the part off the canvas, so a shape drawn
  // twice one canvas-width apart (tiling art) shades the same on both sides of the seam.
  PixelBox shadeBox = paint.shade > 0.0f ? PixelBounds(userBox, 1.5f, false) : box;
  Affine inv = transform_.Inverse();
  float scale = transform_.Scale();
  bool needsRims = paint.cel > 0.0f;
  // The rim samples are offsets in pixels, carried back to user space once.
  Vec2 lightUser = inv.ApplyVector(kLightDirPx * paint.cel);
  bool erase = paint.blend == Blend::Erase;
  // Pixels further inside than this carry no outline and no rim: plain fill.
  float band = std::max(paint.outlineWidth, needsRims ? paint.cel * 1.6f + 1.0f : 0.0f) + 0.5f;
  auto shadePixel = [&](int x, int y, float dist, Vec2 u) {
    Vec2 pixel{x + 0.5f, y + 0.5f};
    float coverage = math::Clamp01(0.5f - dist) * paint.opacity;
    float litRim = 0.0f, darkRim = 0.0f;
    if (needsRims && !erase && dist > -(paint.cel * 1.6f + 1.0f)) {
      litRim = math::Clamp01(0.5f + sdf(u + lightUser) * scale);
      darkRim = math::Clamp01(0.5f + sdf(u - lightUser * 1.6f) * scale);
    }
    Color c = erase ? Color::White() : ShadeColor(paint, pixel, u, shadeBox, litRim, darkRim);
    if (paint.outlineWidth > 0.0f && !erase) {
      float inner = math::Clamp01(0.5f - (dist + paint.outlineWidth));
      c = Color::Lerp(paint.outline, c, inner);
    }
    PremultipliedFormat::Composite(pixels_.At(x, y), c, coverage, paint.blend);
  };
  // Tiles of 8 × 8 pixels: one distance at the tile's centre tells whether the whole tile is
  // outside (skipped) or deep inside (filled without further distances). The margin is
  // generous because some distances (ellipses, blobs) are only close estimates.
  constexpr int kTile = 8;
  constexpr float kReach = (kTile * 0.7072f + 2.0f) * 1.5f;
  for (int ty = box.y0; ty < box.y1; ty += kTile) {
    for (int tx = box.x0; tx < box.x1; tx += kTile) {
      int tx1 = std::min(tx + kTile, box.x1), ty1 = std::min(ty + kTile, box.y1);
      Vec2 mid = inv.Apply({(tx + tx1) * 0.5f, (ty + ty1) * 0.5f});
      float centerDist = sdf(mid) * scale;
      if (centerDist > kReach) continue;
      bool deep = centerDist < -(kReach + band);
      for (int y = ty; y < ty1; ++y) {
        for (int x = tx; x < tx1; ++x) {
          Vec2 u = inv.Apply({x + 0.5f, y + 0.5f});
          if (deep) {
            shadePixel(x, y, -band - 1.0f, u);
            continue;
          }
          float dist = sdf(u) * scale;
          if (dist >= 0.5f) continue;
          shadePixel(x, y, dist, u);
        }
      }
    }
  }
  dirty_ = dirty_.Union(box);
}

}  // namespace rampart::art
