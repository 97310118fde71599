/*
 * Paints eyes, mouths, weapons, shields and other hand-held gear as stacks of simple canvas
 * shapes, where a later shape covers the ones before it, so the order of calls is part of each
 * picture. Most weapons held at an angle open a scoped frame at the hand, so their points are
 * written with +x running along the weapon. Parts that must stay upright or be handed back are
 * worked out in the caller's coordinates instead. The musket and staff return a point there, and
 * the bow lays its arrow on the string through the shared arrow painter. Apart from the canvas, no
 * state passes between calls.
 */
#include "content/art/gear_art.h"

#include <cmath>
#include <vector>

#include "content/art/palette.h"

namespace rampart::art {

namespace {

constexpr Color kSteel = Color::Hex(0xa9b4bd);
constexpr Color kWood = Color::Hex(0x9a6a3c);
constexpr Color kGold = Color::Hex(0xe0b040);
constexpr Color kLeather = Color::Hex(0x6b4426);

using LocalFrame = ScopedFrame;

// Unit vector for an angle in degrees, counter-clockwise from +x: 0 gives (1, 0) and 90 gives (0,
// 1). Multiplied by a length it becomes an offset, which is how points along a weapon are found
// outside its local frame.
Vec2 Dir(float degrees) {
  float r = degrees * kDeg2Rad;
  return {std::cos(r), std::sin(r)};
}

}  // namespace

// The hurt and dead faces are ink strokes only and return early, ignoring the iris and brow
// arguments. The other faces get a full eye that looks towards +x, so a figure facing left relies
// on the caller to mirror it.
void DrawEye(Canvas& c, Vec2 center, float r, int face, Color iris, bool brow, Color browColor) {
  Paint ink = Flat(kInk);
  if (face == kFaceHurt) {
    // A chevron with its point at -0.4r and both open ends at +0.7r, which reads as a
    // squeezed-shut eye.
    Vec2 pts[] = {center + Vec2{r * 0.7f, r * 0.55f}, center + Vec2{-r * 0.4f, 0.0f},
                  center + Vec2{r * 0.7f, -r * 0.55f}};
    c.Polyline(pts, r * 0.38f, ink);
    return;
  }
  if (face == kFaceDead) {
    c.Line(center + Vec2{-r * 0.6f, -r * 0.6f}, center + Vec2{r * 0.6f, r * 0.6f}, r * 0.34f, ink);
    c.Line(center + Vec2{-r * 0.6f, r * 0.6f}, center + Vec2{r * 0.6f, -r * 0.6f}, r * 0.34f, ink);
    return;
  }
  Paint white = Paint::Solid(Color::Hex(0xfbfbf4)).WithOutline(kInk, kThinLine);
  c.Ellipse(center, {r * 0.78f, r}, 0.0f, white);
  c.Circle(center + Vec2{r * 0.3f, -r * 0.05f}, r * 0.52f, Flat(iris));
  // The pupil sits 0.1r further forward than the iris and has radius 0.27r, so it reaches 0.37r
  // from the iris centre and stays inside its 0.52r.
  c.Circle(center + Vec2{r * 0.4f, -r * 0.05f}, r * 0.27f, Flat(Color::Hex(0x120c10)));
  c.Circle(center + Vec2{r * 0.16f, r * 0.28f}, r * 0.16f, Flat(Color::White()));
  if (face == kFaceFierce) {
    // Angry brow slanting down towards the nose, with the lid following it.
    Vec2 lid[] = {center + Vec2{-r * 1.1f, r * 1.25f}, center + Vec2{r * 1.1f, r * 0.95f},
                  center + Vec2{r * 1.0f, r * 0.25f}, center + Vec2{-r * 1.0f, r * 0.75f}};
    // Painted after the iris so that it hides the top of the eye. Its lower edge falls from 0.75r
    // at the back to 0.25r at the front. The fierce face takes this branch whatever the brow flag
    // says, so browColor matters even when brow is false.
    c.Polygon(lid, Paint::Solid(browColor));
  } else if (brow) {
    c.Line(center + Vec2{-r * 0.7f, r * 1.35f}, center + Vec2{r * 0.8f, r * 1.3f}, r * 0.3f,
           Flat(browColor));
  }
}

// Works from the outside in: a faint halo of 2.2r, the solid eye, then a bright core. Reversing
// the order would lay the solid disc over the core.
void DrawGlowEye(Canvas& c, Vec2 center, float r, Color glow) {
  c.Circle(center, r * 2.2f, Glow(glow, 0.25f));
  c.Circle(center, r, Flat(glow));
  c.Circle(center, r * 0.45f, Glow(Color::White(), 0.9f));
}

// All sizes are fractions of w, so the mouth scales as one piece. The teeth flag counts only for
// the fierce face and the default one; hurt and dead ignore it.
void DrawMouth(Canvas& c, Vec2 center, float w, int face, bool teeth) {
  Paint ink = Flat(kInk);
  switch (face) {
    case kFaceFierce: {
      Vec2 pts[] = {center + Vec2{-w * 0.5f, w * 0.1f}, center + Vec2{w * 0.5f, w * 0.18f},
                    center + Vec2{w * 0.35f, -w * 0.32f}, center + Vec2{-w * 0.35f, -w * 0.25f}};
      c.Polygon(pts, Paint::Solid(Color::Hex(0x5a1520)).WithOutline(kInk, kThinLine));
      if (teeth) {
        for (int i = 0; i < 3; ++i) {
          // Three teeth centred at -0.3w, -0.02w and 0.26w, hanging from the upper lip with their
          // points at -0.05w.
          float x = -w * 0.3f + w * 0.28f * i;
          Vec2 tooth[] = {center + Vec2{x - w * 0.1f, w * 0.13f},
                          center + Vec2{x + w * 0.1f, w * 0.15f}, center + Vec2{x, -w * 0.05f}};
          c.Polygon(tooth, Flat(Color::Hex(0xf8f4e0)));
        }
      }
      break;
    }
    case kFaceHurt:
      c.Ellipse(center, {w * 0.22f, w * 0.28f}, 0.0f,
                Paint::Solid(Color::Hex(0x5a1520)).WithOutline(kInk, kThinLine));
      break;
    case kFaceDead: {
      Vec2 pts[] = {center + Vec2{-w * 0.45f, 0}, center + Vec2{-w * 0.15f, w * 0.08f},
                    center + Vec2{w * 0.15f, -w * 0.04f}, center + Vec2{w * 0.45f, w * 0.05f}};
      c.Polyline(pts, w * 0.12f, ink);
      c.Ellipse(center + Vec2{w * 0.15f, -w * 0.15f}, {w * 0.13f, w * 0.16f}, 0.0f,
                Paint::Solid(Color::Hex(0xe07080)).WithOutline(kInk, kThinLine));
      break;
    }
    default:
      // The arc's centre is above the mouth, so 235 to 320 degrees picks the bottom of the circle,
      // lowest at -0.15w. The range is not symmetric about 270, so the smile ends higher at the
      // front, about 0.03w against -0.06w at the back.
      c.Arc(center + Vec2{0, w * 0.35f}, w * 0.5f, 235.0f, 320.0f, w * 0.12f, ink);
      if (teeth) {
        // A single tooth pointing up from the lower lip, unlike the fierce teeth that point down.
        Vec2 tooth[] = {center + Vec2{w * 0.05f, -w * 0.1f}, center + Vec2{w * 0.25f, -w * 0.08f},
                        center + Vec2{w * 0.16f, w * 0.12f}};
        c.Polygon(tooth, Paint::Solid(Color::Hex(0xf8f4e0)).WithOutline(kInk, 1.0f));
      }
      break;
  }
}

// The length runs from the hand to the point, not from the guard. The blade starts at 0.06 and
// narrows over the last 1.2 widths, so the length must exceed 0.06 + 1.2 * width or the outline
// folds over itself. The highlight needs a little more, 0.1 + 1.5 * width: with width 0.1 that is
// 0.25.
void DrawSword(Canvas& c, Vec2 hand, float angle, float length, float width, Color blade) {
  LocalFrame f(c, hand, angle);
  c.Capsule({-0.07f, 0}, {0.05f, 0}, 0.02f, 0.02f, Toon(Color::Hex(0x5a3a22), kThinLine));
  c.Circle({-0.085f, 0}, 0.026f, Toon(kGold, kThinLine));
  float hw = width * 0.5f;
  Vec2 pts[] = {{0.06f, -hw},
                {length - width * 1.2f, -hw},
                {length, 0.0f},
                {length - width * 1.2f, hw},
                {0.06f, hw}};
  c.Polygon(pts, Toon(blade, kThinLine + 0.3f, 0.6f, 2.0f));
  c.Line({0.1f, hw * 0.15f}, {length - width * 1.5f, hw * 0.15f}, width * 0.18f,
         Flat(Shade(blade, 1.35f), 0.8f));
  // Drawn last to hide the square root of the blade at x = 0.06.
  c.RoundRect({0.06f, 0}, {0.018f, hw + 0.035f}, 0.01f, 0.0f, Toon(kGold, kThinLine));
}

void DrawAxe(Canvas& c, Vec2 hand, float angle, float haft, float bs) {
  LocalFrame f(c, hand, angle);
  c.Capsule({-0.16f, 0}, {haft + 0.03f, 0}, 0.024f, 0.026f, Toon(kWood, kThinLine + 0.3f));
  // The head is centred 0.08 short of the haft's end, so the wood shows beyond it.
  float h = haft - 0.08f;
  // Crescent blade on the leading side (local -y).
  std::vector<Vec2> blade;
  blade.push_back({h - 0.09f, -0.02f});
  // Nine points from -150 to -30 degrees in steps of 15, on a circle of radius bs centred 0.2 * bs
  // above the haft. The lowest point is therefore at -0.8 * bs. The points before and after the
  // loop join the crescent to the haft, and all must stay in this order to form one outline.
  for (int i = 0; i <= 8; ++i) {
    float a = (-150.0f + 120.0f * i / 8.0f) * kDeg2Rad;
    blade.push_back(Vec2{h, bs * 0.2f} + Vec2{std::cos(a), std::sin(a)} * bs);
  }
  blade.push_back({h + 0.07f, -0.02f});
  c.Polygon(blade, Toon(Color::Hex(0x9aa3ab), kLineWidth, 0.6f, 2.5f));
  std::vector<Vec2> edge;
  // Leaves out both end points and uses 0.9 of the radius, so the bright edge stays within the
  // blade and stops short of its horns.
  for (int i = 1; i < 8; ++i) {
    float a = (-150.0f + 120.0f * i / 8.0f) * kDeg2Rad;
    edge.push_back(Vec2{h, bs * 0.2f} + Vec2{std::cos(a), std::sin(a)} * (bs * 0.9f));
  }
  c.Polyline(edge, bs * 0.1f, Flat(Color::Hex(0xe8eef2), 0.9f));
  Vec2 spike[] = {{h - 0.05f, 0.02f}, {h + 0.05f, 0.02f}, {h, bs * 0.55f}};
  c.Polygon(spike, Toon(Color::Hex(0x8a939b), kThinLine));
  c.RoundRect({h, 0}, {0.045f, 0.035f}, 0.01f, 0.0f, Toon(Color::Hex(0x5d646b), kThinLine));
}

// The club swells from a third of thick at the butt to the full thick at the far end, and the
// spikes follow that swelling.
void DrawClub(Canvas& c, Vec2 hand, float angle, float length, float thick) {
  LocalFrame f(c, hand, angle);
  c.Capsule({-0.1f, 0}, {length, 0}, thick * 0.33f, thick, Toon(Color::Hex(0x8b623c)));
  c.Ellipse({length * 0.55f, thick * 0.2f}, {thick * 0.18f, thick * 0.1f}, 10.0f,
            Flat(Color::Hex(0x5e3f24)));
  c.Ellipse({length * 0.8f, -thick * 0.35f}, {thick * 0.15f, thick * 0.09f}, -15.0f,
            Flat(Color::Hex(0x5e3f24)));
  for (int i = 0; i < 4; ++i) {
    float x = length * (0.55f + 0.13f * i);
    // Approximates the club's radius at x: the first spike, at 0.55 of the length, gets 0.82 *
    // thick, and the last, at 0.94, gets about 0.98 * thick. The spike's base is set at 0.85 of
    // this so that it is rooted in the wood with no gap.
    float r = thick * (0.6f + 0.4f * (x / length));
    float side = i % 2 == 0 ? 1.0f : -1.0f;
    Vec2 spike[] = {{x - thick * 0.12f, side * r * 0.85f},
                    {x + thick * 0.12f, side * r * 0.85f},
                    {x, side * (r + thick * 0.35f)}};
    c.Polygon(spike, Toon(Color::Hex(0xc9ccd0), kThinLine, 0.3f, 0.0f));
  }
  c.Capsule({-0.08f, 0}, {0.08f, 0}, thick * 0.36f, thick * 0.38f,
            Toon(Color::Hex(0x6b4a2a), kThinLine));
}

// Both back and forward are positive distances from the hand. The head extends past the shaft, so
// the point reaches forward + 0.22.
void DrawSpear(Canvas& c, Vec2 hand, float angle, float back, float forward, Color tassel) {
  LocalFrame f(c, hand, angle);
  c.Capsule({-back, 0}, {forward, 0}, 0.02f, 0.02f, Toon(kWood, kThinLine + 0.2f, 0.4f, 0.0f));
  Vec2 head[] = {{forward - 0.02f, 0.0f},
                 {forward + 0.06f, 0.045f},
                 {forward + 0.22f, 0.0f},
                 {forward + 0.06f, -0.045f}};
  c.Polygon(head, Toon(kSteel, kThinLine + 0.3f, 0.6f, 2.0f));
  c.Line({forward + 0.02f, 0}, {forward + 0.18f, 0}, 0.01f, Flat(Color::Hex(0xeef3f6)));
  Vec2 t1[] = {{forward - 0.02f, 0.01f}, {forward - 0.1f, 0.06f}, {forward - 0.06f, 0.0f}};
  Vec2 t2[] = {{forward - 0.02f, -0.01f}, {forward - 0.11f, -0.05f}, {forward - 0.06f, 0.0f}};
  c.Polygon(t1, Toon(tassel, kThinLine, 0.3f, 0.0f));
  c.Polygon(t2, Toon(tassel, kThinLine, 0.3f, 0.0f));
  // The collar goes on last, covering the place where shaft, head and tassels meet.
  c.RoundRect({forward - 0.03f, 0}, {0.02f, 0.026f}, 0.008f, 0.0f, Toon(kGold, kThinLine));
}

// As with the spear, back and forward are measured from the hand, but the prongs add 0.15 to the
// reach.
void DrawPitchfork(Canvas& c, Vec2 hand, float angle, float back, float forward) {
  LocalFrame f(c, hand, angle);
  Paint iron = Toon(Color::Hex(0x4a4850), kThinLine, 0.4f, 0.0f);
  c.Capsule({-back, 0}, {forward, 0}, 0.014f, 0.014f, Toon(Color::Hex(0x3b2a20), kThinLine));
  c.Line({forward, -0.06f}, {forward, 0.06f}, 0.022f, iron);
  for (float y : {-0.06f, 0.0f, 0.06f}) {
    Vec2 prong[] = {{forward, y - 0.012f},
                    {forward + 0.11f, y - 0.008f},
                    {forward + 0.15f, y},
                    {forward + 0.11f, y + 0.008f},
                    {forward, y + 0.012f}};
    c.Polygon(prong, iron);
  }
}

// The bow has no angle: it faces +x in the caller's coordinates, and a tilt must come from a frame
// the caller has set. The pull point uses the same coordinates as the grip and is read only when
// the string is drawn back.
void DrawBow(Canvas& c, Vec2 grip, float hh, float draw, Vec2 pull, bool arrow, Color wood) {
  // Drawing curls the limbs from 52 to 66 degrees each way; the clamp keeps a larger draw from
  // bending them further.
  float bend = 52.0f + 14.0f * math::Clamp01(draw);
  // Chosen so that radius * sin(bend) is always hh, which keeps the tips hh above and below the
  // grip while they move back. With hh = 0.5 the radius goes from about 0.63 to 0.55, and the tips
  // from about 0.24 to 0.33 behind the grip.
  float radius = hh / std::sin(bend * kDeg2Rad);
  // One radius behind the grip, so the middle of the arc passes exactly through the hand.
  Vec2 center = grip - Vec2{radius, 0.0f};
  Vec2 top = center + Dir(bend) * radius;
  Vec2 bottom = center + Dir(-bend) * radius;
  // String first, so the bow limbs cover its ends.
  Paint string = Flat(Color::Hex(0xe8e2d0));
  Vec2 mid = (top + bottom) * 0.5f;
  // This one flag picks both the string's shape and the arrow's tail, so the arrow always rests on
  // the string.
  bool drawn = draw > 0.05f;
  if (drawn) {
    c.Line(top, pull, 0.013f, string);
    c.Line(pull, bottom, 0.013f, string);
  } else {
    c.Line(top, bottom, 0.013f, string);
  }
  c.Arc(center, radius, -bend, bend, 0.04f, Toon(wood, kThinLine + 0.4f, 0.4f, 0.0f));
  c.Circle(top, 0.022f, Toon(Shade(wood, 0.7f), kThinLine));
  c.Circle(bottom, 0.022f, Toon(Shade(wood, 0.7f), kThinLine));
  c.RoundRect(grip, {0.028f, 0.05f}, 0.01f, 0.0f, Toon(Color::Hex(0x4a2f1c), kThinLine));
  if (arrow) {
    Vec2 tail = drawn ? pull : mid;
    DrawArrow(c, tail, tail + Vec2{0.78f, 0.0f}, 1.0f, Color::Hex(0xd04030));
  }
}

// Returns the muzzle in the caller's coordinates, on the line through the hand. Flash is a
// strength that fades towards 0: above 0.6 there is fire and smoke, below it smoke alone, and at 0
// neither.
Vec2 DrawMusket(Canvas& c, Vec2 hand, float angle, float length, float flash) {
  Vec2 muzzle = hand + Dir(angle) * length;
  {
    // The frame ends with this block. The flash below already includes the angle through Dir, so
    // drawing it inside the frame would turn it twice.
    LocalFrame f(c, hand, angle);
    Vec2 stock[] = {{-0.2f, -0.075f}, {-0.2f, 0.02f}, {-0.04f, 0.03f},
                    {0.2f, 0.03f},    {0.2f, -0.01f}, {-0.02f, -0.02f}};
    c.Polygon(stock, Toon(Color::Hex(0x8a5630), kThinLine + 0.4f), 0.008f);
    // The barrel runs from 0.1 * length + 0.07 to 0.03 past length, and lies 0.035 above the hand
    // line.
    c.RoundRect({length * 0.55f + 0.05f, 0.035f}, {length * 0.45f - 0.02f, 0.018f}, 0.008f, 0.0f,
                Toon(Color::Hex(0x4b5058), kThinLine + 0.3f, 0.5f, 1.5f));
    c.RoundRect({length - 0.01f, 0.035f}, {0.02f, 0.025f}, 0.006f, 0.0f,
                Toon(Color::Hex(0x3a3e45), kThinLine));
    for (float x : {0.3f, length * 0.75f}) {
      c.RoundRect({x, 0.03f}, {0.012f, 0.03f}, 0.004f, 0.0f, Toon(kGold, kThinLine));
    }
    c.RoundRect({0.02f, 0.045f}, {0.03f, 0.02f}, 0.006f, 0.0f,
                Toon(Color::Hex(0x6e727a), kThinLine));
  }
  if (flash > 0.0f) {
    // Lifts the flash by the same 0.035 so that it leaves the barrel; the returned point does not
    // include this shift.
    Vec2 m = muzzle + Dir(angle + 90.0f) * 0.035f;
    if (flash > 0.6f) {
      c.Circle(m + Dir(angle) * 0.08f, 0.16f * flash, Glow(Color::Hex(0xff9020), 0.5f));
      c.Star(m + Dir(angle) * 0.08f, 7, 0.16f * flash, 0.06f, angle,
             Paint::Solid(Color::Hex(0xffd040)).WithBlend(Blend::Add));
      c.Circle(m + Dir(angle) * 0.06f, 0.05f, Glow(Color::White(), 0.9f));
    }
    // Opacity falls from 0.75 at full flash to 0.2 just before the end, while the two puffs drift
    // outwards, the nearer one from 0.18 to 0.28.
    Paint smoke = Paint::Solid(Color::Hex(0xd8d4cc)).WithOpacity(0.55f * flash + 0.2f);
    smoke.WithShade(0.6f);
    c.Circle(m + Dir(angle + 20.0f) * (0.18f + 0.1f * (1 - flash)), 0.07f, smoke);
    c.Circle(m + Dir(angle + 40.0f) * (0.24f + 0.12f * (1 - flash)), 0.05f, smoke);
  }
  return muzzle;
}

// Returns the centre of the gem in the caller's coordinates, up + 0.15 from the hand along the
// staff.
Vec2 DrawStaff(Canvas& c, Vec2 hand, float angle, float up, float down, float glow, Color gem) {
  Vec2 topPoint = hand + Dir(angle) * up;
  {
    LocalFrame f(c, hand, angle);
    c.Capsule({-down, 0}, {up, 0}, 0.022f, 0.027f, Toon(Color::Hex(0x7a5232), kThinLine + 0.3f));
    for (float x : {up * 0.35f, up * 0.7f}) {
      c.RoundRect({x, 0}, {0.018f, 0.03f}, 0.008f, 0.0f, Toon(Color::Hex(0xc7a05a), kThinLine));
    }
  }
  Vec2 skull = topPoint + Dir(angle) * 0.02f;
  Vec2 gemAt = skull + Dir(angle) * 0.13f;
  // The halos come before the gem so that it stays crisp on top of them. At full glow the outer
  // one has radius 0.32.
  if (glow > 0.0f) {
    c.Circle(gemAt, 0.1f + 0.22f * glow, Glow(gem, 0.2f + 0.35f * glow));
    c.Circle(gemAt, 0.06f + 0.1f * glow, Glow(gem, 0.4f + 0.4f * glow));
  }
  // The gem's long axis is its local y, hence the 90 degrees taken off: an upright staff, at angle
  // 90, leaves it unturned.
  c.Ellipse(gemAt, {0.045f, 0.06f}, angle - 90.0f, Toon(gem, kThinLine, 0.6f, 2.0f));
  c.Circle(gemAt + Vec2{-0.015f, 0.02f}, 0.014f, Flat(Color::White(), 0.9f));
  // Little skull facing forward.
  Paint bone = Toon(Color::Hex(0xeee6cf), kThinLine + 0.2f, 0.5f, 2.0f);
  c.Circle(skull, 0.065f, bone);
  // The jaw and eye offsets are not turned with the staff, so the skull stays upright and looks
  // towards +x at any angle.
  c.RoundRect(skull + Vec2{0.015f, -0.05f}, {0.04f, 0.025f}, 0.012f, 0.0f, bone);
  c.Circle(skull + Vec2{0.025f, 0.0f}, 0.02f, Flat(kInk));
  if (glow > 0.3f) c.Circle(skull + Vec2{0.027f, 0.0f}, 0.012f, Glow(gem));
  return gemAt;
}

// The spark argument is a phase and matters only when lit.
void DrawBomb(Canvas& c, Vec2 center, float r, float fuseAngle, float spark, bool lit) {
  c.Circle(center, r, Toon(Color::Hex(0x33343d), kLineWidth, 0.7f, 2.5f));
  c.Ellipse(center + Vec2{-r * 0.35f, r * 0.38f}, {r * 0.28f, r * 0.16f}, 35.0f,
            Flat(Color::Hex(0xd8dcef), 0.8f));
  Vec2 cap = center + Dir(fuseAngle) * (r * 0.95f);
  c.RoundRect(cap, {r * 0.28f, r * 0.22f}, r * 0.05f, fuseAngle - 90.0f,
              Toon(Color::Hex(0x8a8f99), kThinLine));
  Vec2 f0 = cap + Dir(fuseAngle) * (r * 0.2f);
  // The fuse's end veers 35 degrees clockwise from its start. The spark is centred on this same
  // point, so reshaping the fuse moves the spark with it.
  Vec2 f3 = f0 + Dir(fuseAngle - 35.0f) * (r * 0.75f);
  c.Bezier(f0, f0 + Dir(fuseAngle) * (r * 0.4f), f3 + Dir(fuseAngle + 70.0f) * (r * 0.3f), f3,
           r * 0.13f, Toon(Color::Hex(0xc8a870), 1.0f, 0.0f, 0.0f));
  if (!lit) return;
  // The size swings between 0.3r and 0.6r once per whole unit of spark. The star turns 60 degrees
  // in that time, one step of its six points, so phases 0 and 1 look the same and the animation
  // loops without a jump.
  float sr = r * (0.45f + 0.15f * std::sin(spark * 2.0f * kPi));
  c.Circle(f3, sr * 1.4f, Glow(Color::Hex(0xff8020), 0.45f));
  c.Star(f3, 6, sr, sr * 0.35f, spark * 60.0f,
         Paint::Solid(Color::Hex(0xffe060)).WithBlend(Blend::Add));
  c.Circle(f3, sr * 0.3f, Glow(Color::White()));
}

// The outline is h tall but not centred: it runs from 0.38h above the given point to 0.62h below
// it, and is 0.72h wide.
void DrawKiteShield(Canvas& c, Vec2 center, float h, float angle, Color field, Color charge) {
  LocalFrame f(c, center, angle);
  float w = h * 0.36f;
  std::vector<Vec2> pts;
  // Traces the curved top from left to right; the three points after it go down the right side, to
  // the tip and back up the left, closing the outline in order.
  for (int i = 0; i <= 8; ++i) {
    float a = (180.0f - 180.0f * i / 8.0f) * kDeg2Rad;
    pts.push_back({std::cos(a) * w, h * 0.28f + std::sin(a) * h * 0.1f});
  }
  pts.push_back({w * 0.85f, -h * 0.15f});
  pts.push_back({0.0f, -h * 0.62f});
  pts.push_back({-w * 0.85f, -h * 0.15f});
  c.Polygon(pts, Toon(Color::Hex(0xc0c8d0), kLineWidth, 0.5f, 2.0f));
  std::vector<Vec2> inner;
  // Shrinking about the frame's origin with a small drop leaves a metal rim of about 0.07h at the
  // top and 0.09h at the tip.
  for (Vec2 p : pts)
    inner.push_back(p * 0.84f + Vec2{0.0f, -h * 0.01f});
  c.Polygon(inner, Toon(field, kThinLine, 0.6f, 3.0f));
  Paint cross = Toon(charge, kThinLine, 0.3f, 0.0f);
  c.RoundRect({0, h * 0.02f}, {w * 0.14f, h * 0.36f}, 0.01f, 0.0f, cross);
  c.RoundRect({0, h * 0.12f}, {w * 0.6f, h * 0.06f}, 0.01f, 0.0f, cross);
}

void DrawRoundShield(Canvas& c, Vec2 center, float r, Color field, Color rim) {
  c.Circle(center, r, Toon(rim, kLineWidth, 0.5f, 2.0f));
  c.Circle(center, r * 0.82f, Toon(field, kThinLine, 0.6f, 3.0f));
  // Six rivets at 30, 90 and so on to 330 degrees, set at 0.9r, near the middle of the rim that
  // shows between 0.82r and r.
  for (int i = 0; i < 6; ++i) {
    float a = (30.0f + 60.0f * i) * kDeg2Rad;
    c.Circle(center + Vec2{std::cos(a), std::sin(a)} * (r * 0.9f), r * 0.05f,
             Flat(Shade(rim, 1.3f)));
  }
  c.Circle(center, r * 0.28f, Toon(Color::Hex(0xb8c0c8), kThinLine, 0.7f, 2.0f));
}

// Top and bottom must differ, since their difference gives the axis on which everything is placed.
void DrawQuiver(Canvas& c, Vec2 top, Vec2 bottom, Color leather) {
  Vec2 axis = (top - bottom).Normalized();
  Vec2 side{-axis.y, axis.x};
  Color fletch[3] = {Color::Hex(0xd04030), Color::Hex(0xf0f0e0), Color::Hex(0xd04030)};
  for (int i = 0; i < 3; ++i) {
    // The arrows start 0.02 above the top and are drawn before the body, whose rounded end then
    // hides their lower ends. The outer two lean away: their sideways offset grows from 0.03 to
    // 0.05.
    Vec2 base = top + side * (0.03f * (i - 1)) + axis * 0.02f;
    Vec2 tip = base + axis * 0.1f + side * (0.02f * (i - 1));
    c.Line(base, tip, 0.012f, Flat(Color::Hex(0x8a6a40)));
    Vec2 feather[] = {tip - axis * 0.07f + side * 0.022f, tip + side * 0.01f, tip - side * 0.01f,
                      tip - axis * 0.07f - side * 0.022f};
    c.Polygon(feather, Toon(fletch[i], 1.0f, 0.3f, 0.0f));
  }
  c.Capsule(bottom, top, 0.05f, 0.058f, Toon(leather, kLineWidth, 0.6f, 2.5f));
  c.Line(top - axis * 0.05f + side * 0.05f, top - axis * 0.05f - side * 0.05f, 0.02f,
         Flat(Shade(leather, 0.7f)));
}

// Scale changes the thickness, head and feathers but not the length, which is set by tail and tip.
// These must be distinct, and at scale 1 an arrow shorter than 0.24 has its feathers running into
// its head.
void DrawArrow(Canvas& c, Vec2 tail, Vec2 tip, float scale, Color fletch) {
  Vec2 axis = (tip - tail).Normalized();
  Vec2 side{-axis.y, axis.x};
  float s = scale;
  // The shaft ends 0.06s from the tip, just past the head's notch at 0.075s, so the head drawn
  // over it leaves no gap.
  c.Line(tail + axis * (0.02f * s), tip - axis * (0.06f * s), 0.022f * s,
         Toon(Color::Hex(0xb58a55), 1.0f, 0.3f, 0.0f));
  Vec2 head[] = {tip, tip - axis * (0.1f * s) + side * (0.04f * s), tip - axis * (0.075f * s),
                 tip - axis * (0.1f * s) - side * (0.04f * s)};
  c.Polygon(head, Toon(Color::Hex(0xb9c2ca), kThinLine, 0.5f, 1.5f));
  // The sign of k mirrors the feather to the other side of the shaft.
  for (float k : {1.0f, -1.0f}) {
    Vec2 feather[] = {tail + axis * (0.02f * s), tail + axis * (0.14f * s),
                      tail + axis * (0.1f * s) + side * (0.045f * k * s),
                      tail - axis * (0.01f * s) + side * (0.05f * k * s)};
    c.Polygon(feather, Toon(fletch, 1.0f, 0.3f, 0.0f));
  }
}

}  // namespace rampart::art
