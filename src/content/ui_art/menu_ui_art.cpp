/*
 * Paints the menu's focus ring, round button faces and icons from simple shapes, and turns each
 * finished canvas into a sprite through Upload. The icons are laid out on 96 × 96 canvases whose y
 * axis points up, and are built back to front, so the order of the draw calls decides what covers
 * what. PaintAll gathers the pictures into one MenuUiArt, which GetMenuUiArt keeps in a static
 * PaintedSet and hands out by reference.
 */
#include "content/ui_art/menu_ui_art.h"

#include <array>
#include <cmath>

#include "content/art/painter.h"
#include "content/art/palette.h"
#include "content/ui_art/ui_painting.h"
#include "platform/render/painted_set.h"

namespace rampart {
namespace {

using art::Canvas;
using art::Flat;
using art::kInk;
using art::Paint;
using art::Toon;
using ui_paint::Glyph;
using ui_paint::kOutline;
using ui_paint::MakeCanvas;
using ui_paint::Upload;

// --- Frames and faces ----------------------------------------------------------------------

SlicedSprite PaintFocusRing() {
  Canvas c = MakeCanvas(64, 64);
  // A soft halo, then a bright gold line with a dark edge so it reads on light and dark faces.
  c.RoundRect({32, 32}, {30, 30}, 20, 0,
              Paint::Solid(Color::Clear()).WithOutline(Color::Hex(0xffe27a, 0.35f), 8.0f));
  c.RoundRect({32, 32}, {26, 26}, 16, 0,
              Paint::Solid(Color::Clear()).WithOutline(Color::Hex(0x6b3e00), 7.0f));
  c.RoundRect({32, 32}, {25, 25}, 15, 0,
              Paint::Solid(Color::Clear()).WithOutline(Color::Hex(0xffd23a), 4.5f));
  // All three outlines have their corner arcs centred 22 units in from the edges (32 - 30 + 20, 32
  // - 26 + 16, 32 - 25 + 15). The border of 24 therefore keeps the curves out of the stretched
  // middle, which is 16 units wide. Changing a half-size or radius means checking this sum again.
  return {Upload(c), {24, 24, 24, 24}};
}

Sprite PaintRoundFace(Color face) {
  return Upload(ui_paint::RoundFace(face));
}

// --- Icons ---------------------------------------------------------------------------------

Sprite PaintGear() {
  Canvas c = MakeCanvas(96, 96);
  const Vec2 centre{48, 48};
  // Eight teeth round a wheel, then the hole.
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 45.0f;
    // RoundRect takes the angle in degrees, cos and sin need radians. For i = 0 the tooth is
    // centred 32 units right of the middle and reaches from 23 to 41.
    const float r = a * kDeg2Rad;
    c.RoundRect(centre + Vec2{std::cos(r), std::sin(r)} * 32.0f, {9, 8}, 2, a, Glyph());
  }
  // Radius 30 covers the inner ends of the teeth, so they seem to grow out of the wheel.
  c.Circle(centre, 30, Glyph());
  // The hole is a painted slate disc, not a transparent cut, so the button face behind the icon
  // does not show through it.
  c.Circle(centre, 12, Paint::Solid(Color::Hex(0x5a6b80)).WithOutline(kInk, kOutline));
  return Upload(c);
}

Sprite PaintPurse() {
  Canvas c = MakeCanvas(96, 96);
  Paint leather = Toon(Color::Hex(0xc98a4a), kOutline, 0.4f, 3.0f);
  c.Ellipse({48, 38}, {34, 30}, 0, leather);
  std::array<Vec2, 4> neck = {Vec2{34, 62}, Vec2{62, 62}, Vec2{70, 78}, Vec2{26, 78}};
  c.Polygon(neck, leather, 4.0f);
  // The band spans y 60 to 68 and hides the seam where the neck, starting at 62, overlaps the top
  // of the body at 68.
  c.RoundRect({48, 64}, {18, 4}, 2, 0, Toon(Color::Hex(0x7a4a24), 3.0f, 0.3f, 0.0f));
  // A coin on the front.
  c.Circle({48, 36}, 15, Toon(Color::Hex(0xffc52e), 3.0f, 0.5f, 2.0f));
  c.Star({48, 36}, 5, 8, 3.5f, 0, Flat(Color::Hex(0xfff1a8)));
  return Upload(c);
}

Sprite PaintBook() {
  Canvas c = MakeCanvas(96, 96);
  // Two pages rising to a spine in the middle, with lines of text.
  std::array<Vec2, 4> left = {Vec2{8, 22}, Vec2{46, 16}, Vec2{46, 74}, Vec2{8, 80}};
  std::array<Vec2, 4> right = {Vec2{50, 16}, Vec2{88, 22}, Vec2{88, 80}, Vec2{50, 74}};
  c.Polygon(left, Glyph(), 2.0f);
  c.Polygon(right, Glyph(), 2.0f);
  for (int i = 0; i < 4; ++i) {
    // The rows sit at y 64, 53, 42 and 31. Each line drops 3 units towards the spine, to follow
    // the slant of the page edges.
    const float y = 64.0f - static_cast<float>(i) * 11.0f;
    c.Line({16, y + 2}, {40, y - 1}, 3, Flat(Color::Hex(0x7a8aa0)));
    c.Line({56, y - 1}, {80, y + 2}, 3, Flat(Color::Hex(0x7a8aa0)));
  }
  return Upload(c);
}

Sprite PaintDoor() {
  Canvas c = MakeCanvas(96, 96);
  c.RoundRect({36, 48}, {22, 38}, 4, 0, Toon(Color::Hex(0x9a6434), kOutline, 0.4f, 3.0f));
  c.Circle({50, 46}, 4, Flat(Color::Hex(0xffd23a)));
  // An arrow leaving to the right.
  std::array<Vec2, 7> arrow = {Vec2{52, 40}, Vec2{70, 40}, Vec2{70, 28}, Vec2{90, 48},
                               Vec2{70, 68}, Vec2{70, 56}, Vec2{52, 56}};
  // The shaft starts at x 52, inside the door's right edge at 58, and is painted after the door so
  // that it seems to come out of it.
  c.Polygon(arrow, Glyph(), 2.0f);
  return Upload(c);
}

Sprite PaintPolicyShield() {
  Canvas c = MakeCanvas(96, 96);
  std::array<Vec2, 6> shape = {Vec2{48, 8},  Vec2{80, 34}, Vec2{84, 80},
                               Vec2{48, 90}, Vec2{12, 80}, Vec2{16, 34}};
  c.Polygon(shape, Glyph(), 3.0f);
  std::array<Vec2, 3> tick = {Vec2{30, 50}, Vec2{44, 34}, Vec2{68, 66}};
  c.Polyline(tick, 10, Flat(Color::Hex(0x3aa84a)));
  return Upload(c);
}

Sprite PaintGift() {
  Canvas c = MakeCanvas(96, 96);
  Paint box = Toon(Color::Hex(0xe5483c), kOutline, 0.4f, 3.0f);
  c.RoundRect({48, 34}, {32, 24}, 3, 0, box);
  c.RoundRect({48, 62}, {38, 9}, 3, 0, box);
  Paint ribbon = Toon(Color::Hex(0xffd23a), 3.0f, 0.3f, 0.0f);
  // Painted after body and lid, and running from y 8 to 72, so it crosses both and slightly
  // overlaps the box's extent of 10 to 71.
  c.RoundRect({48, 40}, {7, 32}, 1, 0, ribbon);
  // The bow on top.
  c.Ellipse({36, 78}, {12, 8}, 25, ribbon);
  c.Ellipse({60, 78}, {12, 8}, -25, ribbon);
  // The knot goes on last to cover the inner ends of both loops.
  c.Circle({48, 74}, 6, ribbon);
  return Upload(c);
}

Sprite PaintCross() {
  Canvas c = MakeCanvas(96, 96);
  c.RoundRect({48, 48}, {34, 9}, 8, 45, Glyph());
  c.RoundRect({48, 48}, {34, 9}, 8, -45, Glyph());
  return Upload(c);
}

Sprite PaintCommunity() {
  Canvas c = MakeCanvas(96, 96);
  // The one behind, then the one in front.
  c.Circle({64, 62}, 13, Glyph());
  c.Ellipse({64, 30}, {20, 16}, 0, Glyph());
  c.Circle({36, 56}, 15, Glyph());
  c.Ellipse({36, 22}, {24, 18}, 0, Glyph());
  return Upload(c);
}

Sprite PaintShare() {
  Canvas c = MakeCanvas(96, 96);
  const Vec2 a{26, 48};
  const Vec2 b{70, 74};
  const Vec2 d{70, 22};
  c.Line(a, b, 8, Glyph());
  c.Line(a, d, 8, Glyph());
  // The discs follow the lines so that they cover the line ends.
  for (Vec2 p : {a, b, d})
    c.Circle(p, 14, Glyph());
  return Upload(c);
}

Sprite PaintWarning() {
  Canvas c = MakeCanvas(96, 96);
  std::array<Vec2, 3> triangle = {Vec2{48, 88}, Vec2{90, 12}, Vec2{6, 12}};
  c.Polygon(triangle, Toon(Color::Hex(0xffc21a), kOutline, 0.3f, 0.0f), 8.0f);
  // The bar spans y 32 to 72 and the dot below it 18 to 30, which leaves a gap of 2 between them.
  c.RoundRect({48, 52}, {6, 20}, 5, 0, Flat(kInk));
  c.Circle({48, 24}, 6, Flat(kInk));
  return Upload(c);
}

Sprite PaintMap() {
  Canvas c = MakeCanvas(96, 96);
  // Three folded panels, the middle one darker, and a dotted path to a cross.
  std::array<Vec2, 4> p1 = {Vec2{8, 20}, Vec2{34, 12}, Vec2{34, 76}, Vec2{8, 84}};
  // Neighbouring panels share their edge points, at x 34 and x 62, so they meet without a gap.
  // Move such a point in both arrays.
  std::array<Vec2, 4> p2 = {Vec2{34, 12}, Vec2{62, 20}, Vec2{62, 84}, Vec2{34, 76}};
  std::array<Vec2, 4> p3 = {Vec2{62, 20}, Vec2{88, 12}, Vec2{88, 76}, Vec2{62, 84}};
  c.Polygon(p1, Toon(Color::Hex(0xf6e7c4), kOutline, 0.2f, 0.0f), 1.0f);
  c.Polygon(p2, Toon(Color::Hex(0xdcc594), kOutline, 0.2f, 0.0f), 1.0f);
  c.Polygon(p3, Toon(Color::Hex(0xf6e7c4), kOutline, 0.2f, 0.0f), 1.0f);
  for (Vec2 p : {Vec2{18, 30}, Vec2{28, 42}, Vec2{40, 46}, Vec2{52, 52}, Vec2{62, 60}})
    c.Circle(p, 3.2f, Flat(Color::Hex(0xc8382e)));
  // The two strokes cross at (74, 66), just beyond the last dot of the path at (62, 60).
  c.Line({68, 60}, {80, 72}, 5, Flat(Color::Hex(0xc8382e)));
  c.Line({68, 72}, {80, 60}, 5, Flat(Color::Hex(0xc8382e)));
  return Upload(c);
}

MenuUiArt PaintAll() {
  MenuUiArt a;
  a.focusRing = PaintFocusRing();
  a.roundGreen = PaintRoundFace(Color::Hex(0x46b94a));
  a.roundOrange = PaintRoundFace(Color::Hex(0xf08a24));
  a.roundRed = PaintRoundFace(Color::Hex(0xd2463a));
  a.iconSettings = PaintGear();
  a.iconShop = PaintPurse();
  a.iconTutorial = PaintBook();
  a.iconExit = PaintDoor();
  a.iconPolicy = PaintPolicyShield();
  a.iconGift = PaintGift();
  a.iconClose = PaintCross();
  a.iconCommunity = PaintCommunity();
  a.iconShare = PaintShare();
  a.iconWarning = PaintWarning();
  a.iconMap = PaintMap();
  return a;
}

}  // namespace

const MenuUiArt& GetMenuUiArt() {
  static PaintedSet<MenuUiArt> art;
  // The lambdas give PaintedSet the textures of the first and the last picture that PaintAll
  // makes. A picture added after iconMap changes which one is last.
  return art.Get(
      PaintAll, [](const MenuUiArt& a) { return a.focusRing.sprite.texture; },
      [](const MenuUiArt& a) { return a.iconMap.texture; });
}

}  // namespace rampart
