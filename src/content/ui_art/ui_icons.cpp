/*
 * Draws the small icons and rating stars pixel by pixel from distance functions, then registers
 * them with the standard panels, buttons and bars under string names. Shapes are given as shares
 * of the picture's side, with y running down, so one description serves every size. Within a
 * shape, parts are joined by taking the smallest distance; layers such as rims and highlights are
 * separate paint calls, and their order matters. RegisterStandardSprites ties it together by
 * walking the Icon values and pairing each name with its image.
 */
#include "content/ui_art/ui_icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/render/art_kit.h"

namespace rampart::ui_icons {

using namespace artkit;

namespace {

// Steps of 36 degrees alternate between the two radii: even indices are the five tips, odd ones
// the notches between them. Index 0 lies at -90 degrees, which is up because y grows downward.
std::array<Vec2, 10> StarPoints(Vec2 c, float outer, float inner) {
  std::array<Vec2, 10> pts;
  for (int i = 0; i < 10; ++i) {
    float a = (-90.0f + 36.0f * static_cast<float>(i)) * kDeg2Rad;  // first point straight up
    float r = i % 2 == 0 ? outer : inner;
    pts[static_cast<size_t>(i)] = c + Vec2{std::cos(a), std::sin(a)} * r;
  }
  return pts;
}

// The body ends at 0.48 of the width, leaving the right half free for the waves or the cross that
// IconImage adds.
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
        // Joining the parts by minimum and painting once keeps a translucent colour from being
        // blended twice where they overlap.
        float d = PolygonDistance(p, beam);
        d = std::min(d, EllipseDistance(p, {0.29f * s, 0.74f * s}, {0.12f * s, 0.09f * s}));
        d = std::min(d, EllipseDistance(p, {0.71f * s, 0.66f * s}, {0.12f * s, 0.09f * s}));
        // Each stem starts at the height of its note head's centre and ends inside the slanted
        // beam (0.25 lies within 0.22 to 0.35 at the left), so no gap shows at any size.
        d = std::min(d, SegmentDistance(p, {0.38f * s, 0.74f * s}, {0.38f * s, 0.25f * s}, t));
        d = std::min(d, SegmentDistance(p, {0.80f * s, 0.66f * s}, {0.80f * s, 0.17f * s}, t));
        return d;
      },
      color);
}

// Painted from back to front: rim, face, bar, then highlight. At 96 pixels the rim's radius is
// 43.2 and the face's 34.56, which leaves a ring 8.64 pixels wide.
void PaintCoin(PixelCanvas& canvas, float s) {
  Vec2 c{0.5f * s, 0.5f * s};
  PaintFlat(
      canvas, [&](Vec2 p) { return CircleDistance(p, c, 0.45f * s); }, Color::Hex(0xB07A12));
  // The shade's 0.14 and 0.72 match the face's top edge (0.5 - 0.36) and its height (twice 0.36),
  // so they must change with the radius.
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
  // The tip's two base corners lie 0.997 r from the centre, just inside the circle, so the union
  // has no notch. It runs from 0.06 to 0.91 of the height, the 0.85 span given to the shade below.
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

PixelCanvas Star(int size, bool filled) {
  PixelCanvas canvas(size, size);
  float s = static_cast<float>(canvas.Width());
  // The centre sits at 0.54 because a five-pointed star reaches 0.48 up but only about 0.39 down;
  // the shape then spans roughly 0.06 to 0.93.
  auto pts = StarPoints({0.5f * s, 0.54f * s}, 0.48f * s, 0.21f * s);
  auto star = [&](Vec2 p) { return PolygonDistance(p, pts); };
  if (filled) {
    // The outline is at least 1.5 pixels wide: a 24 pixel star would get only 1.2 from the share,
    // while a 96 pixel one gets 4.8.
    PaintShape(canvas, star, VerticalShade(Color::Hex(0xFFC629), 0.06f * s, 0.88f * s, 0.22f),
               Color::Hex(0x8A5200), std::max(1.5f, 0.05f * s));
    // A smaller star, shifted up and left, serves as the highlight and has to follow the body.
    auto inner = StarPoints({0.47f * s, 0.5f * s}, 0.2f * s, 0.09f * s);
    PaintFlat(
        canvas, [&](Vec2 p) { return PolygonDistance(p, inner); }, Color{1.0f, 1.0f, 0.9f, 0.35f});
  } else {
    // Shape and outline width are the same as for the filled star, so swapping one for the other
    // does not move the edge.
    PaintShape(
        canvas, star,
        [](Vec2) {
          return Color{0.2f, 0.21f, 0.26f, 0.8f};
        },
        Color::Hex(0x0E0F14), std::max(1.5f, 0.05f * s));
  }
  return canvas;
}

// `color` tints the plain glyphs only; the coin and the mana drop keep their own colours. A value
// outside the enumeration leaves the canvas unpainted.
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
            // The bars cover 0.26 to 0.42 and 0.58 to 0.74, mirrored about the middle.
            return std::min(BoxDistance(p, {0.26f * s, 0.2f * s, 0.16f * s, 0.6f * s}, r),
                            BoxDistance(p, {0.58f * s, 0.2f * s, 0.16f * s, 0.6f * s}, r));
          },
          color);
      break;
    case Icon::Play: {
      std::array<Vec2, 3> tri = {Vec2{0.34f * s, 0.23f * s}, Vec2{0.34f * s, 0.77f * s},
                                 Vec2{0.77f * s, 0.5f * s}};
      // Subtracting from the distance grows the triangle by 0.03 of the side and rounds its
      // corners.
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
            // The point where the arc begins, at -40 degrees: about (0.787, 0.49) of the side. The
            // sine is subtracted because y runs down. It repeats the arc's centre, radius and
            // angle, so change them together or the 2 breaks apart.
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
            // Both waves share a centre and are symmetrical about the rightward direction: -45 to
            // 45 degrees and -50 to 50.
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
            // The cross starts at 0.6, clear of the speaker's edge at 0.48.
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
            // max with the negated door cuts the doorway out of the body, and the roof is joined
            // afterwards so it stays whole. The door reaches 0.9, past the body's bottom at 0.86,
            // which leaves the opening without a sill.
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
      // The end of the ring, about (0.645, 0.279) of the side; the arrowhead's base is centred
      // here.
      Vec2 at = c + Vec2{std::cos(e), -std::sin(e)} * r;
      Vec2 along{-std::sin(e), -std::cos(e)};  // anticlockwise tangent on screen
      Vec2 out{std::cos(e), -std::sin(e)};
      std::array<Vec2, 3> head = {at + along * (0.17f * s), at + out * (0.14f * s),
                                  at - out * (0.14f * s)};
      PaintFlat(
          canvas,
          [&](Vec2 p) {
            // The ring sweeps from -230 to 60 degrees, leaving 70 degrees open, and the arrowhead
            // points into that gap.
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
            // The triangle's tip at 0.64 grows by 0.02 and just meets the bar's left edge at 0.66.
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

// These strings become part of the registered sprite names, so changing one changes the name the
// icon is looked up by.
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
  // Relies on the Icon values running without gaps from 0 and on Next being the last; an icon
  // added after it would not be registered.
  for (int i = 0; i <= static_cast<int>(Icon::Next); ++i) {
    Icon icon = static_cast<Icon>(i);
    Register(std::string("icon/") + IconName(icon), IconImage(icon, 96));
  }
}

}  // namespace rampart::ui_icons
