/*
 * Paints battle effects and status overlays, one frame per call. A painter gets a canvas and a
 * frame number, derives its progress t from that number and draws that moment; Sequence runs it
 * over the frame count and collects the result. Random shapes come from generators seeded inside
 * the painters, so the pictures are repeatable. A seed that ignores the frame keeps particles on
 * one path, while a seed that includes it gives new shapes from frame to frame.
 */
#include "content/art/effects_art.h"

#include <cmath>
#include <string>

#include "content/art/palette.h"
#include "platform/base/random.h"

namespace rampart::art {

namespace {

constexpr Color kBlood = Color::Hex(0xb3141f);
constexpr Color kFireRed = Color::Hex(0xd8401c);
constexpr Color kFireOrange = Color::Hex(0xff9224);
constexpr Color kFireYellow = Color::Hex(0xffe46a);
constexpr Color kIce = Color::Hex(0xa8e4ff);
constexpr Color kPoison = Color::Hex(0x7fd63a);

// A square canvas with the pivot in its middle. The 8 extra pixels leave a margin of 4 on each
// side for outlines and rounding.
FrameCollector Centered(float halfSize) {
  int s = static_cast<int>(std::ceil(halfSize * 2.0f * kUnitPpu)) + 8;
  return FrameCollector(s, s, {s * 0.5f, s * 0.5f});
}

// Pivot on the ground: room above, a little below.
FrameCollector Grounded(float halfWidth, float height) {
  // The canvas holds height above the pivot and 0.2 units below it, plus 4 pixels at either end.
  // The pivot is counted from the top edge, so it is the full height less the part below ground
  // and the lower margin.
  int w = static_cast<int>(std::ceil(halfWidth * 2.0f * kUnitPpu)) + 8;
  int h = static_cast<int>(std::ceil((height + 0.2f) * kUnitPpu)) + 8;
  return FrameCollector(w, h, {w * 0.5f, h - 0.2f * kUnitPpu - 4.0f});
}

Vec2 Dir(float degrees) {
  return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
}

// Calls paint with frame numbers 0 to count - 1. The count must fit the painter: many divide by a
// fixed number to get t, and Coin indexes a table of four widths. Finish ends the sequence, after
// which the same collector can take another.
template <class Paint1>
ArtSequence Sequence(FrameCollector& frames, const char* group, const char* anim, int count,
                     Paint1&& paint) {
  for (int i = 0; i < count; ++i) {
    paint(frames.Begin(), i);
    frames.End();
  }
  return frames.Finish(group, anim);
}

// --- Effects ---------------------------------------------------------------------------

void HitSpark(Canvas& c, int i) {
  float t = i / 3.0f;
  // The rays grow and then shrink: about 0.31, 0.40, 0.34 and 0.18 over the four frames. The sine
  // starts at 0.2 of its half turn so that the first frame already shows a clear spark.
  float len = 0.18f + 0.22f * std::sin((t * 0.8f + 0.2f) * kPi);
  float fade = 1.0f - t * 0.75f;
  c.Circle({0, 0}, 0.2f * (1.0f - t) + 0.04f, Glow(kFireOrange, 0.5f * fade));
  for (int k = 0; k < 8; ++k) {
    float a = k * 45.0f + (k % 2) * 12.0f + i * 9.0f;
    float l = len * (k % 2 == 0 ? 1.0f : 0.65f);
    Vec2 from = Dir(a) * (0.05f + 0.25f * t);
    c.Capsule(from, from + Dir(a) * l, 0.028f * fade, 0.004f,
              Paint::Solid(kFireYellow).WithBlend(Blend::Add).WithOpacity(fade));
  }
  // Skipped in the last frame, where t is 1 and the outer radius would be zero.
  if (i < 3) {
    c.Star({0, 0}, 4, 0.16f * (1.0f - t), 0.04f, 45.0f * i,
           Paint::Solid(Color::White()).WithBlend(Blend::Add));
  }
}

void BloodSplash(Canvas& c, int i) {
  float t = (i + 1) / 4.0f;
  // Restarting from the same seed in every frame gives droplet k the same angle, speed and size
  // each time, so it flies along one path. Adding or reordering draws in the loop changes the
  // later droplets.
  RandomGenerator rng(11);
  if (i < 2) {
    BlobPart burst[] = {{{0, 0}, {0.18f * (1.2f - t), 0.15f * (1.2f - t)}, 0},
                        {{0.09f, 0.06f}, {0.1f, 0.08f}, 0}};
    c.Blob(burst, 0.04f, Toon(kBlood, kThinLine, 0.6f, 1.5f));
  }
  for (int k = 0; k < 9; ++k) {
    float a = rng.Range(-10.0f, 190.0f);
    float speed = rng.Range(0.35f, 0.7f);
    float size = rng.Range(0.04f, 0.075f) * (1.15f - t * 0.45f);
    Vec2 at = Dir(a) * (speed * t) + Vec2{0.0f, -0.45f * t * t};
    // The tail points back along the velocity, which is the derivative of the position above: 0.45
    // * t * t falls at 0.9 * t. So the drops turn downwards as they fall.
    Vec2 trail = at - (Dir(a) * speed + Vec2{0.0f, -0.9f * t}) * 0.08f;
    c.Capsule(trail, at, size * 0.4f, size, Toon(kBlood, kThinLine, 0.6f, 1.0f));
    c.Circle(at + Vec2{-size * 0.3f, size * 0.3f}, size * 0.25f, Flat(Color::Hex(0xff8a8a), 0.8f));
  }
}

void BloodPuddle(Canvas& c) {
  BlobPart puddle[] = {{{0, 0}, {0.3f, 0.065f}, 0},
                       {{0.2f, -0.01f}, {0.14f, 0.05f}, 0},
                       {{-0.22f, 0.01f}, {0.12f, 0.045f}, 0},
                       {{0.05f, 0.03f}, {0.12f, 0.04f}, 0}};
  c.Blob(puddle, 0.05f, Toon(Color::Hex(0x8e0f18), kThinLine + 0.4f, 0.5f, 0.0f));
  c.Ellipse({-0.06f, 0.025f}, {0.12f, 0.018f}, 0.0f, Flat(Color::Hex(0xd8404a), 0.7f));
  c.Ellipse({-0.12f, 0.03f}, {0.03f, 0.008f}, 0.0f, Flat(Color::White(), 0.7f));
}

void Fireball(Canvas& c, float radius, uint64_t seed, float heat) {
  RandomGenerator rng(seed);
  BlobPart parts[7];
  for (BlobPart& p : parts) {
    Vec2 off = rng.InsideUnitCircle() * (radius * 0.45f);
    float r = radius * rng.Range(0.45f, 0.6f);
    p = {off, {r, r}, 0};
  }
  c.Blob(parts, radius * 0.3f, Toon(kFireRed, kLineWidth, 0.5f, 0.0f));
  // The lumps are changed in place, so the shrinking adds up: orange has 0.72 of the red radii and
  // yellow 0.72 * 0.62, about 0.45. Centres move inwards too, which nests the hot layers inside
  // the cooler ones.
  for (BlobPart& p : parts)
    p.radii = p.radii * 0.72f, p.center = p.center * 0.8f;
  c.Blob(parts, radius * 0.25f, Paint::Solid(kFireOrange).WithShade(0.5f, 3.0f));
  for (BlobPart& p : parts)
    p.radii = p.radii * 0.62f, p.center = p.center * 0.7f;
  c.Blob(parts, radius * 0.2f, Paint::Solid(kFireYellow).WithOpacity(heat));
  c.Circle({0, 0}, radius * 0.25f * heat, Glow(Color::White(), 0.8f * heat));
}

void SmokeClump(Canvas& c, Vec2 at, float radius, uint64_t seed, float opacity, Color tone) {
  RandomGenerator rng(seed);
  BlobPart parts[8];
  for (int k = 0; k < 8; ++k) {
    // A ring of puffs round a central one, so the clump reads as one billowing cloud.
    float a = k * 45.0f + rng.Range(-15.0f, 15.0f);
    float d = k == 0 ? 0.0f : radius * rng.Range(0.5f, 0.62f);
    float r = radius * (k == 0 ? 0.6f : rng.Range(0.3f, 0.42f));
    parts[k] = {at + Dir(a) * d, {r, r}, 0};
  }
  Paint smoke = Paint::Solid(tone).WithShade(0.9f, 5.0f).WithOpacity(opacity);
  smoke.WithOutline(Shade(tone, 0.62f).WithAlpha(0.7f), kThinLine);
  c.Blob(parts, radius * 0.18f, smoke);
  c.Circle(at + Vec2{-radius * 0.3f, radius * 0.35f}, radius * 0.22f,
           Flat(Shade(tone, 1.3f), 0.45f * opacity));
}

void Explosion(Canvas& c, int i) {
  const Color smoke = Color::Hex(0x6e676a);
  RandomGenerator rng(77);
  if (i == 0) {
    c.Circle({0, 0}, 0.45f, Glow(kFireOrange, 0.5f));
    c.Star({0, 0}, 8, 0.55f, 0.18f, 10.0f, Paint::Solid(kFireYellow).WithBlend(Blend::Add));
    c.Circle({0, 0}, 0.22f, Glow(Color::White()));
    return;
  }
  // Frame 0 was the flash. The fireball and debris last from frame 1 to 4, smoke runs from 2 to
  // the end, and embers glow in 5 and 6. Smoke is drawn before the fire so that the fire shows in
  // front.
  float t = (i - 1) / 6.0f;  // 0 … 1 over the remaining frames
  // Smoke swells and rises around the fire, then thins out.
  if (i >= 2) {
    // Full until frame 4, then 0.7, 0.45 and 0.2.
    float op = i < 5 ? 0.95f : 0.95f - 0.25f * (i - 4);
    for (int k = 0; k < 5; ++k) {
      Vec2 at = Dir(40.0f + k * 72.0f) * (0.22f + 0.22f * t) + Vec2{0.0f, 0.35f * t};
      SmokeClump(c, at, 0.32f + 0.2f * t, 100 + k, op, Shade(smoke, 1.0f + 0.25f * t));
    }
  }
  if (i <= 4) {
    // Growth levels off through the sine while the last term shrinks the ball from frame 3 on.
    // Frames 1 to 4 give about 0.65, 0.68, 0.64 and 0.5.
    float r = 0.5f + 0.3f * std::sin(std::min(1.0f, t * 2.5f) * kPi * 0.5f) - 0.15f * (i - 2);
    Fireball(c, std::max(0.25f, r), 20 + i, i <= 2 ? 1.0f : 0.6f);
  } else if (i <= 6) {
    for (int k = 0; k < 4; ++k) {
      // The generator restarts with each frame, so the same four embers appear in both frames and
      // drift upwards with t.
      Vec2 at = rng.InsideUnitCircle() * 0.4f + Vec2{0.0f, 0.3f * t};
      c.Circle(at, 0.05f, Glow(kFireOrange, 0.8f - 0.2f * (i - 5)));
    }
  }
  // Debris thrown outwards early on.
  if (i >= 1 && i <= 4) {
    for (int k = 0; k < 6; ++k) {
      float a = 20.0f + k * 28.0f;
      Vec2 at = Dir(a) * (0.55f + 0.4f * t) + Vec2{0.0f, -0.3f * t * t};
      c.RoundRect(at, {0.04f, 0.028f}, 0.01f, a * 2.0f,
                  Toon(Color::Hex(0x3a302c), kThinLine, 0.3f, 0.0f));
    }
  }
}

void SmokePuff(Canvas& c, int i, Color tone, uint64_t seed) {
  float t = i / 3.0f;
  SmokeClump(c, {0.0f, 0.15f * t}, 0.2f + 0.16f * t, seed, 0.9f - 0.22f * i,
             Shade(tone, 1.0f + 0.1f * t));
}

void FreezeBurst(Canvas& c, int i) {
  float t = (i + 1) / 4.0f;
  float fade = 1.0f - 0.6f * t * t;
  c.Circle({0, 0}, 0.2f + 0.35f * t, Glow(kIce, 0.35f * fade));
  for (int k = 0; k < 8; ++k) {
    float a = k * 45.0f + 20.0f;
    float len = (k % 2 == 0 ? 0.36f : 0.26f) * (0.6f + 0.4f * t);
    // The shards slide outwards as they lengthen. In the last frame a long one starts at 0.33 and
    // ends at 0.69, just inside the half size of 0.7 given to Centered, so larger numbers here
    // need a larger canvas.
    Vec2 base = Dir(a) * (0.08f + 0.25f * t);
    Vec2 tip = base + Dir(a) * len;
    Vec2 side = Dir(a + 90.0f) * 0.07f;
    Vec2 mid = base + Dir(a) * (len * 0.35f);
    Vec2 shard[] = {base, mid + side, tip, mid - side};
    Paint ice = Toon(kIce, kThinLine, 0.7f, 2.0f).WithOpacity(fade);
    ice.outline = Color::Hex(0x2a6a9a);
    c.Polygon(shard, ice);
    c.Line(base, tip, 0.012f, Flat(Color::White(), 0.8f * fade));
  }
  for (int k = 0; k < 5; ++k) {
    Vec2 at = Dir(k * 72.0f + i * 15.0f) * (0.2f + 0.35f * t);
    c.Star(at, 4, 0.05f, 0.012f, i * 20.0f, Glow(Color::White(), fade));
  }
}

void PoisonCloud(Canvas& c, int i) {
  float t = i / 3.0f;
  // The seed switches between two cloud shapes from frame to frame, which makes the cloud churn.
  // The bubbles below keep one seed and simply rise by 0.1 a frame.
  SmokeClump(c, {0.0f, 0.05f * t}, 0.32f + 0.1f * t, 300 + i % 2, 0.8f - 0.15f * i,
             Color::Hex(0x6cb83a));
  RandomGenerator rng(5);
  for (int k = 0; k < 6; ++k) {
    Vec2 at = rng.InsideUnitCircle() * 0.3f + Vec2{0.0f, 0.1f * i};
    float r = rng.Range(0.025f, 0.05f);
    c.Circle(at, r, Toon(Color::Hex(0xb8f070), 1.0f, 0.6f, 1.0f).WithOpacity(0.9f));
    c.Circle(at + Vec2{-r * 0.3f, r * 0.3f}, r * 0.3f, Flat(Color::White(), 0.8f));
  }
}

void Summon(Canvas& c, int i) {
  SmokePuff(c, i, Color::Hex(0x8a5ac8), 400);
  for (int k = 0; k < 5; ++k) {
    Vec2 at = Dir(k * 72.0f + i * 25.0f) * (0.25f + 0.08f * i) + Vec2{0.0f, 0.08f * i};
    c.Star(at, 4, 0.05f, 0.012f, i * 30.0f, Glow(Color::Hex(0xf0d0ff), 1.0f - 0.2f * i));
  }
}

void Coin(Canvas& c, int i) {
  // Half a turn: face on, slanted, edge on, slanted again. Played in a loop, it reads as a steady
  // spin.
  const float widths[4] = {1.0f, 0.55f, 0.12f, 0.55f};
  float sx = widths[i];
  float r = 0.16f;
  Color gold = Color::Hex(0xf3c02e);
  Color edge = Color::Hex(0xb07818);
  // The rim shows more to the right as the coin turns. At full width it lies behind the face with
  // the same radii; at 0.12 it is the whole coin, since the face is then skipped.
  c.Ellipse({0.025f * (1.0f - sx), -0.005f}, {r * sx + 0.03f * (1.0f - sx), r}, 0.0f,
            Toon(edge, kLineWidth, 0.3f, 0.0f));
  if (sx > 0.2f) {
    c.Ellipse({0, 0}, {r * sx, r}, 0.0f, Toon(gold, kLineWidth, 0.6f, kCel));
    // Star takes plain radii, so the canvas is squeezed to match the slanted face. The highlight
    // after Pop scales itself by sx and would be squeezed twice without the restore.
    c.Push();
    c.Scale(sx, 1.0f);
    c.Star({0, 0}, 5, r * 0.55f, r * 0.24f, 0.0f,
           Toon(Color::Hex(0xffe27a), kThinLine, 0.5f, 1.5f).WithOutline(edge, kThinLine));
    c.Pop();
  }
  c.Ellipse({-0.05f * sx, 0.07f}, {0.03f * sx + 0.005f, 0.045f}, 20.0f, Flat(Color::White(), 0.7f));
}

void Dust(Canvas& c, int i) {
  float t = i / 3.0f;
  Color tone = Color::Hex(0xc8b08a);
  // k takes the values -1 and 1, giving two clumps that slide apart from 0.15 to 0.4 with seeds
  // 501 and 503.
  for (int k = -1; k <= 1; k += 2) {
    SmokeClump(c, {k * (0.15f + 0.25f * t), 0.1f + 0.08f * t}, 0.12f + 0.08f * t, 500 + k + 2,
               0.85f - 0.2f * i, tone);
  }
  SmokeClump(c, {0.0f, 0.08f + 0.12f * t}, 0.1f + 0.06f * t, 510, 0.8f - 0.2f * i, tone);
}

// --- Status overlays ---------------------------------------------------------------------

void Frozen(Canvas& c) {
  Paint ice = Toon(kIce, kThinLine + 0.4f, 0.7f, 2.5f).WithOpacity(0.8f);
  ice.outline = Color::Hex(0x2a6a9a);
  // Crystals growing out of the ground and clinging to the body.
  const Vec2 bases[] = {{-0.3f, 0.0f},   {-0.12f, 0.0f}, {0.1f, 0.0f},    {0.28f, 0.0f},
                        {-0.22f, 0.55f}, {0.22f, 0.7f},  {-0.05f, 0.95f}, {0.2f, 0.35f}};
  // Angles and lengths are matched to the bases by position, so the three tables must keep the
  // same order and eight entries. The first four crystals fan out from the ground; the rest sit
  // higher up on the body.
  const float angles[] = {120, 100, 80, 60, 150, 30, 95, 10};
  const float lengths[] = {0.3f, 0.42f, 0.38f, 0.28f, 0.22f, 0.2f, 0.2f, 0.18f};
  for (int k = 0; k < 8; ++k) {
    Vec2 b = bases[k];
    Vec2 tip = b + Dir(angles[k]) * lengths[k];
    Vec2 side = Dir(angles[k] + 90.0f) * (0.06f + lengths[k] * 0.12f);
    Vec2 shard[] = {b - side * 0.6f, b + side * 0.6f,
                    b + Dir(angles[k]) * (lengths[k] * 0.7f) + side, tip,
                    b + Dir(angles[k]) * (lengths[k] * 0.7f) - side};
    c.Polygon(shard, ice);
    c.Line(b, tip, 0.012f, Flat(Color::White(), 0.85f));
  }
  // Frost on the ground.
  c.Ellipse({0.0f, 0.0f}, {0.42f, 0.05f}, 0.0f, Toon(Color::Hex(0xe2f6ff), kThinLine, 0.4f, 0.0f));
  for (Vec2 at : {Vec2{-0.25f, 0.8f}, Vec2{0.3f, 0.55f}, Vec2{0.05f, 1.15f}}) {
    c.Star(at, 4, 0.05f, 0.012f, 0.0f, Glow(Color::White()));
  }
}

void Flame(Canvas& c, Vec2 base, float height, float width, float lean) {
  // Lean shifts the tip sideways, and the lumps turn clockwise for a positive lean so that they
  // follow it.
  Vec2 tip = base + Vec2{lean, height};
  BlobPart body[] = {
      {base + Vec2{0.0f, width * 0.8f}, {width, width}, 0},
      {base + Vec2{lean * 0.4f, height * 0.45f}, {width * 0.7f, height * 0.3f}, -lean * 40.0f}};
  Paint red = Toon(kFireRed, kThinLine, 0.4f, 0.0f).WithOpacity(0.92f);
  c.Blob(body, width * 0.6f, red);
  c.Polygon(std::initializer_list<Vec2>{base + Vec2{-width * 0.7f, width * 0.9f},
                                        base + Vec2{width * 0.7f, width * 0.9f}, tip},
            red, width * 0.1f);
  BlobPart inner[] = {
      {base + Vec2{0.0f, width * 0.75f}, {width * 0.6f, width * 0.6f}, 0},
      {base + Vec2{lean * 0.3f, height * 0.35f}, {width * 0.4f, height * 0.2f}, -lean * 40.0f}};
  c.Blob(inner, width * 0.5f, Paint::Solid(kFireOrange));
  c.Ellipse(base + Vec2{0.0f, width * 0.7f}, {width * 0.35f, width * 0.5f}, 0.0f,
            Paint::Solid(kFireYellow));
}

void Burning(Canvas& c, int i) {
  const float xs[] = {-0.28f, -0.1f, 0.08f, 0.25f, -0.18f, 0.15f};
  const float ys[] = {0.05f, 0.2f, 0.1f, 0.3f, 0.6f, 0.75f};
  for (int k = 0; k < 6; ++k) {
    // A value from 0 to 1, out of step between flames because of the k term. It scales the lower
    // flames from about 0.32 to 0.48 and the two upper ones from about 0.23 to 0.35.
    float flicker = std::sin((i * 1.7f + k * 2.3f)) * 0.5f + 0.5f;
    float h = (k < 4 ? 0.42f : 0.3f) * (0.75f + 0.4f * flicker);
    float lean = 0.06f * std::sin(i * 1.3f + k);
    Flame(c, {xs[k], ys[k]}, h, 0.075f + 0.02f * (k % 2), lean);
  }
  for (int k = 0; k < 4; ++k) {
    // A spark climbs a quarter of its path per frame and wraps round, so after four frames it is
    // back where it began. Spark 0 passes through 0.5, 0.7, 0.9 and 1.1.
    float y = 0.5f + std::fmod(0.25f * i + 0.31f * k, 1.0f) * 0.8f;
    c.Circle({-0.25f + 0.17f * k, y}, 0.018f, Glow(kFireYellow));
  }
}

void Poisoned(Canvas& c, int i) {
  for (int k = 0; k < 7; ++k) {
    // Quarter steps close the loop after four frames; the 0.37 per bubble spreads them over the
    // height.
    float phase = std::fmod(i * 0.25f + k * 0.37f, 1.0f);
    float x = -0.3f + 0.1f * k + 0.04f * std::sin((phase + k) * 6.0f);
    float y = 0.2f + phase * 1.0f;
    // Three sizes in turn: 0.03, 0.055 and 0.08 at the bottom. The larger two shrink a little on
    // the way up.
    float r = 0.03f + 0.025f * (k % 3) * (1.0f - phase * 0.5f);
    Paint bubble = Toon(kPoison, kThinLine, 0.6f, 1.5f).WithOpacity(0.9f - 0.5f * phase);
    bubble.outline = Color::Hex(0x2e6a16);
    c.Circle({x, y}, r, bubble);
    c.Circle({x - r * 0.3f, y + r * 0.35f}, r * 0.28f, Flat(Color::White(), 0.85f));
  }
}

void Shocked(Canvas& c, int i) {
  // The frame is part of the seed, so the bolts jump to new places from frame to frame.
  RandomGenerator rng(900 + i);
  for (int bolt = 0; bolt < 3; ++bolt) {
    std::vector<Vec2> pts;
    Vec2 p{rng.Range(-0.35f, 0.35f), rng.Range(0.9f, 1.25f)};
    for (int k = 0; k < 6; ++k) {
      pts.push_back(p);
      // Each step goes down by at least 0.12 and wanders sideways, so a bolt runs from above the
      // body towards the ground without doubling back.
      p += Vec2{rng.Range(-0.16f, 0.16f), -rng.Range(0.12f, 0.22f)};
    }
    // The same path three times, from a wide glow to a thin white core; the order keeps the core
    // on top.
    c.Polyline(pts, 0.07f, Glow(Color::Hex(0x4aa0ff), 0.6f));
    c.Polyline(pts, 0.03f, Paint::Solid(Color::Hex(0xbfe4ff)));
    c.Polyline(pts, 0.012f, Flat(Color::White()));
  }
  for (int k = 0; k < 4; ++k) {
    Vec2 at{rng.Range(-0.35f, 0.35f), rng.Range(0.1f, 1.1f)};
    c.Star(at, 4, 0.05f, 0.012f, rng.Range(0.0f, 90.0f), Glow(Color::Hex(0xd8f0ff)));
  }
}

}  // namespace

// Effects get a collector of their own, as their sizes and pivots differ. When changing a frame
// count, change the painter's divisor as well: four-frame painters use i / 3 or (i + 1) / 4, and
// Explosion spreads t over its last seven frames.
std::vector<ArtSequence> PaintEffects() {
  std::vector<ArtSequence> out;
  {
    auto f = Centered(0.5f);
    out.push_back(Sequence(f, "Effect", "HitSpark", 4, HitSpark));
  }
  {
    auto f = Centered(0.8f);
    out.push_back(Sequence(f, "Effect", "BloodSplash", 4, BloodSplash));
  }
  {
    auto f = Grounded(0.45f, 0.2f);
    out.push_back(Sequence(f, "Effect", "BloodPuddle", 1, [](Canvas& c, int) { BloodPuddle(c); }));
  }
  {
    auto f = Centered(1.3f);
    out.push_back(Sequence(f, "Effect", "Explosion", 8, Explosion));
  }
  {
    auto f = Centered(0.55f);
    out.push_back(Sequence(f, "Effect", "Smoke", 4,
                           [](Canvas& c, int i) { SmokePuff(c, i, Color::Hex(0xb4aeb0), 200); }));
  }
  {
    auto f = Centered(0.7f);
    out.push_back(Sequence(f, "Effect", "FreezeBurst", 4, FreezeBurst));
  }
  {
    auto f = Centered(0.7f);
    out.push_back(Sequence(f, "Effect", "PoisonCloud", 4, PoisonCloud));
  }
  {
    auto f = Centered(0.6f);
    out.push_back(Sequence(f, "Effect", "SummonPuff", 4, Summon));
  }
  {
    auto f = Centered(0.22f);
    out.push_back(Sequence(f, "Effect", "Coin", 4, Coin));
  }
  {
    auto f = Grounded(0.7f, 0.6f);
    out.push_back(Sequence(f, "Effect", "Dust", 4, Dust));
  }
  return out;
}

std::vector<ArtSequence> PaintStatusOverlays() {
  std::vector<ArtSequence> out;
  // One collector serves all the overlays, so they share size and pivot and line up on the unit in
  // the same way.
  auto f = Grounded(0.6f, 1.5f);
  out.push_back(Sequence(f, "Status", "Frozen", 1, [](Canvas& c, int) { Frozen(c); }));
  out.push_back(Sequence(f, "Status", "Burning", 4, Burning));
  out.push_back(Sequence(f, "Status", "Poisoned", 4, Poisoned));
  out.push_back(Sequence(f, "Status", "Shocked", 4, Shocked));
  return out;
}

// The names are compared exactly, including case, and match the overlay names in the group
// "Status". An empty or unknown name gets white, which leaves a multiplied sprite unchanged.
Color StatusTintFor(std::string_view status) {
  if (status == "Frozen") return {0.55f, 0.8f, 1.0f, 1.0f};
  if (status == "Burning") return {1.0f, 0.62f, 0.45f, 1.0f};
  if (status == "Poisoned") return {0.62f, 1.0f, 0.5f, 1.0f};
  if (status == "Shocked") return {1.0f, 1.0f, 0.6f, 1.0f};
  return Color::White();
}

}  // namespace rampart::art
