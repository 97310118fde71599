/*
 * Paints both fortresses in four stages, from whole to collapsed. PaintOne draws the building with
 * its base painter, copies that picture into the frame of a stage and lets the damage painter work
 * on the copy. The damage relies on two blends: Atop marks what is already painted, and Erase cuts
 * parts away, so the order of calls decides what is marked, cut or left in front. Fixed seeds keep
 * bricks, cracks and broken edges the same on every run.
 */
#include "content/art/fortress_art.h"

#include <cmath>
#include <vector>

#include "content/art/palette.h"
#include "platform/base/random.h"

namespace rampart::art {

namespace {

constexpr float kWallTop = 2.0f;  // the player's wall walk, world units above the ground

// Shapes drawn with this take the picture away and leave it transparent there, so things painted
// afterwards can fill the gap.
Paint Erase() {
  return Paint::Solid(Color::White()).WithBlend(Blend::Erase);
}

// Masonry laid over whatever has been painted inside `area` (Atop keeps it inside).
void Bricks(Canvas& c, Rect area, float brickW, float brickH, Color stone, uint64_t seed) {
  // Rows are rounded up, so the top one may stick out of the area: a height of 2.3 with bricks of
  // 0.22 gives 11 rows. Everything already painted there gets bricks, so call this after the wall
  // and before gates, banners or windows. Both brick sizes must be above zero, or the loops do not
  // end properly.
  RandomGenerator rng(seed);
  int rows = static_cast<int>(std::ceil(area.height / brickH));
  for (int r = 0; r < rows; ++r) {
    float y = area.y + r * brickH;
    // Odd rows start half a brick to the left, so the joints do not line up from row to row.
    float x = area.x - (r % 2 ? brickW * 0.5f : 0.0f);
    while (x < area.x + area.width) {
      float w = brickW * rng.Range(0.8f, 1.15f);
      Color tone = Shade(stone, rng.Range(0.86f, 1.1f));
      Paint p = Toon(tone, 1.2f, 0.45f, 2.0f).WithBlend(Blend::Atop);
      p.outline = Shade(stone, 0.5f);
      // Taking 0.008 off each half size leaves a joint of 0.016 between neighbours, where the
      // wall's own paint shows.
      c.RoundRect({x + w * 0.5f, y + brickH * 0.5f}, {w * 0.5f - 0.008f, brickH * 0.5f - 0.008f},
                  0.025f, 0.0f, p);
      x += w;
    }
  }
}

// Cuts away everything above a ragged line between heights lo and hi.
void BreakAbove(Canvas& c, float x0, float x1, float lo, float hi, uint64_t seed) {
  // The points run along the broken edge and close far above the canvas at height 20. There is no
  // upper limit to the cut: whatever stands over the range x0 to x1 goes too, while things drawn
  // later stay.
  RandomGenerator rng(seed);
  std::vector<Vec2> pts;
  // The small tolerance keeps the last point when rounding errors add up: from -1.7 to -0.5 there
  // are ten steps of 0.12 and a point at both ends.
  for (float x = x0; x <= x1 + 1e-4f; x += 0.12f)
    pts.push_back({x, rng.Range(lo, hi)});
  pts.push_back({x1, 20.0f});
  pts.push_back({x0, 20.0f});
  c.Polygon(pts, Erase());
}

void Crack(Canvas& c, Vec2 start, float length, float angle, uint64_t seed) {
  RandomGenerator rng(seed);
  std::vector<Vec2> pts{start};
  Vec2 p = start;
  for (int i = 0; i < 5; ++i) {
    // A segment's direction strays up to 35 degrees from the given angle, not from the segment
    // before, so the crack keeps its general course. Angles are in degrees from the right, so -70
    // runs down and slightly right.
    float a = (angle + rng.Range(-35.0f, 35.0f)) * kDeg2Rad;
    p += Vec2{std::cos(a), std::sin(a)} * (length / 5.0f);
    pts.push_back(p);
  }
  c.Polyline(pts, 0.035f, Paint::Solid(Color::Hex(0x241c20)).WithBlend(Blend::Atop));
}

// A ragged hole punched through a wall, dark inside at its rim.
void Hole(Canvas& c, Vec2 center, float radius, uint64_t seed) {
  RandomGenerator rng(seed);
  std::vector<Vec2> pts;
  for (int i = 0; i < 9; ++i) {
    float a = i * 40.0f * kDeg2Rad;
    pts.push_back(center + Vec2{std::cos(a), std::sin(a)} * (radius * rng.Range(0.7f, 1.15f)));
  }
  c.Polygon(pts, Paint::Solid(Color::Hex(0x2a2226)).WithBlend(Blend::Atop), 0.06f);
  // The same ragged points at 0.7 of the distance are cut out after the dark fill, which leaves a
  // dark rim that follows the edge of the hole.
  std::vector<Vec2> inner;
  for (Vec2 p : pts)
    inner.push_back(center + (p - center) * 0.7f);
  c.Polygon(inner, Erase());
}

void Soot(Canvas& c, Vec2 at, float r) {
  c.Ellipse(at, {r, r * 1.4f}, 0.0f,
            Paint::Solid(Color::Hex(0x201a1c)).WithBlend(Blend::Atop).WithOpacity(0.45f));
}

void Rubble(Canvas& c, float x0, float x1, float height, Color stone, uint64_t seed) {
  RandomGenerator rng(seed);
  // Stones per layer, rounded down: a width of 0.9 gives 5, so 15 in all. A pile narrower than
  // 0.16 gets none, and the division by n below is then not reached.
  int n = static_cast<int>((x1 - x0) / 0.16f);
  for (int layer = 0; layer < 3; ++layer) {
    for (int i = 0; i < n; ++i) {
      float x = x0 + (x1 - x0) * (i + rng.Range(0.0f, 1.0f)) / n;
      // From 1 in the middle to 0 at the ends, which heaps the pile. The layers sit at 0.3, 0.65
      // and 1.0 of that height, so later stones lie on top.
      float edge = 1.0f - std::fabs((x - (x0 + x1) * 0.5f) / ((x1 - x0) * 0.5f));
      float y = height * edge * (0.3f + 0.35f * layer) + rng.Range(0.0f, 0.05f);
      float r = rng.Range(0.07f, 0.15f);
      c.RoundRect({x, y + r * 0.5f}, {r, r * 0.7f}, r * 0.35f, rng.Range(-30.0f, 30.0f),
                  Toon(Shade(stone, rng.Range(0.75f, 1.05f)), kLineWidth, 0.6f, kCel));
    }
  }
}

void Smoke(Canvas& c, Vec2 at, float size, float opacity) {
  // Puffs climb, drift right, widen and thin out, with opacity factors of 1, 0.82, 0.64 and 0.46.
  // They are not bound to painted pixels, so smoke may hang over holes and open sky.
  for (int i = 0; i < 4; ++i) {
    Vec2 p = at + Vec2{0.12f * i * size, 0.45f * i * size};
    float r = size * (0.25f + 0.08f * i);
    Paint smoke = Paint::Solid(Color::Hex(0x5e585c)).WithShade(0.8f, 4.0f);
    smoke.WithOpacity(opacity * (1.0f - 0.18f * i)).WithOutline(Color::Hex(0x3a3438), kThinLine);
    c.Circle(p, r, smoke);
  }
}

void Flames(Canvas& c, Vec2 at, float size) {
  for (int i = -1; i <= 1; ++i) {
    Vec2 base = at + Vec2{i * 0.12f * size, 0.0f};
    float h = size * (i == 0 ? 0.55f : 0.38f);
    Vec2 pts[] = {base + Vec2{-0.09f * size, 0.0f}, base + Vec2{0.09f * size, 0.0f},
                  base + Vec2{0.02f * size, h}};
    c.Polygon(pts, Toon(Color::Hex(0xe0461c), kThinLine, 0.3f, 0.0f), 0.03f * size);
    Vec2 in[] = {base + Vec2{-0.05f * size, 0.02f}, base + Vec2{0.05f * size, 0.02f},
                 base + Vec2{0.01f * size, h * 0.6f}};
    c.Polygon(in, Flat(Color::Hex(0xffc23a)), 0.02f * size);
  }
}

// --- Player's fortress (front to the right) ----------------------------------------------

constexpr Color kStone = Color::Hex(0xa3a9b2);
constexpr Color kBlue = Color::Hex(0x2f62c0);
constexpr Color kGold = Color::Hex(0xf2c53a);

// The cloth of a banner: whole, or torn off short with a ragged hem (drawn, not cut, so the wall
// behind it stays whole).
std::vector<Vec2> BannerCloth(Vec2 top, float w, float h, bool torn) {
  // The origin is the middle of the top edge and w is half the width. Whole cloth has a notched
  // hem, 0.82 h deep in the middle and h at the corners; the torn hem lies between 0.48 h and 0.66
  // h.
  if (!torn) {
    return {top + Vec2{-w, 0}, top + Vec2{w, 0}, top + Vec2{w, -h}, top + Vec2{0, -h * 0.82f},
            top + Vec2{-w, -h}};
  }
  return {top + Vec2{-w, 0},         top + Vec2{w, 0},
          top + Vec2{w, -h * 0.62f}, top + Vec2{w * 0.4f, -h * 0.48f},
          top + Vec2{0, -h * 0.66f}, top + Vec2{-w * 0.5f, -h * 0.5f},
          top + Vec2{-w, -h * 0.6f}};
}

void Banner(Canvas& c, Vec2 top, float w, float h, Color cloth, Color charge, int tear) {
  c.Polygon(BannerCloth(top, w, h, tear > 0), Toon(cloth, kLineWidth, 0.6f, kCel));
  // The upright of the cross ends 0.47 h below the top, just above the highest point of the torn
  // hem, so the emblem fits on both kinds of cloth.
  c.RoundRect(top + Vec2{0, -h * 0.3f}, {w * 0.18f, h * 0.17f}, 0.01f, 0.0f,
              Toon(charge, kThinLine, 0.3f, 0.0f));
  c.RoundRect(top + Vec2{0, -h * 0.26f}, {w * 0.55f, w * 0.16f}, 0.01f, 0.0f,
              Toon(charge, kThinLine, 0.3f, 0.0f));
  c.RoundRect(top, {w * 1.2f, 0.03f}, 0.015f, 0.0f, Toon(Color::Hex(0x6b4a2a), kThinLine));
}

void WavingFlag(Canvas& c, Vec2 poleTop, float len, Color cloth) {
  c.Line(poleTop, poleTop + Vec2{0.0f, -0.9f}, 0.04f, Toon(Color::Hex(0x5a3c24), kThinLine));
  c.Circle(poleTop, 0.045f, Toon(kGold, kThinLine));
  // One closed outline: the top edge from the pole outwards, then the bottom edge back. Both use
  // the same wave, so the cloth keeps its width while narrowing from 0.3 at the pole to 0.24 at
  // the free end.
  std::vector<Vec2> pts;
  for (int i = 0; i <= 6; ++i) {
    float t = i / 6.0f;
    pts.push_back(poleTop + Vec2{len * t, -0.06f + 0.05f * std::sin(t * 2.0f * kPi)});
  }
  for (int i = 6; i >= 0; --i) {
    float t = i / 6.0f;
    pts.push_back(poleTop + Vec2{len * t, -0.36f + 0.06f * t + 0.05f * std::sin(t * 2.0f * kPi)});
  }
  c.Polygon(pts, Toon(cloth, kLineWidth, 0.6f, kCel));
}

// The building before any damage beyond a torn banner.
void PlayerFortressBase(Canvas& c, int stage) {
  // Tower behind the wall, on the left (the back).
  Paint stone = Toon(kStone, kLineWidth + 0.6f, 0.5f, kCel + 1.0f);
  // The tower reaches to x = -0.4 and the wall starts at -0.7, so the wall drawn later overlaps it
  // and puts it behind.
  Rect tower{-1.55f, 0.0f, 1.15f, 3.3f};
  c.FillRect(tower, stone);
  // Stopping 0.05 short of the right edge avoids a battlement hanging in the air: the last starts
  // at -0.68 and ends at -0.48.
  for (float x = tower.x; x < tower.x + tower.width - 0.05f; x += 0.29f) {
    c.FillRect({x, tower.height, 0.2f, 0.22f}, stone);
  }
  Bricks(c, {tower.x, 0.0f, tower.width, tower.height + 0.25f}, 0.34f, 0.2f, kStone, 3);
  // Conical blue roof and the flag.
  Vec2 roof[] = {{tower.x - 0.1f, tower.height + 0.22f},
                 {tower.x + tower.width + 0.1f, tower.height + 0.22f},
                 {tower.x + tower.width * 0.5f, tower.height + 1.25f}};
  c.Polygon(roof, Toon(Color::Hex(0x3a5fa8), kLineWidth + 0.6f, 0.7f, kCel + 1.0f), 0.02f);
  // Equal steps along both slopes give points of the same height, so these are level courses that
  // shorten towards the tip.
  for (int i = 1; i < 4; ++i) {
    float t = i / 4.0f;
    c.Line(roof[0] + (roof[2] - roof[0]) * t, roof[1] + (roof[2] - roof[1]) * t, 0.02f,
           Paint::Solid(Color::Hex(0x2a4680)).WithBlend(Blend::Atop));
  }
  WavingFlag(c, roof[2] + Vec2{0.0f, 0.75f}, 0.7f, kBlue);
  // Arched windows with warm light.
  for (float y : {1.55f, 2.55f}) {
    Vec2 at{tower.x + tower.width * 0.5f, y};
    c.RoundRect(at, {0.12f, 0.22f}, 0.12f, 0.0f,
                Paint::Solid(Color::Hex(0xffc760)).WithOutline(kInk, kLineWidth).WithShade(0.6f));
    c.Line(at + Vec2{0, -0.22f}, at + Vec2{0, 0.2f}, 0.025f, Flat(Color::Hex(0x3a2a20)));
  }
  // The wall in front, with its walk at kWallTop and merlons.
  Rect wall{-0.7f, 0.0f, 2.1f, kWallTop};
  c.FillRect(wall, stone);
  for (float x = wall.x; x < wall.x + wall.width - 0.1f; x += 0.36f) {
    c.FillRect({x, kWallTop, 0.24f, 0.26f}, stone);
  }
  // The area reaches 0.3 above the walk so that the battlements get bricks as well; the gaps
  // between them stay open where nothing was painted.
  Bricks(c, {wall.x, 0.0f, wall.width, kWallTop + 0.3f}, 0.4f, 0.22f, kStone, 5);
  // Buttress with a sloped face at the front.
  Vec2 buttress[] = {{1.3f, 0.0f}, {1.75f, 0.0f}, {1.4f, 1.6f}, {1.3f, 1.6f}};
  c.Polygon(buttress, Toon(Shade(kStone, 0.92f), kLineWidth + 0.6f, 0.5f, kCel));
  // The area is a plain box, but Atop keeps the bricks within the sloped face.
  Bricks(c, {1.3f, 0.0f, 0.5f, 1.6f}, 0.3f, 0.22f, Shade(kStone, 0.92f), 9);
  // Gate into the tower.
  c.RoundRect({-0.98f, 0.42f}, {0.26f, 0.42f}, 0.26f, 0.0f,
              Toon(Color::Hex(0x7a5230), kLineWidth + 0.4f, 0.6f, kCel));
  for (float x : {-1.1f, -0.98f, -0.86f}) {
    c.Line({x, 0.02f}, {x, 0.75f}, 0.015f, Flat(Color::Hex(0x4a3220)));
  }
  c.FillRect({-1.24f, 0.0f, 0.52f, 0.04f}, Flat(Color::Hex(0x3a3036)));
  // One banner stays whole in all stages; the one nearer the front is torn from stage 1 on.
  int tear = stage >= 1 ? 1 : 0;
  Banner(c, {0.05f, kWallTop - 0.05f}, 0.2f, 0.95f, kBlue, kGold, 0);
  Banner(c, {0.85f, kWallTop - 0.05f}, 0.2f, 0.95f, kBlue, kGold, tear);
  // Moss along the footing.
  for (float x = -1.5f; x < 1.7f; x += 0.22f) {
    c.Ellipse({x, 0.03f}, {0.14f, 0.06f}, 0.0f, Toon(Color::Hex(0x5fa040), kThinLine, 0.5f, 0.0f));
  }
}

// Cracks, holes, fire and collapse laid over the base picture.
void PlayerFortressDamage(Canvas& c, int stage) {
  // Stages add up: stage 3 first repeats the work of 1 and 2. Within a stage, cuts come before
  // fire and smoke, so those are left whole, while the cuts of a later stage also remove flames
  // drawn by an earlier one.
  if (stage >= 1) {
    Crack(c, {0.3f, 1.5f}, 0.7f, -70.0f, 11);
    Crack(c, {-1.2f, 2.9f}, 0.6f, -100.0f, 12);
    // Knocks out the battlement that stands from 0.74 to 0.98 and bites slightly into the walk
    // below it.
    c.Polygon(std::initializer_list<Vec2>{{0.7f, 2.3f}, {1.1f, 2.3f}, {1.05f, 1.9f}, {0.8f, 2.05f}},
              Erase());
    Soot(c, {1.1f, 0.9f}, 0.18f);
  }
  if (stage >= 2) {
    // The roof is half gone, a hole through the wall, fire and soot.
    c.Polygon(
        std::initializer_list<Vec2>{
            {-1.0f, 3.6f}, {-0.7f, 4.0f}, {-0.2f, 4.8f}, {-0.2f, 3.3f}, {-0.5f, 3.45f}},
        Erase());
    c.Polygon(
        std::initializer_list<Vec2>{{-1.3f, 4.9f}, {-0.9f, 4.9f}, {-1.0f, 4.05f}, {-1.2f, 4.3f}},
        Erase());
    Hole(c, {0.45f, 1.0f}, 0.38f, 21);
    Crack(c, {-0.3f, 0.8f}, 0.8f, 60.0f, 22);
    Crack(c, {1.4f, 1.3f}, 0.5f, -110.0f, 23);
    Soot(c, {-0.95f, 2.6f}, 0.25f);
    Soot(c, {0.45f, 1.5f}, 0.3f);
    c.Polygon(
        std::initializer_list<Vec2>{
            {-0.7f, 2.4f}, {-0.1f, 2.4f}, {-0.2f, 1.95f}, {-0.45f, 2.1f}, {-0.7f, 1.85f}},
        Erase());
    // Lies under the hole at x = 0.45, as if the stones had fallen out of it.
    Rubble(c, 0.0f, 0.9f, 0.25f, kStone, 24);
    Flames(c, {-0.6f, 3.32f}, 0.9f);
    Smoke(c, {-0.5f, 3.6f}, 0.9f, 0.75f);
  }
  if (stage >= 3) {
    // The tower keeps a taller stump than the wall. The two ranges overlap between -0.6 and -0.5,
    // so no thin strip is left standing where they meet.
    BreakAbove(c, -1.7f, -0.5f, 1.2f, 1.9f, 31);
    BreakAbove(c, -0.6f, 1.9f, 0.45f, 1.0f, 32);
    Crack(c, {-1.3f, 0.3f}, 0.6f, 70.0f, 33);
    Soot(c, {0.2f, 0.5f}, 0.35f);
    Rubble(c, -1.6f, 1.8f, 0.55f, kStone, 34);
    c.Line({-0.2f, 0.35f}, {0.9f, 0.75f}, 0.07f, Toon(Color::Hex(0x5a3c24), kThinLine));
    Smoke(c, {0.3f, 0.8f}, 1.1f, 0.7f);
    Flames(c, {-1.0f, 1.3f}, 0.7f);
  }
}

// --- Enemy fortress (front to the left) --------------------------------------------------

constexpr Color kDarkStone = Color::Hex(0x5c5866);
constexpr Color kLog = Color::Hex(0x7a5434);
constexpr Color kRed = Color::Hex(0xb3262a);

// The foot is fixed at 0.8, a little below the top of the stone footing at 0.95, so no gap shows
// between them. The point takes up the top 1.6 r of the log.
void Log(Canvas& c, float x, float top, float r, Color wood) {
  Vec2 pts[] = {
      {x - r, 0.8f}, {x + r, 0.8f}, {x + r, top - r * 1.6f}, {x, top}, {x - r, top - r * 1.6f}};
  c.Polygon(pts, Toon(wood, kLineWidth + 0.4f, 0.5f, kCel));
  c.Line({x - r * 0.3f, 1.0f}, {x - r * 0.3f, top - r * 2.0f}, 0.012f,
         Flat(Shade(wood, 0.7f), 0.8f));
}

void SkullBanner(Canvas& c, Vec2 top, float w, float h, int tear) {
  c.Polygon(BannerCloth(top, w, h, tear > 0), Toon(kRed, kLineWidth, 0.6f, kCel));
  Paint bone = Toon(Color::Hex(0xeee4cc), kThinLine, 0.4f, 0.0f);
  // The skull and the crossed bones are placed from this point in multiples of w, so the emblem
  // scales with the banner's width.
  Vec2 s = top + Vec2{0.0f, -h * 0.3f};
  c.Circle(s, w * 0.45f, bone);
  c.RoundRect(s + Vec2{0.0f, -w * 0.45f}, {w * 0.25f, w * 0.15f}, 0.01f, 0.0f, bone);
  c.Circle(s + Vec2{-w * 0.18f, 0.0f}, w * 0.12f, Flat(kInk));
  c.Circle(s + Vec2{w * 0.18f, 0.0f}, w * 0.12f, Flat(kInk));
  c.Line(s + Vec2{-w * 0.7f, -w * 0.9f}, s + Vec2{w * 0.7f, -w * 1.4f}, 0.03f, bone);
  c.Line(s + Vec2{w * 0.7f, -w * 0.9f}, s + Vec2{-w * 0.7f, -w * 1.4f}, 0.03f, bone);
  c.RoundRect(top, {w * 1.2f, 0.03f}, 0.015f, 0.0f, Toon(Color::Hex(0x3a2a1c), kThinLine));
}

// The building before any damage beyond a torn banner.
void EnemyFortressBase(Canvas& c, int stage) {
  // Watchtower at the back (right): stilts, platform, hide roof.
  Paint beam = Toon(Color::Hex(0x5e4028), kLineWidth, 0.5f, 2.0f);
  // The stilts start at 0.5, inside the height of the stone footing that is drawn later and hides
  // their feet.
  c.Line({0.35f, 0.5f}, {0.5f, 3.0f}, 0.1f, beam);
  c.Line({1.45f, 0.5f}, {1.3f, 3.0f}, 0.1f, beam);
  c.Line({0.4f, 1.2f}, {1.4f, 2.3f}, 0.06f, beam);
  c.Line({1.4f, 1.2f}, {0.45f, 2.3f}, 0.06f, beam);
  c.FillRect({0.25f, 2.95f, 1.3f, 0.55f}, Toon(kLog, kLineWidth + 0.4f, 0.5f, kCel));
  for (float x = 0.3f; x < 1.55f; x += 0.16f) {
    c.Line({x, 3.0f}, {x, 3.45f}, 0.012f, Flat(Shade(kLog, 0.65f)));
  }
  Vec2 roof[] = {{0.1f, 3.5f}, {1.7f, 3.5f}, {1.2f, 4.3f}, {0.6f, 4.35f}};
  c.Polygon(roof, Toon(Color::Hex(0x7a3a2a), kLineWidth + 0.4f, 0.6f, kCel), 0.03f);
  for (float x : {0.3f, 0.7f, 1.1f, 1.5f}) {
    c.Line({x, 3.52f}, {x + 0.05f, 3.38f}, 0.02f, Flat(Color::Hex(0x4a2418)));
  }
  c.Line({0.9f, 4.3f}, {0.9f, 5.0f}, 0.04f, Toon(Color::Hex(0x3a2a1c), kThinLine));
  Vec2 pennant[] = {{0.9f, 4.98f}, {0.3f, 4.85f}, {0.45f, 4.78f}, {0.9f, 4.7f}};
  c.Polygon(pennant, Toon(kRed, kLineWidth, 0.6f, 2.0f));
  // Stone footing and the palisade of sharpened logs.
  Paint stone = Toon(kDarkStone, kLineWidth + 0.6f, 0.5f, kCel);
  c.FillRect({-1.4f, 0.0f, 2.9f, 0.95f}, stone);
  // Must come before the logs: they start within this area, and Atop would lay bricks over their
  // lower ends.
  Bricks(c, {-1.4f, 0.0f, 2.9f, 0.95f}, 0.36f, 0.24f, kDarkStone, 41);
  RandomGenerator rng(42);
  // The step of 0.19 is twice the log's half width of 0.095, so neighbours touch without a gap.
  // Random heights from 2.0 to 2.35 give the palisade its uneven top.
  for (float x = -1.3f; x < 1.45f; x += 0.19f) {
    Log(c, x, 2.0f + rng.Range(0.0f, 0.35f), 0.095f, Shade(kLog, rng.Range(0.85f, 1.08f)));
  }
  c.FillRect({-1.35f, 1.45f, 2.8f, 0.09f}, Toon(Color::Hex(0x4a3220), kThinLine, 0.4f, 0.0f));
  for (float x = -1.2f; x < 1.4f; x += 0.38f) {
    c.Circle({x, 1.495f}, 0.03f, Flat(Color::Hex(0x9a9aa2)));
  }
  // Stakes angled out of the front (left).
  for (float x : {-1.9f, -1.65f, -1.45f}) {
    Vec2 stake[] = {{x + 0.12f, 0.0f}, {x + 0.22f, 0.05f}, {x - 0.22f, 0.6f}};
    c.Polygon(stake, Toon(Color::Hex(0x8a6440), kThinLine + 0.4f, 0.5f, 0.0f));
  }
  // A skull on a pike at the gate side.
  c.Line({-1.55f, 0.0f}, {-1.55f, 1.6f}, 0.035f, Toon(Color::Hex(0x5a3c24), kThinLine));
  c.Circle({-1.55f, 1.68f}, 0.11f, Toon(Color::Hex(0xeee4cc), kLineWidth, 0.5f, 2.0f));
  c.Circle({-1.6f, 1.69f}, 0.03f, Flat(kInk));
  // Here the front is on the left, so the left banner is the one that gets torn.
  int tear = stage >= 1 ? 1 : 0;
  SkullBanner(c, {-0.75f, 1.98f}, 0.22f, 0.9f, tear);
  SkullBanner(c, {0.45f, 1.98f}, 0.22f, 0.9f, 0);
  // Gate.
  c.FillRect({-0.25f, 0.0f, 0.5f, 0.9f}, Toon(Color::Hex(0x4a3220), kLineWidth, 0.5f, kCel));
  c.Line({-0.25f, 0.6f}, {0.25f, 0.3f}, 0.05f, Toon(Color::Hex(0x6e6a72), kThinLine));
}

// Cracks, holes, fire and collapse laid over the base picture.
void EnemyFortressDamage(Canvas& c, int stage) {
  // Built up like the player's damage, with the earlier stages repeated first. This first breach
  // stays above the cross rail, whose top is at 1.54.
  if (stage >= 1) {
    BreakAbove(c, -1.0f, -0.55f, 1.6f, 1.8f, 51);
    Crack(c, {-1.1f, 0.7f}, 0.5f, -60.0f, 52);
    Crack(c, {0.7f, 0.8f}, 0.4f, -120.0f, 53);
    Soot(c, {-0.3f, 1.6f}, 0.2f);
  }
  if (stage >= 2) {
    // This cut goes through the rail and on upwards, so it also takes the left end of the platform
    // and roof, which begin at 0.25 and 0.1.
    BreakAbove(c, 0.05f, 0.45f, 1.1f, 1.4f, 61);
    BreakAbove(c, -1.4f, -1.1f, 1.0f, 1.3f, 62);
    c.Polygon(
        std::initializer_list<Vec2>{
            {0.1f, 4.5f}, {0.9f, 4.5f}, {1.3f, 3.9f}, {1.0f, 3.7f}, {0.6f, 3.95f}, {0.1f, 3.6f}},
        Erase());
    // At its widest the hole reaches 0.45 + 0.32 = 0.77, so it stays within the footing, which is
    // 0.95 high.
    Hole(c, {0.9f, 0.45f}, 0.28f, 63);
    Soot(c, {0.9f, 3.2f}, 0.3f);
    Rubble(c, -0.6f, 0.5f, 0.2f, kLog, 64);
    Flames(c, {0.6f, 3.5f}, 0.9f);
    Smoke(c, {0.7f, 3.9f}, 0.9f, 0.75f);
  }
  if (stage >= 3) {
    // The two cuts meet at x = 0.2 and leave the front lower than the back. Rubble, fire and smoke
    // follow, so they are not cut.
    BreakAbove(c, -1.6f, 0.2f, 0.5f, 1.15f, 71);
    BreakAbove(c, 0.2f, 1.8f, 0.8f, 1.7f, 72);
    Rubble(c, -1.6f, 1.6f, 0.45f, kDarkStone, 73);
    Rubble(c, -1.0f, 0.8f, 0.3f, kLog, 74);
    c.Line({-0.8f, 0.5f}, {0.6f, 0.25f}, 0.09f, Toon(kLog, kThinLine));
    Smoke(c, {-0.2f, 0.7f}, 1.1f, 0.7f);
    Flames(c, {0.6f, 0.6f}, 0.8f);
  }
}

using StagePainter = void (*)(Canvas&, int);

// The base is painted twice (whole, and with its banner torn for the damaged stages), then
// each stage copies its base and adds the damage.
ArtSequence PaintOne(const char* group, StagePainter base, StagePainter damage,
                     std::vector<ArtAnchor> a) {
  // Room for 2.3 units to either side of the pivot, 5.3 above the ground and 0.3 below it.
  int w = static_cast<int>(4.6f * kUnitPpu), h = static_cast<int>(5.6f * kUnitPpu);
  Vec2 origin{w * 0.5f, h - 0.3f * kUnitPpu};
  Canvas bases[2] = {Canvas(w, h), Canvas(w, h)};
  // The loop index doubles as the stage: 0 gives the whole banners and 1 the torn one. Base
  // painters ask no more than whether the stage is at least 1, so two pictures cover all four
  // stages.
  for (int torn = 0; torn < 2; ++torn) {
    bases[torn].SetWorldSpace(origin, kUnitPpu);
    base(bases[torn], torn);
  }
  FrameCollector frames(w, h, origin);
  for (int stage = 0; stage < 4; ++stage) {
    Canvas& c = frames.Begin();
    // The copy must come first, because Atop and Erase need the building's pixels. It lines up at
    // 0, 0 since bases and frames share size and origin. Stage 0 passes through the damage
    // painters unchanged.
    c.Blit(bases[stage >= 1 ? 1 : 0], 0, 0);
    damage(c, stage);
    frames.End();
  }
  return frames.Finish(group, "states", std::move(a));
}

}  // namespace

// Anchors are in world units from the pivot, like the painters' own coordinates, and must be moved
// by hand if the building changes. The player's "top" follows kWallTop, while the enemy's sits
// near the foot of the watchtower's platform.
std::vector<ArtSequence> PaintFortresses() {
  std::vector<ArtSequence> out;
  out.push_back(PaintOne("PlayerFortress", PlayerFortressBase, PlayerFortressDamage,
                         {{"top", {0.35f, kWallTop}}, {"healthBar", {0.0f, 4.8f}}}));
  out.push_back(PaintOne("EnemyFortress", EnemyFortressBase, EnemyFortressDamage,
                         {{"top", {0.9f, 3.0f}}, {"healthBar", {0.0f, 4.6f}}}));
  return out;
}

}  // namespace rampart::art
