/*
 * Paints the frames, stars and icons of the battle UI in code, and makes copies of the nine-slice
 * frames stretched to a wanted size. The painters draw back to front on canvases whose y points
 * up; PaintAll gathers the uploaded pictures and GetBattleUiArt keeps them. FrameAt registers a
 * lazy texture for a frame and size and remembers it in a static map. When its pixels are needed,
 * PaintFrame works out the source positions with Taps and SourceAlong and blends them with Mix.
 * That can happen long after FrameAt returned, so the source's revision is carried along and
 * compared again before painting.
 */
#include "content/ui_art/battle_ui_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "content/art/painter.h"
#include "content/art/palette.h"
#include "content/ui_art/ui_painting.h"
#include "platform/render/painted_set.h"
#include "platform/render/pixel_canvas.h"
#include "platform/render/texture_registry.h"

namespace rampart {
namespace {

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

// The border is in source pixels: x left, y bottom, z right, w top. PaintFrame reads it in that
// order.
SlicedSprite UploadSliced(const Canvas& c, Vec4 border) {
  return {Upload(c), border};
}

// --- Frames ------------------------------------------------------------------------------

SlicedSprite PaintPanel() {
  Canvas c = MakeCanvas(160, 160);
  // Wooden rim over a darker lip, a groove along the wood, then the parchment inside.
  c.RoundRect({80, 74}, {78, 74}, 34, 0, Flat(Color::Hex(0x3b2414)));
  c.RoundRect({80, 80}, {78, 78}, 34, 0, Toon(Color::Hex(0x9a6434), kOutline, 0.45f, 5.0f));
  c.RoundRect({80, 80}, {68, 68}, 26, 0,
              Paint::Solid(Color::Clear()).WithOutline(Color::Hex(0x6e4424, 0.6f), 2.0f));
  c.RoundRect({80, 80}, {58, 58}, 18, 0,
              Paint::Solid(Color::Hex(0xf6e7c4))
                  .WithOutline(Color::Hex(0x5a3418), 4.0f)
                  .WithGradient({0, 138}, {0, 22}, Color::Hex(0xfbf0d6), Color::Hex(0xead3a2)));
  // Iron studs in the corners.
  for (Vec2 at : {Vec2{22, 22}, Vec2{138, 22}, Vec2{22, 138}, Vec2{138, 138}}) {
    c.Circle(at, 7.0f, Toon(Color::Hex(0xc9c2b4), 2.5f, 0.6f, 2.0f));
  }
  // The studs reach 22 + 7 = 29 pixels in and the parchment's corners 22 + 18 = 40, so 54-pixel
  // borders keep both in shape and leave the middle 52 of 160 pixels to stretch.
  return UploadSliced(c, {54, 54, 54, 54});
}

// The tails, the folds and the band's gradient are all shades of the one colour passed in, so the
// gold and the red ribbon share the same geometry.
SlicedSprite PaintRibbon(Color band) {
  Canvas c = MakeCanvas(256, 104);
  Color dark = Shade(band, 0.6f);
  // Folded tails behind the band, with a notch cut in each end.
  std::array<Vec2, 5> left = {Vec2{4, 14}, Vec2{60, 14}, Vec2{60, 62}, Vec2{4, 62}, Vec2{22, 38}};
  std::array<Vec2, 5> right = {Vec2{252, 14}, Vec2{196, 14}, Vec2{196, 62}, Vec2{252, 62},
                               Vec2{234, 38}};
  c.Polygon(left, Toon(dark, kOutline, 0.4f, 0.0f));
  c.Polygon(right, Toon(dark, kOutline, 0.4f, 0.0f));
  // The fold shadows where the band turns under.
  std::array<Vec2, 3> foldL = {Vec2{40, 26}, Vec2{60, 26}, Vec2{60, 14}};
  std::array<Vec2, 3> foldR = {Vec2{216, 26}, Vec2{196, 26}, Vec2{196, 14}};
  // The tails start at y = 14 and the band at y = 26, so the folds lie in the 12-pixel strip of
  // tail that stays visible under the band.
  c.Polygon(foldL, Flat(Shade(band, 0.35f)));
  c.Polygon(foldR, Flat(Shade(band, 0.35f)));
  c.RoundRect({128, 58}, {92, 32}, 6, 0,
              Paint::Solid(band)
                  .WithOutline(kInk, kOutline)
                  .WithGradient({0, 90}, {0, 26}, Shade(band, 1.25f), Shade(band, 0.85f)));
  c.RoundRect({128, 80}, {84, 4}, 3, 0, Flat(Color::White(), 0.3f));
  // The tails and folds end at x = 60 on the left and begin at 196 on the right, inside the
  // 72-pixel side borders; sideways, only plain band from x = 72 to 184 is stretched.
  return UploadSliced(c, {72, 30, 72, 30});
}

SlicedSprite PaintBarBack() {
  Canvas c = MakeCanvas(48, 32);
  c.RoundRect({24, 16}, {23, 15}, 12, 0,
              Paint::Solid(Color::Hex(0x2b1d1b)).WithOutline(kInk, 3.0f));
  c.RoundRect({24, 13}, {18, 8}, 7, 0, Flat(Color::Hex(0x160e0d)));
  return UploadSliced(c, {15, 15, 15, 15});
}

// White and grey only, so the fill has no hue of its own and takes on that of a multiplying tint.
// Canvas, outer shape and borders match PaintBarBack, so the two line up when drawn in the same
// rectangle.
SlicedSprite PaintBarFill() {
  Canvas c = MakeCanvas(48, 32);
  c.RoundRect({24, 16}, {23, 15}, 12, 0,
              Paint::Solid(Color::White())
                  .WithGradient({0, 30}, {0, 2}, Color::White(), Color::Hex(0xa8a8a8)));
  c.RoundRect({24, 23}, {17, 3.5f}, 3.5f, 0, Flat(Color::White(), 0.55f));
  return UploadSliced(c, {15, 15, 15, 15});
}

SlicedSprite PaintPlate() {
  Canvas c = MakeCanvas(64, 48);
  c.RoundRect(
      {32, 24}, {31, 23}, 18, 0,
      Paint::Solid(Color::Hex(0x1a1010, 0.72f)).WithOutline(Color::Hex(0x000000, 0.5f), 2.0f));
  // The corners end 1 + 18 = 19 pixels in, within the 22-pixel borders; only 48 - 44 = 4 rows are
  // left to stretch in height.
  return UploadSliced(c, {22, 22, 22, 22});
}

// --- Whole pictures ----------------------------------------------------------------------

Sprite PaintStar(bool full) {
  // Both states share the centre and radii of the outer star, so swapping them keeps the
  // silhouette. The full star's inner shape sits 4 pixels higher and looks raised; the empty one's
  // sits 3 pixels lower and looks hollow.
  Canvas c = MakeCanvas(128, 128);
  if (full) {
    c.Star({64, 62}, 5, 60, 27, 0, Toon(Color::Hex(0xffc21a), 5.0f, 0.6f, 5.0f));
    c.Star({64, 66}, 5, 36, 16, 0, Flat(Color::Hex(0xffea80), 0.8f));
    c.Ellipse({48, 84}, {9, 5}, 30, Flat(Color::White(), 0.8f));
  } else {
    c.Star({64, 62}, 5, 60, 27, 0,
           Paint::Solid(Color::Hex(0x5b4a3e)).WithOutline(Color::Hex(0x2e221c), 5.0f));
    c.Star({64, 59}, 5, 44, 20, 0, Flat(Color::Hex(0x3e3129)));
  }
  return Upload(c);
}

// Icons: a white glyph with an ink outline on a 96 × 96 picture.
Paint Slash() {
  return Toon(Color::Hex(0xe8352c), kOutline, 0.3f, 0.0f);
}

Sprite PaintPause() {
  Canvas c = MakeCanvas(96, 96);
  c.RoundRect({34, 48}, {10, 30}, 5, 0, Glyph());
  c.RoundRect({62, 48}, {10, 30}, 5, 0, Glyph());
  return Upload(c);
}

Sprite PaintPlay() {
  Canvas c = MakeCanvas(96, 96);
  // The corners average x = 46.7, so the triangle looks centred on 48 although its box, 30 to 80,
  // lies to the right.
  std::array<Vec2, 3> tri = {Vec2{30, 16}, Vec2{30, 80}, Vec2{80, 48}};
  c.Polygon(tri, Glyph(), 4.0f);
  return Upload(c);
}

// Stays within x 12 to 48 and leaves the right half of the canvas to the waves or the cross that
// PaintSound adds.
void PaintSpeaker(Canvas& c) {
  std::array<Vec2, 6> body = {Vec2{12, 36}, Vec2{28, 36}, Vec2{48, 18},
                              Vec2{48, 78}, Vec2{28, 60}, Vec2{12, 60}};
  c.Polygon(body, Glyph(), 2.0f);
}

Sprite PaintSound(bool on) {
  Canvas c = MakeCanvas(96, 96);
  PaintSpeaker(c);
  if (on) {
    // The angles -45 to 45 make the arcs bulge to the right, away from the speaker. The cross of
    // the off state takes the same space, x 60 to 86.
    c.Arc({50, 48}, 16, -45, 45, 7, Glyph());
    c.Arc({50, 48}, 32, -45, 45, 7, Glyph());
  } else {
    c.Line({60, 32}, {86, 64}, 10, Slash());
    c.Line({60, 64}, {86, 32}, 10, Slash());
  }
  return Upload(c);
}

Sprite PaintMusic(bool on) {
  Canvas c = MakeCanvas(96, 96);
  // Two quavers joined by a beam.
  std::array<Vec2, 4> beam = {Vec2{34, 70}, Vec2{74, 80}, Vec2{74, 68}, Vec2{34, 58}};
  c.Polygon(beam, Glyph(), 1.0f);
  c.RoundRect({36, 44}, {4, 22}, 2, 0, Glyph());
  c.RoundRect({72, 54}, {4, 22}, 2, 0, Glyph());
  c.Ellipse({28, 24}, {12, 9}, 20, Glyph());
  c.Ellipse({64, 34}, {12, 9}, 20, Glyph());
  // Drawn last so that the stroke runs across the finished notes.
  if (!on) c.Line({14, 14}, {84, 84}, 10, Slash());
  return Upload(c);
}

Sprite PaintHome() {
  Canvas c = MakeCanvas(96, 96);
  c.RoundRect({48, 34}, {24, 20}, 3, 0, Glyph());
  std::array<Vec2, 3> roof = {Vec2{12, 52}, Vec2{84, 52}, Vec2{48, 84}};
  // Painted after the walls: its base at y = 52 covers their top edge at 54.
  c.Polygon(roof, Glyph(), 3.0f);
  c.RoundRect({48, 26}, {7, 12}, 3, 0, Flat(Color::Hex(0x5a3a22)));
  return Upload(c);
}

Sprite PaintRestart() {
  Canvas c = MakeCanvas(96, 96);
  // A ring of arrow turning anticlockwise, open at the top right, the head at its end.
  const Vec2 centre{48, 46};
  const float radius = 27.0f;
  const float endDeg = 35.0f;
  // Runs from 105 to 360 + 35 = 395 degrees, a sweep of 290 that leaves the 70 degrees between 35
  // and 105 open. Adding the full turn keeps the end angle above the start.
  c.Arc(centre, radius, 105.0f, 360.0f + endDeg, 12, Glyph());
  float a = endDeg * kDeg2Rad;
  Vec2 end = centre + Vec2{std::cos(a), std::sin(a)} * radius;
  // The unit tangent at the end of the arc, in the direction of growing angle; `across` is the
  // same vector turned a quarter, which points out from the centre.
  Vec2 along{-std::sin(a), std::cos(a)};
  Vec2 across{along.y, -along.x};
  // The tip lies 16 pixels further along the tangent and the base is 30 wide, centred on the
  // stroke, so the head follows the ring if endDeg or the radius changes.
  std::array<Vec2, 3> head = {end + along * 16.0f, end + across * 15.0f, end - across * 15.0f};
  c.Polygon(head, Glyph(), 2.0f);
  return Upload(c);
}

Sprite PaintNext() {
  Canvas c = MakeCanvas(96, 96);
  std::array<Vec2, 7> arrow = {Vec2{14, 38}, Vec2{48, 38}, Vec2{48, 18}, Vec2{84, 48},
                               Vec2{48, 78}, Vec2{48, 58}, Vec2{14, 58}};
  c.Polygon(arrow, Glyph(), 3.0f);
  return Upload(c);
}

Sprite PaintCoin() {
  Canvas c = MakeCanvas(96, 96);
  // The same disc 6 pixels lower; the part the face leaves uncovered reads as the coin's
  // thickness.
  c.Circle({48, 44}, 40, Paint::Solid(Color::Hex(0xa86a10)).WithOutline(kInk, kOutline));
  c.Circle({48, 50}, 40, Toon(Color::Hex(0xffc52e), kOutline, 0.5f, 4.0f));
  c.Circle({48, 50}, 27,
           Paint::Solid(Color::Hex(0xf0a91c)).WithOutline(Color::Hex(0xb87a12), 3.0f));
  c.Star({48, 50}, 5, 16, 7, 0, Flat(Color::Hex(0xffe27a)));
  c.Ellipse({34, 72}, {8, 4}, 30, Flat(Color::White(), 0.7f));
  return Upload(c);
}

Sprite PaintMana() {
  Canvas c = MakeCanvas(96, 96);
  std::array<Vec2, 6> gem = {Vec2{48, 90}, Vec2{78, 62}, Vec2{66, 14},
                             Vec2{30, 14}, Vec2{18, 62}, Vec2{48, 90}};
  // The sixth entry of `gem` repeats the first, so only the five distinct corners are passed; as
  // with the other polygons here, the closing edge needs no extra point.
  c.Polygon(std::span<const Vec2>(gem.data(), 5), Toon(Color::Hex(0x3f8cff), kOutline, 0.6f, 4.0f));
  std::array<Vec2, 4> facet = {Vec2{48, 84}, Vec2{60, 60}, Vec2{48, 22}, Vec2{36, 60}};
  c.Polygon(facet, Flat(Color::Hex(0x9fd0ff), 0.7f));
  c.Ellipse({36, 70}, {5, 9}, -30, Flat(Color::White(), 0.8f));
  return Upload(c);
}

Sprite PaintShield() {
  Canvas c = MakeCanvas(96, 96);
  std::array<Vec2, 7> shape = {Vec2{48, 8},  Vec2{80, 34}, Vec2{84, 80}, Vec2{48, 90},
                               Vec2{12, 80}, Vec2{16, 34}, Vec2{48, 8}};
  // Leaves out the seventh entry, which repeats the first corner.
  std::span<const Vec2> outline(shape.data(), 6);
  c.Polygon(outline, Toon(Color::Hex(0xe2b23a), kOutline, 0.5f, 3.0f));
  std::array<Vec2, 6> inner = {Vec2{48, 18}, Vec2{72, 38}, Vec2{75, 75},
                               Vec2{48, 82}, Vec2{21, 75}, Vec2{24, 38}};
  c.Polygon(inner, Toon(Color::Hex(0x2f6fd6), 2.5f, 0.5f, 3.0f));
  c.RoundRect({48, 50}, {5, 24}, 2, 0, Flat(Color::Hex(0xfff1c0)));
  c.RoundRect({48, 58}, {18, 5}, 2, 0, Flat(Color::Hex(0xfff1c0)));
  return Upload(c);
}

Sprite PaintSkull() {
  Canvas c = MakeCanvas(96, 96);
  Paint bone = Toon(Color::Hex(0xf1ead6), kOutline, 0.45f, 3.0f);
  c.RoundRect({48, 26}, {18, 12}, 5, 0, bone);
  // The jaw spans y 14 to 38 and the cranium starts at 22, so painting the cranium second hides
  // the jaw's upper edge. The teeth come last because they cross that seam.
  c.Circle({48, 54}, 32, bone);
  c.Ellipse({36, 50}, {9, 10}, 0, Flat(Color::Hex(0x2a1416)));
  c.Ellipse({60, 50}, {9, 10}, 0, Flat(Color::Hex(0x2a1416)));
  std::array<Vec2, 3> nose = {Vec2{48, 40}, Vec2{43, 32}, Vec2{53, 32}};
  c.Polygon(nose, Flat(Color::Hex(0x2a1416)));
  for (float x : {40.0f, 48.0f, 56.0f}) {
    c.Line({x, 16}, {x, 24}, 2.5f, Flat(Color::Hex(0x5a4a40)));
  }
  return Upload(c);
}

Sprite PaintWave() {
  Canvas c = MakeCanvas(96, 96);
  // Two crossed swords: blades with a point, cross-guards and grips.
  for (int side = 0; side < 2; ++side) {
    // Mirrors the sword about x = 48: the first points from (28, 30) to (84, 88), the second from
    // (68, 30) to (12, 88). The second is painted over the first where they cross.
    float s = side == 0 ? 1.0f : -1.0f;
    Vec2 tip{48 + s * 36, 88};
    Vec2 guard{48 - s * 20, 30};
    // Unit vector from guard to tip, so the offsets below are plain pixels along and across the
    // blade. Guard and tip are fixed and apart, so the length is never zero.
    Vec2 along = (tip - guard) * (1.0f / (tip - guard).Length());
    Vec2 across{along.y, -along.x};
    // The blade is 14 pixels wide and narrows to its point over the last 12 pixels.
    std::array<Vec2, 5> blade = {guard + across * 7.0f, tip - along * 12.0f + across * 7.0f, tip,
                                 tip - along * 12.0f - across * 7.0f, guard - across * 7.0f};
    c.Polygon(blade, Toon(Color::Hex(0xdfe5ec), kOutline, 0.5f, 0.0f), 1.0f);
    c.Line(guard + across * 15.0f, guard - across * 15.0f, 9,
           Toon(Color::Hex(0xe2b23a), 3.0f, 0.4f, 0.0f));
    c.Line(guard, guard - along * 18.0f, 9, Toon(Color::Hex(0x7a4a24), 3.0f, 0.4f, 0.0f));
    c.Circle(guard - along * 21.0f, 6, Toon(Color::Hex(0xe2b23a), 3.0f, 0.4f, 0.0f));
  }
  return Upload(c);
}

// The painters upload as they run, so the order of these lines is the upload order: the panel
// first and iconWave last, the two textures GetBattleUiArt names.
BattleUiArt PaintAll() {
  BattleUiArt a;
  a.panel = PaintPanel();
  a.buttonGreen = ui_paint::ButtonFace(Color::Hex(0x46b94a));
  a.buttonOrange = ui_paint::ButtonFace(Color::Hex(0xf08a24));
  a.buttonBlue = ui_paint::ButtonFace(Color::Hex(0x3a86d8));
  a.ribbonGold = PaintRibbon(Color::Hex(0xe8a81c));
  a.ribbonRed = PaintRibbon(Color::Hex(0xc8382e));
  a.barBack = PaintBarBack();
  a.barFill = PaintBarFill();
  a.plate = PaintPlate();
  a.roundButton = Upload(ui_paint::RoundFace(Color::Hex(0x3a86d8)));
  a.starFull = PaintStar(true);
  a.starEmpty = PaintStar(false);
  a.iconPause = PaintPause();
  a.iconPlay = PaintPlay();
  a.iconSoundOn = PaintSound(true);
  a.iconSoundOff = PaintSound(false);
  a.iconMusicOn = PaintMusic(true);
  a.iconMusicOff = PaintMusic(false);
  a.iconHome = PaintHome();
  a.iconRestart = PaintRestart();
  a.iconNext = PaintNext();
  a.iconCoin = PaintCoin();
  a.iconMana = PaintMana();
  a.iconShield = PaintShield();
  a.iconSkull = PaintSkull();
  a.iconWave = PaintWave();
  return a;
}

// --- Nine-slice composition -----------------------------------------------------------------

// Source coordinate (continuous, pixel centres at +0.5) of an output coordinate along one axis.
// The leading and trailing borders are drawn at `scale` output pixels per source pixel (shrunk
// together when the output is smaller than both); the middle stretches.
float SourceAlong(float out, float outLen, float srcLen, float lead, float trail, float scale) {
  // With borders of 54 and 54 at scale 0.5 they need 54 output pixels. For outLen 100 they fit and
  // k stays 0.5; for outLen 40 k becomes 40 / 108, so each border gets 20 pixels and no middle is
  // left. The test for a positive sum also keeps frames without borders from dividing by zero.
  float k =
      (lead + trail) * scale > outLen && lead + trail > 0.0f ? outLen / (lead + trail) : scale;
  float leadOut = lead * k;
  float trailOut = trail * k;
  if (out < leadOut) return out / k;
  // The trailing border is measured back from the far end. With outLen 100, srcLen 160 and k =
  // 0.5, output 90 reads 160 - 10 / 0.5 = 140.
  if (out >= outLen - trailOut) return srcLen - (outLen - out) / k;
  float middleOut = outLen - leadOut - trailOut;
  // In the same example the middle is 100 - 27 - 27 = 46 pixels long, so output 50 gives t = 0.5
  // and reads 54 + 0.5 * 52 = 80, the centre of the source. Without a middle t stays 0 instead of
  // dividing by zero.
  float t = middleOut > 0.0f ? (out - leadOut) / middleOut : 0.0f;
  return lead + t * (srcLen - lead - trail);
}

using Premultiplied = PremultipliedFormat::Pixel;

// Where one output column (or row) samples the source: the two neighbouring source indices and
// the weight of the second.
struct Tap {
  // Both indices are already clamped to the source, so they can be used unchecked; at an edge they
  // may be equal.
  int first = 0;
  int second = 0;
  float weight = 0.0f;
};

std::vector<Tap> Taps(int outLen, int srcLen, float lead, float trail, float scale) {
  std::vector<Tap> taps(static_cast<size_t>(outLen));
  for (int i = 0; i < outLen; ++i) {
    // The first 0.5 takes the centre of the output pixel, the last one turns a continuous position
    // into an index: texel i has its centre at i + 0.5. Position 2.75 becomes 2.25, a mix of texel
    // 2 and a quarter of texel 3.
    float at = SourceAlong(static_cast<float>(i) + 0.5f, static_cast<float>(outLen),
                           static_cast<float>(srcLen), lead, trail, scale) -
               0.5f;
    // floor, not a plain cast, because `at` can be negative: -0.25 must give -1 and the weight
    // 0.75. Both indices then clamp to 0, so the weight no longer matters.
    int lo = static_cast<int>(std::floor(at));
    taps[static_cast<size_t>(i)] = {std::clamp(lo, 0, srcLen - 1),
                                    std::clamp(lo + 1, 0, srcLen - 1), at - static_cast<float>(lo)};
  }
  return taps;
}

// Bilinear mix of four premultiplied texels, back to straight 0xRRGGBBAA (premultiplied mixing
// keeps transparent neighbours from darkening the edges).
uint32_t Mix(const Premultiplied& p00, const Premultiplied& p10, const Premultiplied& p01,
             const Premultiplied& p11, float tx, float ty) {
  // The first digit is the column and the second the row; the four weights add up to 1.
  float w00 = (1 - tx) * (1 - ty), w10 = tx * (1 - ty), w01 = (1 - tx) * ty, w11 = tx * ty;
  float a = p00.a * w00 + p10.a * w10 + p01.a * w01 + p11.a * w11;
  // Guards the divisions below, which turn premultiplied colour back to straight. Half opaque
  // white and half transparent gives a = 0.5 and r = 0.5 / 0.5 = 1: still white, only fainter.
  if (!(a > 0.0f)) return 0;
  float r = (p00.r * w00 + p10.r * w10 + p01.r * w01 + p11.r * w11) / a;
  float g = (p00.g * w00 + p10.g * w10 + p01.g * w01 + p11.g * w11) / a;
  float b = (p00.b * w00 + p10.b * w10 + p01.b * w01 + p11.b * w11) / a;
  return PackRgba(Color{r, g, b, a});
}

// Stretches the sliced frame (its source at `revision`) to width × height into `out`; false when
// the source is gone or has changed since.
bool PaintFrame(const SlicedSprite& frame, uint64_t revision, int width, int height, float detail,
                std::span<uint32_t> out) {
  // The source is looked up again here because this runs when the pixels are wanted, not when
  // FrameAt was called. Another revision means other pixels than the texture was registered for.
  TextureView src = TextureRegistry::Global().Acquire(frame.sprite.texture);
  if (src.revision != revision || src.width <= 0 || src.height <= 0) return false;
  // The loops below write width * height pixels without further checks, so the buffer must match
  // exactly.
  if (out.size() != static_cast<size_t>(width) * height) return false;
  const Vec4& border = frame.border;  // x left, y bottom, z right, w top
  PremultipliedCanvas source = PremultipliedCanvas::FromRgba(src.width, src.height, src.pixels);
  // A column's source position does not depend on the row, so positions are worked out once for
  // each column and each row instead of for each pixel.
  std::vector<Tap> columns = Taps(width, src.width, border.x, border.z, detail);
  // Rows run downwards: the top border leads.
  std::vector<Tap> rows = Taps(height, src.height, border.w, border.y, detail);
  for (int y = 0; y < height; ++y) {
    const Tap& row = rows[static_cast<size_t>(y)];
    // Pointers to the start of the two source rows; the inner loop indexes them by column, which
    // relies on a row's pixels being contiguous.
    const Premultiplied* top = &source.At(0, row.first);
    const Premultiplied* bottom = &source.At(0, row.second);
    uint32_t* line = out.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const Tap& c = columns[static_cast<size_t>(x)];
      line[x] =
          Mix(top[c.first], top[c.second], bottom[c.first], bottom[c.second], c.weight, row.weight);
    }
  }
  return true;
}

}  // namespace

Sprite FrameAt(const SlicedSprite& frame, Vec2 size, float detail) {
  TextureRegistry& registry = TextureRegistry::Global();
  TextureView src = registry.Acquire(frame.sprite.texture);
  // Without a usable source there is nothing to stretch, so the caller gets the frame's own sprite
  // back.
  if (src.revision == 0 || src.width <= 0 || src.height <= 0) return frame.sprite;
  // The negated test also catches NaN. Zero, negative and NaN values, like those above 1, become
  // full detail.
  if (!(detail > 0.0f) || detail > 1.0f) detail = 1.0f;
  // PaintFrame draws borders at `detail` output pixels per source pixel, so in the units of `size`
  // a border measures border * kUiArtScale whatever the detail: lower detail costs sharpness and
  // leaves the corners' size alone. Change the two together.
  float perUnit = detail / kUiArtScale;
  // Rounded to whole pixels and kept within 1 and kMaxSide, so a size of zero still gives a valid
  // one-pixel texture.
  int width =
      std::clamp(static_cast<int>(std::lround(size.x * perUnit)), 1, TextureRegistry::kMaxSide);
  int height =
      std::clamp(static_cast<int>(std::lround(size.y * perUnit)), 1, TextureRegistry::kMaxSide);

  struct Made {
    Sprite sprite;
    // The revision of the stretched texture itself, not of the source it was made from.
    uint64_t revision = 0;
  };
  static std::map<std::tuple<TextureId, uint64_t, int, int>, Made> made;
  // The source's revision is part of the key, so a frame that has been repainted is not served
  // copies of its old picture.
  auto key = std::make_tuple(frame.sprite.texture, src.revision, width, height);
  if (auto it = made.find(key); it != made.end()) {
    // An entry counts only while its texture still has the revision noted when it was made.
    // Otherwise the code falls through, makes a new texture and overwrites the entry under the
    // same key.
    if (registry.Get(it->second.sprite.texture).revision == it->second.revision) {
      return it->second.sprite;
    }
  }

  // A lazy texture: the stretched frame is painted when it is first drawn (a panel never shown
  // costs nothing) and again only if its pixels are needed after the renderer took its copy.
  const uint64_t revision = src.revision;
  // Everything is captured by value, the frame included, because the painter can run after this
  // call and its arguments are gone.
  TextureId id = registry.CreateLazy(
      width, height, [frame, revision, width, height, detail](std::span<uint32_t> out) {
        return PaintFrame(frame, revision, width, height, detail, out);
      });
  Sprite sprite = Sprite::WholeTexture(id, {0.5f, 0.5f}, 100.0f);
  Made entry{sprite, registry.Get(sprite.texture).revision};
  made[key] = entry;
  return entry.sprite;
}

const BattleUiArt& GetBattleUiArt() {
  static PaintedSet<BattleUiArt> art;
  // The accessors name the first and the last picture PaintAll uploads; keep them in step when
  // pictures are added at either end.
  return art.Get(
      PaintAll, [](const BattleUiArt& a) { return a.panel.sprite.texture; },
      [](const BattleUiArt& a) { return a.iconWave.texture; });
}

}  // namespace rampart
