#include "platform/render/textured_rect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/texture_registry.h"

namespace rampart {
namespace {

void DrawAsTriangles(RenderBackend& backend, Vec2 bl, Vec2 br, Vec2 tr, Vec2 tl,
                     const TexturedRect& r) {
  float u0 = 0, u1 = 0, vTop = 0, vBottom = 0;
  if (r.texture != kNoTexture) {
    TextureView view = TextureRegistry::Global().Get(r.texture);
    Rect s;
    if (view.revision == 0 || !ResolveSource(r.texture, r.source, s)) return;
    float tw = static_cast<float>(view.width);
    float th = static_cast<float>(view.height);
    u0 = s.x / tw;
    u1 = (s.x + s.width) / tw;
    vTop = s.y / th;
    vBottom = (s.y + s.height) / th;
    if (r.flipX) std::swap(u0, u1);
    if (r.flipY) std::swap(vTop, vBottom);
  }
  const std::array<Vertex, 4> vertices = {
      Vertex{bl, {u0, vBottom}, r.tint}, Vertex{br, {u1, vBottom}, r.tint},
      Vertex{tr, {u1, vTop}, r.tint}, Vertex{tl, {u0, vTop}, r.tint}};
  static constexpr std::array<int, 6> kIndices = {0, 1, 2, 0, 2, 3};
  backend.DrawTriangles(r.texture, vertices, kIndices);
}

}  // namespace

bool ResolveSource(TextureId texture, const Rect& source, Rect& out) {
  if (source.width > 0 && source.height > 0) {
    out = source;
    return true;
  }
  TextureView view = TextureRegistry::Global().Get(texture);
  if (view.revision == 0) return false;
  out = {0, 0, static_cast<float>(view.width), static_cast<float>(view.height)};
  return true;
}

namespace {

// How a rectangle lands on screen: nothing (degenerate), one quad (the map keeps right
// angles) or two triangles through its corners.
enum class Landing { kNothing, kQuad, kTriangles };

struct Landed {
  Vec2 bl, br, tr, tl;
  TextureQuad quad;
};

Landing Land(const Transform2D& m, const TexturedRect& r, Landed& out) {
  if (!(r.tint.a > 0.0f) || !(r.local.width > 0.0f) || !(r.local.height > 0.0f)) {
    return Landing::kNothing;
  }
  const Rect& l = r.local;
  out.bl = m.Apply({l.x, l.y});
  out.br = m.Apply({l.x + l.width, l.y});
  out.tl = m.Apply({l.x, l.y + l.height});
  out.tr = m.Apply({l.x + l.width, l.y + l.height});
  Vec2 ex = out.br - out.bl;
  Vec2 ey = out.tl - out.bl;
  float lx = ex.Length();
  float ly = ey.Length();
  if (!(lx > 1e-4f) || !(ly > 1e-4f) || !std::isfinite(lx) || !std::isfinite(ly)) {
    return Landing::kNothing;
  }
  bool rightAngled = std::fabs(Vec2::Dot(ex, ey)) <= 1e-3f * lx * ly;
  if (!rightAngled) return Landing::kTriangles;
  // Screen space is y-down, so an unmirrored picture has a negative determinant. A mirrored
  // map is drawn as the unmirrored one with the picture flipped across.
  bool mirrored = ex.x * ey.y - ex.y * ey.x > 0.0f;
  Vec2 right = mirrored ? -ex : ex;
  float angle = std::atan2(right.y, right.x) * kRad2Deg;
  if (std::fabs(angle) < 1e-3f) angle = 0.0f;
  Vec2 centre = (out.bl + out.tr) * 0.5f;
  TextureQuad& quad = out.quad;
  quad.texture = r.texture;
  quad.source = r.source;
  quad.dest = {centre.x - lx * 0.5f, centre.y - ly * 0.5f, lx, ly};
  quad.rotation = angle;
  quad.pivot = {0.5f, 0.5f};
  quad.flipX = r.flipX != mirrored;
  quad.flipY = r.flipY;
  quad.tint = r.tint;
  return Landing::kQuad;
}

}  // namespace

void DrawTexturedRect(RenderBackend& backend, const Transform2D& m, const TexturedRect& r) {
  Landed at;
  const Landing landing = Land(m, r, at);
  if (landing == Landing::kNothing) return;
  if (landing == Landing::kTriangles) {
    DrawAsTriangles(backend, at.bl, at.br, at.tr, at.tl, r);
    return;
  }
  const TextureQuad& quad = at.quad;
  if (r.texture == kNoTexture) {
    if (quad.rotation == 0.0f || std::fabs(std::fabs(quad.rotation) - 180.0f) < 1e-3f) {
      backend.FillRect(quad.dest, r.tint);
    } else {
      DrawAsTriangles(backend, at.bl, at.br, at.tr, at.tl, r);
    }
    return;
  }
  backend.DrawQuad(quad);
}

TexturedRect SubRect(const TexturedRect& r, float fx0, float fx1, float fy0, float fy1) {
  TexturedRect out = r;
  // The picture is mirrored inside the rectangle, so a part of the picture sits at the
  // mirrored part of the rectangle.
  float lx0 = r.flipX ? 1.0f - fx1 : fx0;
  float lx1 = r.flipX ? 1.0f - fx0 : fx1;
  float ly0 = r.flipY ? 1.0f - fy1 : fy0;
  float ly1 = r.flipY ? 1.0f - fy0 : fy1;
  out.local = {r.local.x + r.local.width * lx0, r.local.y + r.local.height * ly0,
               r.local.width * (lx1 - lx0), r.local.height * (ly1 - ly0)};
  // Source rows run top to bottom while fractions run bottom to top.
  out.source = {r.source.x + r.source.width * fx0, r.source.y + r.source.height * (1.0f - fy1),
                r.source.width * (fx1 - fx0), r.source.height * (fy1 - fy0)};
  return out;
}

void DrawScrolledRect(RenderBackend& backend, const Transform2D& m, const TexturedRect& r,
                      Vec2 offset) {
  auto wrap = [](float v) {
    if (!std::isfinite(v)) return 0.0f;
    float f = v - std::floor(v);
    return (f < 1e-6f || f > 1.0f - 1e-6f) ? 0.0f : f;
  };
  float ox = wrap(offset.x);
  float oy = wrap(offset.y);
  if ((ox == 0.0f && oy == 0.0f) || r.texture == kNoTexture) {
    DrawTexturedRect(backend, m, r);
    return;
  }
  TexturedRect whole = r;
  if (!ResolveSource(r.texture, r.source, whole.source)) return;
  // A backend that wraps pictures itself draws the whole rectangle at once; it goes by screen
  // rows, which run down while the picture's fractions run up.
  Landed at;
  if (Land(m, whole, at) == Landing::kQuad && at.quad.rotation == 0.0f && !at.quad.flipX &&
      !at.quad.flipY && backend.DrawScrolledQuad(at.quad, {ox, oy == 0.0f ? 0.0f : 1.0f - oy})) {
    return;
  }
  // Picture fraction p shows texture fraction p + offset; split where that wraps past 1.
  struct Span {
    float at0, at1, tex0;
  };
  std::array<Span, 2> xs = {Span{0.0f, 1.0f - ox, ox}, Span{1.0f - ox, 1.0f, 0.0f}};
  std::array<Span, 2> ys = {Span{0.0f, 1.0f - oy, oy}, Span{1.0f - oy, 1.0f, 0.0f}};
  int nx = ox == 0.0f ? 1 : 2;
  int ny = oy == 0.0f ? 1 : 2;
  if (ox == 0.0f) xs[0] = {0.0f, 1.0f, 0.0f};
  if (oy == 0.0f) ys[0] = {0.0f, 1.0f, 0.0f};
  for (int iy = 0; iy < ny; ++iy) {
    for (int ix = 0; ix < nx; ++ix) {
      const Span& sx = xs[static_cast<size_t>(ix)];
      const Span& sy = ys[static_cast<size_t>(iy)];
      TexturedRect piece = SubRect(whole, sx.at0, sx.at1, sy.at0, sy.at1);
      // Same rectangle, different part of the picture.
      TexturedRect shown = SubRect(whole, sx.tex0, sx.tex0 + (sx.at1 - sx.at0), sy.tex0,
                                   sy.tex0 + (sy.at1 - sy.at0));
      piece.source = shown.source;
      DrawTexturedRect(backend, m, piece);
    }
  }
}

Rect ScreenBounds(const Transform2D& m, const Rect& l) {
  Vec2 p[4] = {m.Apply({l.x, l.y}), m.Apply({l.x + l.width, l.y}), m.Apply({l.x, l.y + l.height}),
               m.Apply({l.x + l.width, l.y + l.height})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace rampart
