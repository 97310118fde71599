/*
 * Turns a sprite or a plain colour into textured rectangles, or a triangle fan, for the render
 * backend. DrawGraphic settles the tint and the fitted rectangle, then hands both to the code for
 * the image's type. The sliced and filled routines resolve the sprite to a pixel rectangle of its
 * texture and cut picture and source into matching parts. Nothing is kept between draws, so
 * changed fields show at the next one.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/render_backend.h"
#include "platform/render/texture_registry.h"
#include "platform/render/textured_rect.h"

namespace rampart {
namespace {

// Square [-1, 1]² point on the edge in the direction of the angle (radians, counter-clockwise
// from +x, y up).
Vec2 EdgePoint(float angle) {
  // The longer component is scaled to 1, which lands the point on the border: 30 degrees gives
  // (0.866, 0.5) / 0.866 = (1, 0.577). It is at least 0.7, so the division never meets zero.
  Vec2 d{std::cos(angle), std::sin(angle)};
  float m = std::max(std::fabs(d.x), std::fabs(d.y));
  return d / m;
}

}  // namespace

Rect Image::PictureRect(const Rect& rect) const {
  if (!preserveAspect || type == ImageType::Sliced || !sprite.IsValid()) return rect;
  float aspect = sprite.rect.width / sprite.rect.height;
  if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return rect;
  Rect out = rect;
  // A 200 by 100 rectangle with a square sprite has 2 > 1, so the width becomes 100 and x moves in
  // by 50 to centre it.
  if (rect.width / rect.height > aspect) {
    out.width = rect.height * aspect;
    out.x += (rect.width - out.width) * 0.5f;
  } else {
    out.height = rect.width / aspect;
    out.y += (rect.height - out.height) * 0.5f;
  }
  return out;
}

void Image::DrawGraphic(const UiDrawContext& context) {
  Color tint = FinalColor(context.alpha);
  if (!(tint.a > 0.0f)) return;
  Rect rect = PictureRect(context.layout.rect);
  switch (type) {
    case ImageType::Simple: {
      TexturedRect r{sprite.texture, sprite.rect, rect, tint};
      if (!sprite.IsValid()) r.texture = kNoTexture;
      DrawTexturedRect(context.backend, context.layout.toScreen, r);
      break;
    }
    case ImageType::Sliced:
      DrawSliced(context, rect, tint);
      break;
    case ImageType::Filled:
      DrawFilled(context, rect, tint);
      break;
  }
}

void Image::DrawFilled(const UiDrawContext& context, const Rect& rect, Color tint) const {
  // NaN and infinity count as empty, even positive infinity, so only finite amounts reach the
  // clamp.
  float amount = std::isfinite(fillAmount) ? math::Clamp01(fillAmount) : 0.0f;
  if (amount <= 0.0f) return;
  TexturedRect whole{sprite.texture, sprite.rect, rect, tint};
  if (!sprite.IsValid() || !ResolveSource(sprite.texture, sprite.rect, whole.source)) {
    whole.texture = kNoTexture;
  }
  if (amount >= 1.0f) {
    DrawTexturedRect(context.backend, context.layout.toScreen, whole);
    return;
  }
  TexturedRect part;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      // With amount 0.25, origin 1 keeps the span 0.75 to 1 and origin 0 keeps 0 to 0.25; an
      // origin other than 1 acts as 0.
      part = fillOrigin == 1 ? SubRect(whole, 1.0f - amount, 1.0f, 0.0f, 1.0f)
                             : SubRect(whole, 0.0f, amount, 0.0f, 1.0f);
      break;
    case FillMethod::Vertical:
      part = fillOrigin == 1 ? SubRect(whole, 0.0f, 1.0f, 1.0f - amount, 1.0f)
                             : SubRect(whole, 0.0f, 1.0f, 0.0f, amount);
      break;
    case FillMethod::Radial360:
      DrawRadial(context, rect, tint, amount);
      return;
  }
  DrawTexturedRect(context.backend, context.layout.toScreen, part);
}

void Image::DrawRadial(const UiDrawContext& context, const Rect& rect, Color tint,
                       float amount) const {
  // A fan from the centre, worked out in the unit square so that an eighth of the fill always
  // reaches a corner whatever the rectangle's shape.
  static constexpr std::array<float, 4> kStart = {-kPi / 2, 0.0f, kPi / 2, kPi};  // b, r, t, l
  float start = kStart[static_cast<size_t>(std::clamp(fillOrigin, 0, 3))];
  float sign = fillClockwise ? -1.0f : 1.0f;
  float sweep = amount * 2.0f * kPi;

  // Seven points at most: the centre, the start, up to four corners and the end.
  std::array<Vec2, 7> square;
  int count = 0;
  square[static_cast<size_t>(count++)] = {0.0f, 0.0f};
  square[static_cast<size_t>(count++)] = EdgePoint(start);
  // Corners passed by the sweep, in the order the sweep meets them.
  std::array<std::pair<float, Vec2>, 4> corners;
  int cornerCount = 0;
  for (Vec2 c : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
    // The corner's angle from the start, measured along the sweep. fmod keeps the sign, so
    // negative results are lifted by a full turn. Clockwise from the bottom, corner (-1, -1) gives
    // (-3π/4 + π/2) × -1 = π/4; a fill of 0.25 sweeps π/2 and so passes this corner alone.
    float along = (std::atan2(c.y, c.x) - start) * sign;
    along = std::fmod(along, 2.0f * kPi);
    if (along < 0.0f) along += 2.0f * kPi;
    // Strict bounds drop a corner that coincides with the end, which is added separately below.
    if (along > 0.0f && along < sweep) corners[static_cast<size_t>(cornerCount++)] = {along, c};
  }
  // At most four corners: a plain insertion sort (std::sort trips a false bounds warning here).
  for (int i = 1; i < cornerCount; ++i) {
    // Out of order, the corners would make the fan fold over itself.
    for (int j = i; j > 0 && corners[j].first < corners[j - 1].first; --j)
      std::swap(corners[j], corners[j - 1]);
  }
  for (int i = 0; i < cornerCount; ++i)
    square[static_cast<size_t>(count++)] = corners[i].second;
  square[static_cast<size_t>(count++)] = EdgePoint(start + sign * sweep);

  TextureId texture = sprite.IsValid() ? sprite.texture : kNoTexture;
  Rect s{};
  float tw = 1.0f, th = 1.0f;
  if (texture != kNoTexture) {
    TextureView view = TextureRegistry::Global().Get(texture);
    if (view.revision == 0 || !ResolveSource(texture, sprite.rect, s)) return;
    tw = static_cast<float>(view.width);
    th = static_cast<float>(view.height);
  }
  std::array<Vertex, 7> vertices;
  for (int i = 0; i < count; ++i) {
    Vec2 f{(square[static_cast<size_t>(i)].x + 1.0f) * 0.5f,
           (square[static_cast<size_t>(i)].y + 1.0f) * 0.5f};
    Vec2 local{rect.x + rect.width * f.x, rect.y + rect.height * f.y};
    // Source rows run downwards, so the fraction is flipped: the picture's top, f.y = 1, reads row
    // s.y.
    Vec2 uv = texture == kNoTexture
                  ? Vec2{}
                  : Vec2{(s.x + s.width * f.x) / tw, (s.y + s.height * (1.0f - f.y)) / th};
    vertices[static_cast<size_t>(i)] = {context.layout.toScreen.Apply(local), uv, tint};
  }
  std::array<int, 15> indices;
  int indexCount = 0;
  // Each triangle starts at vertex 0, the centre, so count points give count - 2 triangles: at
  // most 5, hence 15 indices.
  for (int i = 1; i + 1 < count; ++i) {
    indices[static_cast<size_t>(indexCount++)] = 0;
    indices[static_cast<size_t>(indexCount++)] = i;
    indices[static_cast<size_t>(indexCount++)] = i + 1;
  }
  context.backend.DrawTriangles(
      texture, std::span<const Vertex>(vertices.data(), static_cast<size_t>(count)),
      std::span<const int>(indices.data(), static_cast<size_t>(indexCount)));
}

void Image::DrawSliced(const UiDrawContext& context, const Rect& rect, Color tint) const {
  TexturedRect whole{sprite.texture, sprite.rect, rect, tint};
  if (!sprite.IsValid() || !ResolveSource(sprite.texture, sprite.rect, whole.source)) {
    whole.texture = kNoTexture;
    DrawTexturedRect(context.backend, context.layout.toScreen, whole);
    return;
  }
  const Rect& s = whole.source;
  float k = sliceScale > 0.0f ? sliceScale : 1.0f;
  // The left and bottom borders claim their pixels first and the opposite ones get what remains,
  // so the bands cannot overlap: width 10 with left 8 and right 5 cuts right to 2.
  float left = std::clamp(sliceBorder.x, 0.0f, s.width);
  float bottom = std::clamp(sliceBorder.y, 0.0f, s.height);
  float right = std::clamp(sliceBorder.z, 0.0f, s.width - left);
  float top = std::clamp(sliceBorder.w, 0.0f, s.height - bottom);
  // Borders shrink together when the rectangle is smaller than they are.
  float bx = (left + right) * k;
  float by = (bottom + top) * k;
  // Two 10-pixel borders at scale 2 need 40 units; in a 20-unit rectangle fitX is 0.5, so each
  // border is drawn 10 wide and the middle has no width.
  float fitX = bx > rect.width && bx > 0.0f ? rect.width / bx : 1.0f;
  float fitY = by > rect.height && by > 0.0f ? rect.height / by : 1.0f;
  std::array<float, 4> lx = {rect.x, rect.x + left * k * fitX,
                             rect.x + rect.width - right * k * fitX, rect.x + rect.width};
  std::array<float, 4> ly = {rect.y, rect.y + bottom * k * fitY,
                             rect.y + rect.height - top * k * fitY, rect.y + rect.height};
  std::array<float, 4> sx = {s.x, s.x + left, s.x + s.width - right, s.x + s.width};
  // Source rows run downwards: the bottom band of the rectangle is the last rows.
  std::array<float, 4> sy = {s.y + s.height, s.y + s.height - bottom, s.y + top, s.y};
  for (size_t j = 0; j < 3; ++j) {
    for (size_t i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      TexturedRect piece = whole;
      piece.local = {lx[i], ly[j], lx[i + 1] - lx[i], ly[j + 1] - ly[j]};
      // sy falls as j rises, so the band's first row is sy[j + 1] and the subtraction is turned
      // round to stay positive.
      piece.source = {sx[i], sy[j + 1], sx[i + 1] - sx[i], sy[j] - sy[j + 1]};
      if (piece.source.width <= 0.0f || piece.source.height <= 0.0f) continue;
      DrawTexturedRect(context.backend, context.layout.toScreen, piece);
    }
  }
}

}  // namespace rampart
