/*
 * Paints the world map's small pictures (level medallions, padlock, star plaque, arrow, dot, ring
 * and trail mark) and three wide landscapes from plain shapes. Each painter draws from back to
 * front on its own canvas and uploads the result at the end, so the order of its calls decides
 * what covers what. The two public functions keep the results in static painted sets, one for all
 * the small pictures and one for each landscape. Ridges are formulas, so the same curve that fills
 * a hill also tells where a tree stands on it.
 */
#include "content/ui_art/world_map_art.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/art/painter.h"
#include "content/art/palette.h"
#include "content/ui_art/ui_painting.h"
#include "platform/base/random.h"
#include "platform/render/painted_set.h"

namespace rampart {
namespace {

using art::Blend;
using art::BlobPart;
using art::Canvas;
using art::Flat;
using art::kInk;
using art::Paint;
using art::Shade;
using art::Toon;
using ui_paint::Glyph;
using ui_paint::kOutline;
using ui_paint::MakeCanvas;
using ui_paint::Upload;

// --- Level medallions ----------------------------------------------------------------------

constexpr Vec2 kMedallionCentre{120, 124};

// A round medallion: a dark lip below for depth, a shaded rim, the face with a gradient and a
// gloss along its top.
void Medallion(Canvas& c, Color face, Color rim) {
  // The lip reaches 9 units lower than the rim, which is why the medallion's centre is at 124 and
  // not 120: on the 240-unit canvas 17 units stay free below the lip and 18 above the rim.
  c.Circle(kMedallionCentre - Vec2{0, 9}, 98,
           Paint::Solid(Shade(rim, 0.5f)).WithOutline(kInk, kOutline));
  c.Circle(kMedallionCentre, 98, Toon(rim, kOutline, 0.5f, 5.0f));
  // With radius 78 inside the rim's 98, a ring 20 units wide stays visible. The face spans y 46 to
  // 202, and the gradient runs over nearly all of it, from 200 down to 48.
  c.Circle(kMedallionCentre, 78,
           Paint::Solid(face)
               .WithOutline(Shade(rim, 0.45f), 3.0f)
               .WithGradient({0, 200}, {0, 48}, Shade(face, 1.3f), Shade(face, 0.82f)));
  c.Ellipse(kMedallionCentre + Vec2{0, 46}, {48, 16}, 0, Flat(Color::White(), 0.35f));
}

Sprite PaintLockedFace() {
  Canvas c = MakeCanvas(240, 240);
  Medallion(c, Color::Hex(0x8d939c), Color::Hex(0x5f6670));
  // Weathered stone: a few cracks and chips.
  Paint crack = Flat(Color::Hex(0x4a4f57), 0.8f);
  // The cracks and the chip stay within about 60 units of the centre, well inside the face's
  // radius of 78, so they never run over the rim.
  const Vec2 a[] = {{72, 150}, {92, 132}, {88, 112}};
  const Vec2 b[] = {{164, 84}, {150, 98}, {158, 116}};
  c.Polyline(a, 3.0f, crack);
  c.Polyline(b, 3.0f, crack);
  c.Circle({150, 170}, 5, Flat(Color::Hex(0x6c727b)));
  return Upload(c);
}

Sprite PaintOpenFace() {
  Canvas c = MakeCanvas(240, 240);
  // A warm halo that tells the next level from afar.
  c.Circle(kMedallionCentre - Vec2{0, 4}, 118, Flat(Color::Hex(0xfff09a), 0.28f));
  // Moving the glow 4 units down puts its centre at (120, 120), the middle of the canvas, where
  // the outer radius of 118 leaves 2 units on each side. Both discs must come before the
  // medallion, which would otherwise be veiled by them.
  c.Circle(kMedallionCentre - Vec2{0, 4}, 108, Flat(Color::Hex(0xffe066), 0.35f));
  Medallion(c, Color::Hex(0xffc21a), Color::Hex(0xe0780e));
  c.Star(kMedallionCentre + Vec2{-50, 40}, 4, 9, 3, 0, Flat(Color::White(), 0.9f));
  return Upload(c);
}

Sprite PaintPassedFace() {
  Canvas c = MakeCanvas(240, 240);
  Medallion(c, Color::Hex(0x3f8fe0), Color::Hex(0xd9e4f0));
  return Upload(c);
}

Sprite PaintPadlock() {
  Canvas c = MakeCanvas(96, 96);
  c.Arc({48, 50}, 19, 0, 180, 10, Toon(Color::Hex(0xc3c9d0), 3.0f, 0.5f, 0.0f));
  // The legs continue the arc's ends at x = 48 - 19 = 29 and 48 + 19 = 67. They run down to y =
  // 40, and the body painted next reaches up to 52, so it hides where they end.
  c.Line({29, 50}, {29, 40}, 10, Toon(Color::Hex(0xc3c9d0), 3.0f, 0.5f, 0.0f));
  c.Line({67, 50}, {67, 40}, 10, Toon(Color::Hex(0xc3c9d0), 3.0f, 0.5f, 0.0f));
  c.RoundRect({48, 30}, {30, 22}, 6, 0, Toon(Color::Hex(0xe2b23a), kOutline, 0.5f, 3.0f));
  c.Circle({48, 34}, 6, Flat(Color::Hex(0x3a2412)));
  c.RoundRect({48, 24}, {3, 7}, 2, 0, Flat(Color::Hex(0x3a2412)));
  return Upload(c);
}

SlicedSprite PaintStarPlaque() {
  Canvas c = MakeCanvas(96, 56);
  c.RoundRect({48, 26}, {46, 24}, 22, 0,
              Paint::Solid(Color::Hex(0x3b2414)).WithOutline(kInk, kOutline));
  c.RoundRect({48, 30}, {46, 24}, 22, 0,
              Paint::Solid(Color::Hex(0x8a5a2c))
                  .WithOutline(kInk, kOutline)
                  .WithGradient({0, 52}, {0, 8}, Color::Hex(0xa8733e), Color::Hex(0x74481f)));
  c.RoundRect({48, 42}, {32, 4}, 4, 0, Flat(Color::White(), 0.22f));
  // Borders of 26 leave a stretchable middle of 44 × 4 units on the 96 × 56 picture. The side
  // corners, 22 in radius and starting at x = 2, end at 24 and so keep their shape when the plaque
  // grows wider.
  return {Upload(c), {26, 26, 26, 26}};
}

Sprite PaintChevron() {
  Canvas c = MakeCanvas(96, 96);
  const Vec2 head[] = {{34, 16}, {66, 48}, {34, 80}};
  c.Polyline(head, 20, Glyph());
  return Upload(c);
}

Sprite PaintDot() {
  Canvas c = MakeCanvas(64, 64);
  c.Circle({32, 32}, 29, Paint::Solid(Color::White()).WithOutline(Color::Hex(0x9a9a9a), 4.0f));
  c.Ellipse({26, 42}, {10, 5}, 20, Flat(Color::White(), 0.8f));
  return Upload(c);
}

// The wide faint arc and the narrow bright one share the radius 136, so the glow spreads evenly to
// both sides of the line; it is painted first to stay beneath it.
Sprite PaintFocusRing() {
  Canvas c = MakeCanvas(300, 300);
  c.Arc({150, 150}, 136, 0, 360, 26, Flat(Color::Hex(0xfff3a0), 0.35f));
  c.Arc({150, 150}, 136, 0, 360, 11,
        Paint::Solid(Color::Hex(0xfffbe0)).WithOutline(Color::Hex(0xf0a000), 3.0f));
  return Upload(c);
}

Sprite PaintTrailMark() {
  Canvas c = MakeCanvas(32, 32);
  c.Circle({16, 16}, 12,
           Paint::Solid(Color::Hex(0xfff1d2)).WithOutline(Color::Hex(0x5a3a20), 3.0f));
  return Upload(c);
}

WorldMapArt PaintAll() {
  WorldMapArt a;
  a.faceLocked = PaintLockedFace();
  a.faceOpen = PaintOpenFace();
  a.facePassed = PaintPassedFace();
  a.padlock = PaintPadlock();
  a.starPlaque = PaintStarPlaque();
  a.chevron = PaintChevron();
  a.dot = PaintDot();
  a.focusRing = PaintFocusRing();
  a.trailMark = PaintTrailMark();
  return a;
}

// --- Landscapes ----------------------------------------------------------------------------

constexpr int kLandscapeWidth = 1024;
constexpr int kLandscapeHeight = 512;
constexpr float kW = static_cast<float>(kLandscapeWidth);

// A skyline of sines; with sharpness > 0 the waves fold into peaks.
struct Ridge {
  // One sine of the skyline: `cycles` counts its full waves across the landscape's width,
  // `amplitude` is in canvas units and `phase` in radians.
  struct Wave {
    float cycles;
    float amplitude;
    float phase;
  };
  float base = 0.0f;
  std::vector<Wave> waves;
  float sharpness = 0.0f;

  // Each wave term stays between -1 and 1, folded or not, so the height stays within `base` plus
  // or minus the sum of the amplitudes. For base 300 with amplitudes 38, 22 and 10 that is 230 to
  // 370.
  float At(float x) const {
    float y = base;
    for (const Wave& w : waves) {
      float s = std::sin(2.0f * kPi * w.cycles * x / kW + w.phase);
      // Folding puts a sharp peak wherever the sine crosses zero, so a wave of 2 cycles gives 4
      // peaks. At sharpness 0.5 the exponent is 0.75: a sine of 0 gives 1, one of 0.5 gives about
      // -0.19 and one of 1 gives -1. The exponent must stay positive, so sharpness must stay below
      // 2.
      if (sharpness > 0.0f) s = 1.0f - 2.0f * std::pow(std::fabs(s), 1.0f - sharpness * 0.5f);
      y += w.amplitude * s;
    }
    return y;
  }
};

// Samples run from x = -8 to 1032 in steps of 2, which makes 521 heights. The overhang of 8 at
// both sides keeps the outline's ends off the picture.
std::vector<float> Heights(const Ridge& r) {
  std::vector<float> heights;
  for (float x = -8.0f; x <= kW + 8.0f; x += 2.0f)
    heights.push_back(r.At(x));
  return heights;
}

// Fills the land under a ridge down to the bottom edge.
void Land(Canvas& c, const Ridge& r, const Paint& paint) {
  // The start of -8 and the step of 2 must match the sampling in Heights, or the hill shifts away
  // from what Ridge::At reports and the trees no longer stand on it.
  c.FillToCurve(Heights(r), -8.0f, 2.0f, -4.0f, paint);
}

// `topY` is where the gradient begins. The ridges pass a value slightly below their greatest
// possible height, such as 270 for 238 + 24 + 14 = 276, so the shading covers the whole slope.
Paint LandPaint(Color top, Color bottom, float topY, Color edge) {
  Paint p = Paint::Solid(top);
  p.WithGradient({0, topY}, {0, 0}, top, bottom);
  p.WithOutline(edge, 2.5f);
  return p;
}

void Sky(Canvas& c, Color top, Color middle, Color horizon) {
  const Color stops[] = {top, middle, horizon};
  c.VerticalRamp(stops);
}

// Four overlapping ellipses are merged into one blob, so a single outline runs around the whole
// cloud. It is about twice `size` wide: a size of 60 gives roughly 120 units.
void Cloud(Canvas& c, Vec2 at, float size, Color tint) {
  const BlobPart parts[] = {
      {at, {size, size * 0.42f}, 0},
      {at + Vec2{-size * 0.5f, -size * 0.12f}, {size * 0.45f, size * 0.34f}, 0},
      {at + Vec2{size * 0.15f, size * 0.22f}, {size * 0.5f, size * 0.42f}, 0},
      {at + Vec2{size * 0.62f, -size * 0.04f}, {size * 0.36f, size * 0.28f}, 0}};
  Paint p = Paint::Solid(tint).WithShade(0.4f, 5.0f).WithOpacity(0.9f);
  p.WithOutline(Shade(tint, 0.78f), 2.0f);
  c.Blob(parts, size * 0.25f, p);
}

// The trunk goes first so that the crown, which starts at about 0.53 of `size`, covers its top.
// The crown ends at 1.6 times `size`, so a size of 80 makes a tree 128 units tall. Its outline is
// a dark leaf tone instead of the usual ink.
void RoundTree(Canvas& c, Vec2 ground, float size, Color leaf) {
  c.Line(ground, ground + Vec2{0, size * 0.8f}, size * 0.16f,
         Toon(Color::Hex(0x6a4a30), 1.5f, 0.4f, 0.0f));
  const BlobPart crown[] = {
      {ground + Vec2{0, size * 1.1f}, {size * 0.55f, size * 0.5f}, 0},
      {ground + Vec2{-size * 0.36f, size * 0.85f}, {size * 0.38f, size * 0.32f}, 0},
      {ground + Vec2{size * 0.38f, size * 0.88f}, {size * 0.36f, size * 0.3f}, 0}};
  Paint p = Toon(leaf, 1.8f, 0.6f, 3.0f);
  p.outline = Shade(leaf, 0.5f);
  c.Blob(crown, size * 0.15f, p);
}

void PineTree(Canvas& c, Vec2 ground, float size, Color leaf, bool snow) {
  c.Line(ground, ground + Vec2{0, size * 0.35f}, size * 0.13f,
         Toon(Color::Hex(0x5a3e28), 1.5f, 0.4f, 0.0f));
  Paint p = Toon(leaf, 1.8f, 0.6f, 2.5f);
  p.outline = Shade(leaf, 0.45f);
  for (int i = 0; i < 3; ++i) {
    // Tiers start at 0.25, 0.61 and 0.97 of `size` and are each 0.55 high, so every upper tier
    // covers the tip of the one below by 0.19. The whole tree is 1.52 times `size` tall.
    const float y = size * (0.25f + 0.36f * static_cast<float>(i));
    const float half = size * (0.46f - 0.1f * static_cast<float>(i));
    const Vec2 tier[] = {ground + Vec2{-half, y}, ground + Vec2{half, y},
                         ground + Vec2{0, y + size * 0.55f}};
    c.Polygon(tier, p, 1.5f);
    if (snow) {
      // At 0.3 of the tier's 0.55 height its sides have narrowed to about 0.45 of `half`, so the
      // cap's lower corners lie on the tier's edges. Drawing the cap within the loop lets the next
      // tier overlap its tip.
      const Vec2 cap[] = {ground + Vec2{-half * 0.45f, y + size * 0.3f},
                          ground + Vec2{half * 0.45f, y + size * 0.3f},
                          ground + Vec2{0, y + size * 0.55f}};
      c.Polygon(cap, Flat(Color::Hex(0xf4f8ff)), 1.0f);
    }
  }
}

// Each arm is two capsules that share the elbow point, one leading out from the trunk and one
// going up. An elbow that is moved must be changed in both.
void Cactus(Canvas& c, Vec2 ground, float size) {
  Paint p = Toon(Color::Hex(0x4f9a4a), 2.0f, 0.5f, 2.5f);
  c.Capsule(ground, ground + Vec2{0, size}, size * 0.14f, size * 0.12f, p);
  c.Capsule(ground + Vec2{0, size * 0.45f}, ground + Vec2{-size * 0.32f, size * 0.5f}, size * 0.08f,
            size * 0.08f, p);
  c.Capsule(ground + Vec2{-size * 0.32f, size * 0.5f}, ground + Vec2{-size * 0.32f, size * 0.78f},
            size * 0.08f, size * 0.07f, p);
  c.Capsule(ground + Vec2{0, size * 0.6f}, ground + Vec2{size * 0.3f, size * 0.64f}, size * 0.07f,
            size * 0.07f, p);
  c.Capsule(ground + Vec2{size * 0.3f, size * 0.64f}, ground + Vec2{size * 0.3f, size * 0.86f},
            size * 0.07f, size * 0.06f, p);
}

// A flat-topped butte of red rock with a darker band across it.
void Mesa(Canvas& c, float x, float width, float top, Color rock) {
  const Vec2 shape[] = {{x - width * 0.62f, 0},         {x - width * 0.5f, top * 0.55f},
                        {x - width * 0.42f, top},       {x + width * 0.4f, top},
                        {x + width * 0.5f, top * 0.6f}, {x + width * 0.64f, 0}};
  c.Polygon(shape, Toon(rock, 2.5f, 0.55f, 4.0f), 2.0f);
  // The band follows the butte's upper flanks, from 62 % to 69 % of its height.
  auto left = [&](float y) {
    // This is the straight line between the second and third points of `shape`, and `right`
    // follows the fourth and fifth. They hold only above 0.55 and 0.6 of `top`; a band placed
    // lower would leave the flanks. For x 90, width 180 and top 300, the band's lower edge at y =
    // 186 meets the left flank at about 2.2 and the right one at 179.1.
    return x - width * (0.5f - 0.08f * (y - top * 0.55f) / (top * 0.45f));
  };
  auto right = [&](float y) { return x + width * (0.5f - 0.1f * (y - top * 0.6f) / (top * 0.4f)); };
  const float low = top * 0.62f;
  const float high = top * 0.69f;
  // The 3 units taken off at each side keep the band clear of the butte's ink line.
  const Vec2 band[] = {{left(low) + 3.0f, low},
                       {right(low) - 3.0f, low},
                       {right(high) - 3.0f, high},
                       {left(high) + 3.0f, high}};
  c.Polygon(band, Flat(Shade(rock, 0.75f), 0.8f));
}

// A sun (or moon) without an ink line: a soft halo and a bright disc.
void Sun(Canvas& c, Vec2 at, float radius, Color disc) {
  // The discs shrink from 1.7 to 1.3 to 1 times the radius, and the two translucent ones add up
  // where they overlap, so the glow grows stronger towards the disc.
  c.Circle(at, radius * 1.7f, Flat(Shade(disc, 1.3f), 0.25f));
  c.Circle(at, radius * 1.3f, Flat(Shade(disc, 1.2f), 0.3f));
  c.Circle(at, radius, Paint::Solid(disc).WithShade(0.3f));
}

// The edges darken a little, so the middle of the page (where the levels are) stands out.
void Vignette(Canvas& c) {
  const float w = static_cast<float>(c.Width());
  const float h = static_cast<float>(c.Height());
  // Atop blending tints only what is already painted and leaves transparent pixels transparent, so
  // this has to come after the scenery. On 1024 units the left strip ends near 225 and the right
  // one starts near 799; both fade from 45 % at the edge to nothing inwards.
  Paint left = Paint::Solid(Color::Black()).WithBlend(Blend::Atop);
  left.WithGradient({0, 0}, {w * 0.22f, 0}, Color::Hex(0x101018, 0.45f),
                    Color::Hex(0x101018, 0.0f));
  c.FillRect({0, 0, w * 0.22f, h}, left);
  Paint right = Paint::Solid(Color::Black()).WithBlend(Blend::Atop);
  right.WithGradient({w, 0}, {w * 0.78f, 0}, Color::Hex(0x101018, 0.45f),
                     Color::Hex(0x101018, 0.0f));
  c.FillRect({w * 0.78f, 0, w * 0.22f, h}, right);
}

Sprite PaintMeadows() {
  Canvas c = MakeCanvas(kLandscapeWidth, kLandscapeHeight);
  Sky(c, Color::Hex(0x4f9be0), Color::Hex(0x8ccaf2), Color::Hex(0xdcf2f0));
  Sun(c, {800, 440}, 34, Color::Hex(0xffe27a));
  // The seed is constant, and every draw advances the one generator. Adding or removing a draw
  // therefore changes the clouds, tree sizes and flowers that come after it.
  RandomGenerator rng(11);
  for (int i = 0; i < 5; ++i) {
    Cloud(c, {90.0f + i * 210.0f + rng.Range(0.0f, 60.0f), rng.Range(370.0f, 470.0f)},
          rng.Range(38.0f, 60.0f), Color::White());
  }
  Land(c, {300, {{2, 38, 0.4f}, {5, 22, 1.2f}, {9, 10, 2.2f}}, 0.5f},
       LandPaint(Color::Hex(0x9cb6d8), Color::Hex(0xc4d8ea), 340, Color::Hex(0x7890b4)));
  Land(c, {238, {{1.5f, 24, 0.2f}, {4, 14, 2.0f}}},
       LandPaint(Color::Hex(0x8fd36a), Color::Hex(0x5ea844), 270, Color::Hex(0x4a8a34)));
  for (float x : {60.0f, 130.0f, 190.0f, 830.0f, 900.0f, 968.0f}) {
    // The ridge repeats the numbers of the hill filled just above, and the two must be changed
    // together or the pines float or sink. Taking off 6 sets the trunk's foot a little below the
    // hill's edge.
    PineTree(c, {x, Ridge{238, {{1.5f, 24, 0.2f}, {4, 14, 2.0f}}}.At(x) - 6}, rng.Range(54, 70),
             Color::Hex(0x2f7a48), false);
  }
  const Ridge front{150, {{1, 30, 1.4f}, {3, 16, 0.6f}, {7, 6, 2.0f}}};
  Land(c, front, LandPaint(Color::Hex(0x74c250), Color::Hex(0x479a36), 190, Color::Hex(0x3a7a2a)));
  // The trees keep to both sides and leave the middle free. At x = 40 the ridge is about 192 high,
  // so that tree stands at about 184.
  for (float x : {40.0f, 150.0f, 880.0f, 990.0f}) {
    RoundTree(c, {x, front.At(x) - 8}, rng.Range(60, 80), Color::Hex(0x4fae3e));
  }
  for (int i = 0; i < 60; ++i) {
    const Vec2 at{rng.Range(0.0f, kW), rng.Range(10.0f, 120.0f)};
    const Color petal = i % 3 == 0 ? Color::Hex(0xfff4a0)
                                   : (i % 3 == 1 ? Color::Hex(0xffb0c8) : Color::Hex(0xffffff));
    c.Circle(at, 3.0f, Flat(petal, 0.9f));
  }
  Vignette(c);
  return Upload(c);
}

Sprite PaintDesert() {
  Canvas c = MakeCanvas(kLandscapeWidth, kLandscapeHeight);
  Sky(c, Color::Hex(0xe0704e), Color::Hex(0xf4b27a), Color::Hex(0xfde4b8));
  Sun(c, {230, 330}, 48, Color::Hex(0xffd470));
  RandomGenerator rng(23);
  for (int i = 0; i < 3; ++i) {
    Cloud(c, {300.0f + i * 280.0f + rng.Range(0.0f, 60.0f), rng.Range(400.0f, 470.0f)},
          rng.Range(30.0f, 44.0f), Color::Hex(0xffe8d4));
  }
  // The buttes stand on y = 0, and the two layers of sand painted afterwards hide their feet.
  Mesa(c, 90, 180, 300, Color::Hex(0xb8573a));
  Mesa(c, 470, 140, 250, Color::Hex(0xc66a44));
  Mesa(c, 900, 220, 330, Color::Hex(0xad4e34));
  Land(c, {190, {{1.5f, 26, 0.8f}, {3.5f, 12, 2.4f}}},
       LandPaint(Color::Hex(0xf2c57a), Color::Hex(0xdca25a), 220, Color::Hex(0xb8803e)));
  const Ridge front{110, {{1, 22, 2.0f}, {2.5f, 14, 0.5f}}};
  Land(c, front, LandPaint(Color::Hex(0xf8d690), Color::Hex(0xe8b468), 140, Color::Hex(0xc08a46)));
  for (float x : {70.0f, 200.0f, 840.0f, 960.0f}) {
    Cactus(c, {x, front.At(x) - 10}, rng.Range(70, 100));
  }
  for (int i = 0; i < 40; ++i) {
    c.Circle({rng.Range(0.0f, kW), rng.Range(8.0f, 90.0f)}, rng.Range(2.0f, 4.0f),
             Flat(Color::Hex(0xc08a46), 0.5f));
  }
  Vignette(c);
  return Upload(c);
}

Sprite PaintFrost() {
  Canvas c = MakeCanvas(kLandscapeWidth, kLandscapeHeight);
  Sky(c, Color::Hex(0x262b62), Color::Hex(0x55659f), Color::Hex(0xb0bfe6));
  RandomGenerator rng(37);
  // The stars are scattered without regard to the moon or the mountains, which are painted later
  // and cover those in their way.
  for (int i = 0; i < 70; ++i) {
    c.Circle({rng.Range(0.0f, kW), rng.Range(300.0f, 510.0f)}, rng.Range(1.0f, 2.4f),
             Flat(Color::White(), rng.Range(0.5f, 1.0f)));
  }
  Sun(c, {790, 440}, 28, Color::Hex(0xf4f2e4));
  c.Circle({780, 448}, 6, Flat(Color::Hex(0xd8d4c0)));
  // A range of peaks, far ones first, each with a snow cap over its top third.
  struct Peak {
    float x, half, height;
  };
  const Peak range[] = {{60, 170, 300},  {300, 150, 250}, {470, 190, 330},
                        {700, 160, 270}, {900, 200, 320}, {1010, 130, 240}};
  // The peaks are painted in the array's order, left to right, so each overlaps the one to its
  // left. Their feet at y = 120 disappear under the snowfield, which is nowhere lower than 170 -
  // 26 - 10 = 134.
  for (const Peak& p : range) {
    const Vec2 rock[] = {{p.x - p.half, 120}, {p.x, p.height}, {p.x + p.half, 120}};
    c.Polygon(rock,
              LandPaint(Color::Hex(0x7c8cc0), Color::Hex(0x9aaad4), p.height, Color::Hex(0x56649a)),
              6.0f);
    // Height and half-width are cut by the same 0.34, so the cap's lower corners lie exactly on
    // the flanks. The first peak, 300 high and 170 to each side, gets a cap from y = 238.8 that is
    // 57.8 wide to each side.
    const float capBase = p.height - (p.height - 120.0f) * 0.34f;
    const float capHalf = p.half * 0.34f;
    const Vec2 cap[] = {{p.x - capHalf, capBase}, {p.x - capHalf * 0.45f, capBase - 12.0f},
                        {p.x, capBase + 4.0f},    {p.x + capHalf * 0.5f, capBase - 14.0f},
                        {p.x + capHalf, capBase}, {p.x, p.height}};
    c.Polygon(cap, Flat(Color::Hex(0xf2f6fc)), 4.0f);
  }
  const Ridge field{170, {{1.5f, 26, 0.7f}, {4, 10, 2.1f}}};
  Land(c, field, LandPaint(Color::Hex(0xe4ecf8), Color::Hex(0xc8d6ee), 200, Color::Hex(0x9aaed0)));
  for (float x : {50.0f, 110.0f, 170.0f, 850.0f, 915.0f, 980.0f}) {
    PineTree(c, {x, field.At(x) - 8}, rng.Range(60, 84), Color::Hex(0x2c5a58), true);
  }
  // This drift rises to 80 + 18 + 8 = 106 at most, while the pines stand at 126 or higher, so
  // painting it after them does not bury their trunks.
  Land(c, {80, {{1, 18, 1.1f}, {3, 8, 0.3f}}},
       LandPaint(Color::Hex(0xf6f9fe), Color::Hex(0xdce6f4), 100, Color::Hex(0xaabcdc)));
  Vignette(c);
  return Upload(c);
}

}  // namespace

const WorldMapArt& GetWorldMapArt() {
  static PaintedSet<WorldMapArt> art;
  // The two lambdas pick the textures of the first and the last picture that PaintAll uploads. A
  // change to its order, or a new picture at either end, has to be matched here.
  return art.Get(
      PaintAll, [](const WorldMapArt& a) { return a.faceLocked.texture; },
      [](const WorldMapArt& a) { return a.trailMark.texture; });
}

const Sprite& WorldLandscape(int world) {
  static std::array<PaintedSet<Sprite>, kWorldLandscapes> painted;
  // Worlds count from 1 and repeat in a cycle. The second remainder handles numbers below 1, since
  // C++ keeps the sign: with three landscapes world 4 gives 0, and world 0 gives (-1 + 3) % 3 = 2.
  const int index = ((world - 1) % kWorldLandscapes + kWorldLandscapes) % kWorldLandscapes;
  const PaintedSet<Sprite>::Painter paint = index == 0   ? PaintMeadows
                                            : index == 1 ? PaintDesert
                                                         : PaintFrost;
  // Each index has its own set, so asking for one world does not paint the others.
  return painted[static_cast<size_t>(index)].Get(paint, [](const Sprite& s) { return s.texture; });
}

}  // namespace rampart
