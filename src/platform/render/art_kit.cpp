#include "platform/render/art_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace rampart::artkit {
namespace {

// Shapes are signed distances in pixels (negative inside); coverage of a pixel is how much of a
// one-pixel-wide edge its centre is inside, which anti-aliases every outline the same way.
float Coverage(float distance) {
  return math::Clamp01(0.5f - distance);
}

Color Scaled(Color c, float k) {
  return {math::Clamp01(c.r * k), math::Clamp01(c.g * k), math::Clamp01(c.b * k), c.a};
}

float BoxDistance(Vec2 p, const Rect& r, float radius) {
  float rad = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  Vec2 c = r.Center();
  Vec2 q{std::fabs(p.x - c.x) - (r.width * 0.5f - rad),
         std::fabs(p.y - c.y) - (r.height * 0.5f - rad)};
  Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - rad;
}

float CircleDistance(Vec2 p, Vec2 c, float r) {
  return Vec2::Distance(p, c) - r;
}

float EllipseDistance(Vec2 p, Vec2 c, Vec2 radii) {
  // Good near the edge, which is all the coverage needs.
  Vec2 n{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
  float k = n.Length();
  return (k - 1.0f) * std::min(radii.x, radii.y);
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b, float thickness) {
  Vec2 ab = b - a;
  float len2 = ab.SqrLength();
  float t = len2 > 0.0f ? math::Clamp01(Vec2::Dot(p - a, ab) / len2) : 0.0f;
  return Vec2::Distance(p, a + ab * t) - thickness * 0.5f;
}

float PolygonDistance(Vec2 p, std::span<const Vec2> v) {
  float d = (p - v[0]).SqrLength();
  float s = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    Vec2 e = v[j] - v[i];
    Vec2 w = p - v[i];
    Vec2 b = w - e * math::Clamp01(Vec2::Dot(w, e) / e.SqrLength());
    d = std::min(d, b.SqrLength());
    bool c1 = p.y >= v[i].y;
    bool c2 = p.y < v[j].y;
    bool c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// An arc of a ring with round ends; angles in degrees anticlockwise as seen, from +x.
float ArcDistance(Vec2 p, Vec2 c, float radius, float fromDeg, float spanDeg, float thickness) {
  Vec2 d = p - c;
  float angle = std::atan2(-d.y, d.x) * kRad2Deg;
  float along = std::fmod(angle - fromDeg, 360.0f);
  if (along < 0.0f) along += 360.0f;
  if (along <= spanDeg) return std::fabs(d.Length() - radius) - thickness * 0.5f;
  auto end = [&](float deg) {
    float r = deg * kDeg2Rad;
    return c + Vec2{std::cos(r), -std::sin(r)} * radius;
  };
  float toEnds =
      std::min(Vec2::Distance(p, end(fromDeg)), Vec2::Distance(p, end(fromDeg + spanDeg)));
  return toEnds - thickness * 0.5f;
}

// Paints a shape: fillAt(pixel centre) inside, a border `borderWidth` pixels wide inside the
// edge, blended over what is there.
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

template <class Distance>
void PaintFlat(PixelCanvas& canvas, Distance distance, Color color) {
  PaintShape(canvas, distance, [color](Vec2) { return color; });
}

// Lighter at the top of [top, top + height], darker at the bottom.
auto VerticalShade(Color base, float top, float height, float amount) {
  return [=](Vec2 p) {
    float t = height > 0.0f ? math::Clamp01((p.y - top) / height) : 0.0f;
    return Scaled(base, 1.0f + amount * (1.0f - 2.0f * t));
  };
}

std::array<Vec2, 10> StarPoints(Vec2 c, float outer, float inner) {
  std::array<Vec2, 10> pts;
  for (int i = 0; i < 10; ++i) {
    float a = (-90.0f + 36.0f * static_cast<float>(i)) * kDeg2Rad;  // first point straight up
    float r = i % 2 == 0 ? outer : inner;
    pts[static_cast<size_t>(i)] = c + Vec2{std::cos(a), std::sin(a)} * r;
  }
  return pts;
}

void PaintSpeaker(PixelCanvas& canvas, float s, Color color) {
  std::array<Vec2, 6> body = {Vec2{0.14f * s, 0.38f * s}, Vec2{0.30f * s, 0.38f * s},
                              Vec2{0.48f * s, 0.20f * s}, Vec2{0.48f * s, 0.80f * s},
                              Vec2{0.30f * s, 0.62f * s}, Vec2{0.14f * s, 0.62f * s}};
  PaintFlat(
      canvas, [&](Vec2 p) { return PolygonDistance(p, body); }, color);
}

void PaintNote(PixelCanvas& canvas, float s, Color color) {
  float t = 0.07f * s;
  PaintFlat(
      canvas,
      [&](Vec2 p) {
        std::array<Vec2, 4> beam = {Vec2{0.38f * s, 0.22f * s}, Vec2{0.80f * s, 0.14f * s},
                                    Vec2{0.80f * s, 0.27f * s}, Vec2{0.38f * s, 0.35f * s}};
        float d = PolygonDistance(p, beam);
        d = std::min(d, EllipseDistance(p, {0.29f * s, 0.74f * s}, {0.12f * s, 0.09f * s}));
        d = std::min(d, EllipseDistance(p, {0.71f * s, 0.66f * s}, {0.12f * s, 0.09f * s}));
        d = std::min(d, SegmentDistance(p, {0.38f * s, 0.74f * s}, {0.38f * s, 0.25f * s}, t));
        d = std::min(d, SegmentDistance(p, {0.80f * s, 0.66f * s}, {0.80f * s, 0.17f * s}, t));
        return d;
      },
      color);
}

void PaintCoin(PixelCanvas& canvas, float s) {
  Vec2 c{0.5f * s, 0.5f * s};
  PaintFlat(
      canvas, [&](Vec2 p) { return CircleDistance(p, c, 0.45f * s); }, Color::Hex(0xB07A12));
  PaintShape(
      canvas, [&](Vec2 p) { return CircleDistance(p, c, 0.36f * s); },
      VerticalShade(Color::Hex(0xF6C343), 0.14f * s, 0.72f * s, 0.18f));
  PaintFlat(
      canvas,
      [&](Vec2 p) {
        return BoxDistance(p, {0.45f * s, 0.3f * s, 0.1f * s, 0.4f * s}, 0.05f * s);
      },
      Color::Hex(0xC98E1A));
  PaintFlat(
      canvas,
      [&](Vec2 p) {
        return EllipseDistance(p, {0.36f * s, 0.3f * s}, {0.1f * s, 0.06f * s});
      },
      Color{1.0f, 1.0f, 0.85f, 0.65f});
}

void PaintManaDrop(PixelCanvas& canvas, float s) {
  Vec2 c{0.5f * s, 0.63f * s};
  float r = 0.28f * s;
  // The point's sides meet the round bottom where they touch it.
  std::array<Vec2, 3> tip = {Vec2{0.5f * s, 0.06f * s}, Vec2{c.x - r * 0.93f, c.y - r * 0.36f},
                             Vec2{c.x + r * 0.93f, c.y - r * 0.36f}};
  auto drop = [&](Vec2 p) { return std::min(CircleDistance(p, c, r), PolygonDistance(p, tip)); };
  PaintShape(canvas, drop, VerticalShade(Color::Hex(0x2F7DE1), 0.06f * s, 0.85f * s, 0.3f),
             Color::Hex(0x123A7A), 0.045f * s);
  PaintFlat(
      canvas,
      [&](Vec2 p) {
        return EllipseDistance(p, {0.41f * s, 0.6f * s}, {0.06f * s, 0.11f * s});
      },
      Color{1.0f, 1.0f, 1.0f, 0.55f});
}

}  // namespace

PixelCanvas RoundedPanel(int width, int height, const PanelStyle& style) {
  PixelCanvas canvas(width, height);
  float w = static_cast<float>(canvas.Width());
  float h = static_cast<float>(canvas.Height());
  Rect all{0.0f, 0.0f, w, h};
  PaintShape(
      canvas, [&](Vec2 p) { return BoxDistance(p, all, style.radius); },
      VerticalShade(style.fill, 0.0f, h, style.gradient), style.border, style.borderWidth);
  if (style.highlight.a > 0.0f) {
    float inset = style.borderWidth + 2.0f;
    Rect band{inset, inset, w - 2.0f * inset, std::max(2.0f, h * 0.3f)};
    float radius = std::max(style.radius - inset, 2.0f);
    PaintFlat(
        canvas, [&](Vec2 p) { return BoxDistance(p, band, radius); }, style.highlight);
  }
  return canvas;
}

Vec4 PanelSliceBorder(const PanelStyle& style) {
  float b = std::ceil(std::max(style.radius, 0.0f) + std::max(style.borderWidth, 0.0f));
  return {b, b, b, b};
}

PixelCanvas ButtonFace(int width, int height, Color base, float radius) {
  PixelCanvas canvas(width, height);
  float w = static_cast<float>(canvas.Width());
  float h = static_cast<float>(canvas.Height());
  float lip = std::max(3.0f, std::round(h * 0.12f));
  Rect all{0.0f, 0.0f, w, h};
  Rect face{0.0f, 0.0f, w, h - lip};
  Color edge = Scaled(base, 0.45f);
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

PixelCanvas Star(int size, bool filled) {
  PixelCanvas canvas(size, size);
  float s = static_cast<float>(canvas.Width());
  auto pts = StarPoints({0.5f * s, 0.54f * s}, 0.48f * s, 0.21f * s);
  auto star = [&](Vec2 p) { return PolygonDistance(p, pts); };
  if (filled) {
    PaintShape(canvas, star, VerticalShade(Color::Hex(0xFFC629), 0.06f * s, 0.88f * s, 0.22f),
               Color::Hex(0x8A5200), std::max(1.5f, 0.05f * s));
    auto inner = StarPoints({0.47f * s, 0.5f * s}, 0.2f * s, 0.09f * s);
    PaintFlat(
        canvas, [&](Vec2 p) { return PolygonDistance(p, inner); }, Color{1.0f, 1.0f, 0.9f, 0.35f});
  } else {
    PaintShape(
        canvas, star,
        [](Vec2) {
          return Color{0.2f, 0.21f, 0.26f, 0.8f};
        },
        Color::Hex(0x0E0F14), std::max(1.5f, 0.05f * s));
  }
  return canvas;
}

PixelCanvas IconImage(Icon icon, int size, Color color) {
  PixelCanvas canvas(size, size);
  const float s = static_cast<float>(canvas.Width());
  const float stroke = 0.09f * s;
  switch (icon) {
    case Icon::Coin:
      PaintCoin(canvas, s);
      break;
    case Icon::ManaDrop:
      PaintManaDrop(canvas, s);
      break;
    case Icon::Pause:
      PaintFlat(
          canvas,
          [&](Vec2 p) {
            float r = 0.04f * s;
            return std::min(BoxDistance(p, {0.26f * s, 0.2f * s, 0.16f * s, 0.6f * s}, r),
                            BoxDistance(p, {0.58f * s, 0.2f * s, 0.16f * s, 0.6f * s}, r));
          },
          color);
      break;
    case Icon::Play: {
      std::array<Vec2, 3> tri = {Vec2{0.34f * s, 0.23f * s}, Vec2{0.34f * s, 0.77f * s},
                                 Vec2{0.77f * s, 0.5f * s}};
      PaintFlat(
          canvas, [&](Vec2 p) { return PolygonDistance(p, tri) - 0.03f * s; }, color);
      break;
    }
    case Icon::SpeedX2:
      PaintFlat(
          canvas,
          [&](Vec2 p) {
            // "x" then "2" drawn with strokes.
            float d = SegmentDistance(p, {0.14f * s, 0.36f * s}, {0.42f * s, 0.72f * s}, stroke);
            d = std::min(
                d, SegmentDistance(p, {0.42f * s, 0.36f * s}, {0.14f * s, 0.72f * s}, stroke));
            d = std::min(d,
                         ArcDistance(p, {0.68f * s, 0.4f * s}, 0.14f * s, -40.0f, 200.0f, stroke));
            Vec2 hook{0.68f * s + 0.14f * s * std::cos(-40.0f * kDeg2Rad),
                      0.4f * s - 0.14f * s * std::sin(-40.0f * kDeg2Rad)};
            d = std::min(d, SegmentDistance(p, hook, {0.54f * s, 0.74f * s}, stroke));
            d = std::min(
                d, SegmentDistance(p, {0.54f * s, 0.74f * s}, {0.86f * s, 0.74f * s}, stroke));
            return d;
          },
          color);
      break;
    case Icon::SoundOn:
      PaintSpeaker(canvas, s, color);
      PaintFlat(
          canvas,
          [&](Vec2 p) {
            Vec2 c{0.5f * s, 0.5f * s};
            return std::min(ArcDistance(p, c, 0.16f * s, -45.0f, 90.0f, 0.07f * s),
                            ArcDistance(p, c, 0.31f * s, -50.0f, 100.0f, 0.07f * s));
          },
          color);
      break;
    case Icon::SoundOff:
      PaintSpeaker(canvas, s, color);
      PaintFlat(
          canvas,
          [&](Vec2 p) {
            return std::min(
                SegmentDistance(p, {0.6f * s, 0.37f * s}, {0.86f * s, 0.63f * s}, stroke),
                SegmentDistance(p, {0.86f * s, 0.37f * s}, {0.6f * s, 0.63f * s}, stroke));
          },
          color);
      break;
    case Icon::MusicOn:
      PaintNote(canvas, s, color);
      break;
    case Icon::MusicOff:
      PaintNote(canvas, s, color);
      PaintFlat(
          canvas,
          [&](Vec2 p) {
            return SegmentDistance(p, {0.12f * s, 0.12f * s}, {0.88f * s, 0.88f * s}, stroke);
          },
          color);
      break;
    case Icon::Home: {
      std::array<Vec2, 3> roof = {Vec2{0.5f * s, 0.12f * s}, Vec2{0.9f * s, 0.5f * s},
                                  Vec2{0.1f * s, 0.5f * s}};
      PaintFlat(
          canvas,
          [&](Vec2 p) {
            float body = BoxDistance(p, {0.22f * s, 0.44f * s, 0.56f * s, 0.42f * s}, 0.02f * s);
            float door = BoxDistance(p, {0.42f * s, 0.6f * s, 0.16f * s, 0.3f * s}, 0.02f * s);
            return std::min(PolygonDistance(p, roof), std::max(body, -door));
          },
          color);
      break;
    }
    case Icon::Restart: {
      Vec2 c{0.5f * s, 0.53f * s};
      float r = 0.29f * s;
      float end = 60.0f;  // the arrow's end, at the upper right
      float e = end * kDeg2Rad;
      Vec2 at = c + Vec2{std::cos(e), -std::sin(e)} * r;
      Vec2 along{-std::sin(e), -std::cos(e)};  // anticlockwise tangent on screen
      Vec2 out{std::cos(e), -std::sin(e)};
      std::array<Vec2, 3> head = {at + along * (0.17f * s), at + out * (0.14f * s),
                                  at - out * (0.14f * s)};
      PaintFlat(
          canvas,
          [&](Vec2 p) {
            return std::min(ArcDistance(p, c, r, end - 290.0f, 290.0f, stroke),
                            PolygonDistance(p, head));
          },
          color);
      break;
    }
    case Icon::Next: {
      std::array<Vec2, 3> tri = {Vec2{0.22f * s, 0.22f * s}, Vec2{0.22f * s, 0.78f * s},
                                 Vec2{0.64f * s, 0.5f * s}};
      PaintFlat(
          canvas,
          [&](Vec2 p) {
            return std::min(
                PolygonDistance(p, tri) - 0.02f * s,
                BoxDistance(p, {0.66f * s, 0.22f * s, 0.12f * s, 0.56f * s}, 0.03f * s));
          },
          color);
      break;
    }
  }
  return canvas;
}

const char* IconName(Icon icon) {
  switch (icon) {
    case Icon::Coin:
      return "coin";
    case Icon::ManaDrop:
      return "mana";
    case Icon::Pause:
      return "pause";
    case Icon::Play:
      return "play";
    case Icon::SpeedX2:
      return "speed_x2";
    case Icon::SoundOn:
      return "sound_on";
    case Icon::SoundOff:
      return "sound_off";
    case Icon::MusicOn:
      return "music_on";
    case Icon::MusicOff:
      return "music_off";
    case Icon::Home:
      return "home";
    case Icon::Restart:
      return "restart";
    case Icon::Next:
      return "next";
  }
  return "unknown";
}

PixelCanvas BarFrame(int width, int height, Color frame, Color inside) {
  PixelCanvas canvas(width, height);
  float w = static_cast<float>(canvas.Width());
  float h = static_cast<float>(canvas.Height());
  PaintShape(
      canvas,
      [&](Vec2 p) {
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
      canvas.Set(x, y, color.WithAlpha(color.a * t * t * (3.0f - 2.0f * t)));
    }
  }
  return canvas;
}

PixelCanvas SkyGradient(int width, int height, Color top, Color middle, Color bottom,
                        float middleAt) {
  PixelCanvas canvas(width, height);
  float h = static_cast<float>(canvas.Height());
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
    float surface = h * (1.0f - (baseline + amplitude * wave / weightSum));  // row of the top
    for (int y = 0; y < canvas.Height(); ++y) {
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

void RegisterStandardSprites() {
  Register("ui/panel", RoundedPanel(96, 96));
  Register("ui/button_green", ButtonFace(160, 64, Color::Hex(0x4CAF50)));
  Register("ui/button_blue", ButtonFace(160, 64, Color::Hex(0x2F80ED)));
  Register("ui/button_red", ButtonFace(160, 64, Color::Hex(0xE04848)));
  Register("ui/star_full", Star(96, true));
  Register("ui/star_empty", Star(96, false));
  Register("ui/bar_frame", BarFrame(256, 32));
  Register("ui/bar_fill", BarFill(256, 32, Color::Hex(0x5BD65B)));
  Register("ui/dot", SoftDot(32));
  for (int i = 0; i <= static_cast<int>(Icon::Next); ++i) {
    Icon icon = static_cast<Icon>(i);
    Register(std::string("icon/") + IconName(icon), IconImage(icon, 96));
  }
}

}  // namespace rampart::artkit
