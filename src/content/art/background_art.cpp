/*
 * Paints a world's scenery in code: five background layers, then plants, props and a tree. Layers
 * are drawn in pixels with y down and have to tile, so their outlines are ridges with whole wave
 * counts and their scattered shapes go through Wrapped; Layer then keeps the canvas uncropped.
 * Props are drawn in world units with y up, and Prop runs one painter between a collector's Begin
 * and End, which crops the result. Random values come from fixed seeds, so each run repeats them,
 * but a draw added in the middle of a stream changes the values of those after it.
 */
#include "content/art/background_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/art/noise.h"
#include "content/art/palette.h"
#include "content/art/world_look.h"
#include "platform/base/random.h"

namespace rampart::art {

namespace {

// A skyline made of sines whose periods divide the layer's width, so it repeats exactly.
struct Ridge {
  struct Wave {
    // Has to stay whole: 2.5 cycles would end half a wave away from where they began and leave a
    // step at the seam.
    int cycles;
    float amplitude;
    float phase;
  };
  float base = 0.0f;
  std::vector<Wave> waves;
  float sharpness = 0.0f;  // > 0 folds the waves into peaks

  float At(float x, float width) const {
    float y = base;
    for (const Wave& w : waves) {
      float s = std::sin(2.0f * kPi * w.cycles * x / width + w.phase);
      // The absolute value has a sharp corner at each zero of the sine, where s becomes 1, the
      // summit; at the sine's extremes s is -1, the valley. Each cycle has two zeros, so 2 cycles
      // give 4 peaks. The exponent drops below 1 as sharpness grows, which narrows the peaks;
      // sharpness must stay under 2, where the exponent would reach zero and flatten the wave.
      if (sharpness > 0.0f) s = 1.0f - 2.0f * std::pow(std::fabs(s), 1.0f - sharpness * 0.5f);
      // Subtracted because y runs down: a positive s lifts the skyline.
      y -= w.amplitude * s;
    }
    return y;
  }
};

// Fills the region under a ridge down to `bottom`, in pixels, sampled a little past both edges
// so no edge of the shape falls inside the layer.
void FillUnder(Canvas& c, const Ridge& r, float width, float bottom, const Paint& paint) {
  std::vector<float> heights;
  // The start of -8 and the step of 2 are repeated in the FillToCurve call below and have to
  // change together, or the curve shifts or stretches against the shapes placed with At.
  for (float x = -8.0f; x <= width + 8.0f; x += 2.0f)
    heights.push_back(r.At(x, width));
  c.FillToCurve(heights, -8.0f, 2.0f, bottom, paint);
}

// Draws a shape three times, one layer-width apart, so anything crossing an edge comes back
// in on the other side.
template <class F>
void Wrapped(Canvas& c, float width, F&& draw) {
  // The callback runs three times and must paint the same thing each time. Callers therefore draw
  // their random values before calling; a draw inside the callback would make the copies differ,
  // and the halves of a shape on the seam would no longer meet.
  for (float dx : {-width, 0.0f, width}) {
    c.Push();
    c.Translate({dx, 0.0f});
    draw();
    c.Pop();
  }
}

ArtSequence Layer(const std::string& group, const char* anim, Canvas canvas, Vec2 pivotPx,
                  float ppu, std::vector<ArtAnchor> anchors = {}) {
  ArtSequence s;
  s.group = group;
  s.anim = anim;
  s.pivotPx = pivotPx;
  s.pixelsPerUnit = ppu;
  // Cropping or padding the canvas would spoil the match between its left and right edges, so a
  // layer keeps all of it.
  s.ownTexture = true;
  s.anchors = std::move(anchors);
  s.frames.push_back(std::move(canvas));
  return s;
}

void Cloud(Canvas& c, Vec2 at, float size, const SkyLook& look) {
  // Scales only the vertical offsets and radii, so a small value gives long, thin clouds. With
  // size 80 and a factor of 0.5 the main lobe has radii of 80 and 18.
  const float f = look.cloudFlatten;
  BlobPart parts[] = {
      {at, {size, size * 0.45f * f}, 0},
      {at + Vec2{-size * 0.45f, -size * 0.2f * f}, {size * 0.45f, size * 0.4f * f}, 0},
      {at + Vec2{size * 0.2f, -size * 0.35f * f}, {size * 0.5f, size * 0.45f * f}, 0},
      {at + Vec2{size * 0.6f, -size * 0.05f * f}, {size * 0.35f, size * 0.3f * f}, 0}};
  Paint p = Paint::Solid(look.cloud).WithShade(0.5f, 6.0f).WithOpacity(look.cloudOpacity);
  p.WithOutline(look.cloudEdge, 2.0f);
  c.Blob(parts, size * 0.25f, p);
}

Canvas Sky(const SkyLook& look) {
  // The ramp changes only with height, so a narrow canvas is enough however wide the sky is shown.
  Canvas c(64, 512);
  c.VerticalRamp(look.stops);
  return c;
}

// Stars thinning towards the horizon, a few of them bright with four rays.
void Stars(Canvas& c, float w, int count) {
  // The height below multiplies two random values, which crowds the stars near the top: two draws
  // of 0.5 give 85 + 215 × 0.25, about 139, well above the band's middle at 192.
  RandomGenerator rng(5);
  for (int i = 0; i < count; ++i) {
    float x = rng.Range(0.0f, w);
    // The part of the layer the view shows above the hills: about 85 … 300 pixels down.
    float y = 85.0f + 215.0f * rng.Value() * rng.Value();
    float r = rng.Range(0.6f, 1.5f);
    float glow = rng.Range(0.5f, 1.0f);
    bool bright = i % 12 == 0;
    Wrapped(c, w, [&] {
      c.Circle({x, y}, r, Glow(Color::Hex(0xf4f4ff), glow));
      if (bright) c.Star({x, y}, 4, r * 4.0f, r * 0.6f, 0.0f, Glow(Color::Hex(0xdce4ff), 0.7f));
    });
  }
}

void Moon(Canvas& c, Vec2 at, float radius, Color light) {
  // The glows overlap, so the light builds up in steps towards the disc. For a radius of 32 the
  // rings measure about 75, 61 and 46.
  for (int k = 3; k >= 1; --k) {
    c.Circle(at, radius * (1.0f + 0.45f * k), Glow(light, 0.07f));
  }
  c.Circle(at, radius, Paint::Solid(light).WithShade(0.3f).WithOutline(Shade(light, 0.8f), 2.0f));
  const Paint crater = Flat(Shade(light, 0.86f));
  c.Circle(at + Vec2{-radius * 0.3f, -radius * 0.2f}, radius * 0.22f, crater);
  c.Circle(at + Vec2{radius * 0.35f, radius * 0.1f}, radius * 0.15f, crater);
  c.Circle(at + Vec2{-radius * 0.05f, radius * 0.45f}, radius * 0.12f, crater);
}

void Sun(Canvas& c, Vec2 at, float radius, Color light) {
  for (int k = 4; k >= 1; --k) {
    c.Circle(at, radius * (1.0f + 0.6f * k), Glow(light, 0.08f));
  }
  c.Circle(at, radius, Paint::Solid(light).WithOpacity(0.95f));
}

// The battlefield shows the far layer this much wider than it is painted (kSceneryWidth over
// its 20 units); round things in it are painted narrower by as much.
constexpr float kFarStretch = 1.25f;

// The far layer's sky part: stars, the moon or the sun, and the clouds.
void FarSky(Canvas& c, float w, const SkyLook& look) {
  // Paint order is depth order here: the moon or sun covers stars, and clouds drift in front of
  // both.
  if (look.stars > 0) Stars(c, w, look.stars);
  // Where the view shows them at the start of a battle: right of the middle, below the
  // heads-up display, above the hills.
  const Vec2 light{w * 0.55f, 182.0f};
  if (look.moon || look.sun) {
    c.Push();
    c.Translate(light);
    // The scale is applied after moving to the centre, so it narrows the disc without shifting it.
    // A moon of radius 32 is painted 25.6 wide to each side and shown at 32 again. It needs no
    // Wrapped, since even the sun's widest glow ends far from both edges.
    c.Scale(1.0f / kFarStretch, 1.0f);
    if (look.moon) Moon(c, {}, 32.0f, look.light);
    if (look.sun) Sun(c, {}, 34.0f, look.light);
    c.Pop();
  }
  RandomGenerator rng(7);
  for (int i = 0; i < look.clouds; ++i) {
    // Clouds get equal shares of the width plus a random shift, so they do not all gather in one
    // place. Braces evaluate their values from left to right, which fixes which draw becomes x and
    // which y; arguments of a plain function call carry no such promise.
    Vec2 at{i * w / look.clouds + rng.Range(0.0f, 80.0f), rng.Range(60.0f, 170.0f)};
    float size = rng.Range(50.0f, 85.0f);
    Wrapped(c, w, [&] { Cloud(c, at, size, look); });
  }
}

// A snow cover laid over what is painted above a wavy line.
void SnowAbove(Canvas& c, float w, float line, Color snow) {
  std::vector<float> edge;
  for (float x = -8.0f; x <= w + 8.0f; x += 2.0f) {
    // 13 and 29 are whole cycles per layer width, so the snow line tiles as the ridges do. The two
    // waves move it at most 13 pixels from `line`.
    edge.push_back(line + 8.0f * std::sin(2.0f * kPi * 13.0f * x / w) +
                   5.0f * std::sin(2.0f * kPi * 29.0f * x / w + 1.0f));
  }
  // The closing edge is 0, the top of the canvas, so this fill runs upwards from the curve, unlike
  // FillUnder.
  c.FillToCurve(edge, -8.0f, 2.0f, 0.0f,
                Paint::Solid(snow).WithBlend(Blend::Atop).WithOpacity(0.95f));
}

Canvas Far(const WorldLook& look) {
  const float w = 1024.0f;
  const FarLook& f = look.far;
  Canvas c(1024, 512);
  FarSky(c, w, look.sky);
  // Amplitudes add up to 82, which keeps this skyline between 218 and 382; the front one stays
  // between 307 and 423. The front range is painted second so that it overlaps the back one.
  Ridge back{300.0f, {{2, 40.0f, 0.3f}, {5, 28.0f, 1.1f}, {9, 14.0f, 2.0f}}, f.sharpness};
  Ridge front{365.0f, {{3, 32.0f, 2.2f}, {7, 18.0f, 0.4f}, {11, 8.0f, 1.7f}}, f.sharpness * 0.83f};
  Paint far = Paint::Solid(f.back);
  far.WithGradient({0, 180}, {0, 420}, f.backTop, f.backBottom);
  FillUnder(c, back, w, 512.0f, far);
  if (f.snow) SnowAbove(c, w, f.snowLine, f.snowColour);
  Paint near = Paint::Solid(f.front);
  near.WithGradient({0, 260}, {0, 512}, f.frontTop, f.frontBottom);
  near.WithOutline(f.frontEdge, 1.5f);
  // This shape has an outline, so it ends 8 pixels below the canvas, where the line along its
  // bottom edge is out of sight.
  FillUnder(c, front, w, 520.0f, near);
  if (f.snowOnFront) SnowAbove(c, w, f.snowLine + 65.0f, f.snowColour);
  // Haze thickens towards the horizon.
  Paint haze = Paint::Solid(Color::White()).WithBlend(Blend::Atop);
  // Both ends use the same colour and differ only in opacity, so the haze fades in without passing
  // through another tint. It comes last in order to cover both ranges and their snow.
  haze.WithGradient({0, 330}, {0, 512}, Color{f.haze.r, f.haze.g, f.haze.b, 0.0f},
                    Color{f.haze.r, f.haze.g, f.haze.b, f.hazeOpacity});
  c.FillRect({-8, 0, w + 16, 512}, haze);
  return c;
}

void RoundTree(Canvas& c, Vec2 ground, float size, Color leaf, Color trunk) {
  // Heights are negative because this tree is only drawn in layer pixels, with y down. The trunk
  // goes first and ends inside the crown, which hides its top.
  c.Line(ground, ground + Vec2{0.0f, -size * 0.9f}, size * 0.18f, Toon(trunk, 1.5f, 0.4f, 0.0f));
  BlobPart crown[] = {{ground + Vec2{0.0f, -size * 1.15f}, {size * 0.55f, size * 0.5f}, 0},
                      {ground + Vec2{-size * 0.35f, -size * 0.9f}, {size * 0.38f, size * 0.32f}, 0},
                      {ground + Vec2{size * 0.38f, -size * 0.92f}, {size * 0.36f, size * 0.3f}, 0}};
  Paint p = Toon(leaf, 1.8f, 0.6f, 4.0f);
  p.outline = Shade(leaf, 0.55f);
  c.Blob(crown, size * 0.15f, p);
}

// `up` is +1 in world space (y up) and -1 in a layer's pixel space (y down).
// `round` softens the tiers' corners (user units: a pixel and a half at the layer's scale).
void PineTree(Canvas& c, Vec2 ground, float size, Color leaf, Color trunk, const Color* snow,
              float up = -1.0f, float round = 1.5f) {
  c.Line(ground, ground + Vec2{0.0f, up * size * 0.4f}, size * 0.14f,
         Toon(trunk, 1.5f, 0.4f, 0.0f));
  Paint p = Toon(leaf, 1.8f, 0.6f, 3.0f);
  p.outline = Shade(leaf, 0.5f);
  // Tiers go from the bottom up, each overlapping the tip of the one before. Their bases sit at
  // 0.3, 0.68 and 1.06 of the size, and the last tip is at 1.06 + 0.55 = 1.61, so the whole tree
  // is taller than `size`.
  for (int i = 0; i < 3; ++i) {
    float y = up * size * (0.3f + 0.38f * i);
    float half = size * (0.45f - 0.1f * i);
    Vec2 tier[] = {ground + Vec2{-half, y}, ground + Vec2{half, y},
                   ground + Vec2{0.0f, y + up * size * 0.55f}};
    c.Polygon(tier, p, round);
    // A quarter of the size above its base the tier has narrowed to 1 - 0.25 / 0.55, about 0.545
    // of its half width, which the cap's 0.55 follows. The cap is painted before the next tier so
    // that this tier can cover its top.
    if (snow) {
      // Snow on the upper slopes of the tier, following its sides.
      Vec2 cap[] = {ground + Vec2{-half * 0.55f, y + up * size * 0.25f},
                    ground + Vec2{half * 0.55f, y + up * size * 0.25f},
                    ground + Vec2{0.0f, y + up * size * 0.6f}};
      c.Polygon(cap, Paint::Solid(*snow).WithBlend(Blend::Atop), round);
    }
  }
}

Canvas Mid(const WorldLook& look) {
  const float w = 1024.0f;
  const MidLook& m = look.mid;
  Canvas c(1024, 384);
  Ridge hills{175.0f, {{2, 30.0f, 0.8f}, {3, 18.0f, 2.5f}, {7, 7.0f, 0.2f}}};
  Ridge lower{255.0f, {{3, 20.0f, 1.5f}, {5, 10.0f, 0.6f}}};
  Paint hill = Paint::Solid(m.hillTop).WithOutline(m.hillEdge, 2.0f);
  hill.WithGradient({0, 130}, {0, 384}, m.hillTop, m.hillBottom);
  // The order builds depth: far hills, their trees, then the lower hills over both, and the small
  // trees last.
  FillUnder(c, hills, w, 400.0f, hill);
  RandomGenerator rng(21);
  for (int i = 0; i < 16; ++i) {
    // Trees stand 64 pixels apart and shift by at most 12 each way, so neighbours keep at least 40
    // between them, across the seam too.
    float x = i * w / 16.0f + rng.Range(-12.0f, 12.0f);
    float size = rng.Range(34.0f, 50.0f);
    bool pine = rng.Range(0, m.pineEvery) == 0;
    // The index runs from 0 to 2, so a look has to supply three leaf colours.
    Color leaf = pine ? m.pine : m.leaves[i % 3];
    Wrapped(c, w, [&] {
      // The foot is set 10 pixels below the skyline, so the tree stands on the slope instead of
      // balancing on its outline.
      Vec2 ground{x, hills.At(x, w) + 10.0f};
      if (pine) {
        PineTree(c, ground, size, leaf, m.trunk, m.snowOnTrees ? &look.snow : nullptr);
      } else {
        RoundTree(c, ground, size, leaf, m.trunk);
      }
    });
  }
  Paint low = Paint::Solid(m.lowTop).WithOutline(m.lowEdge, 2.0f);
  low.WithGradient({0, 220}, {0, 384}, m.lowTop, m.lowBottom);
  FillUnder(c, lower, w, 400.0f, low);
  for (int i = 0; i < 10; ++i) {
    float x = i * w / 10.0f + 30.0f;
    Wrapped(c, w, [&] {
      Vec2 ground{x, lower.At(x, w) + 14.0f};
      if (m.smallPines) {
        PineTree(c, ground, 30.0f, m.smallTree, m.trunk, m.snowOnTrees ? &look.snow : nullptr);
      } else {
        RoundTree(c, ground, 26.0f, m.smallTree, m.trunk);
      }
    });
  }
  return c;
}

// `up` is +1 in world space (y up) and -1 in a layer's pixel space (y down).
void Bush(Canvas& c, Vec2 ground, float size, Color leaf, uint64_t seed, float up,
          const Color* snow) {
  // The generator is made here from the seed, so a bush drawn three times through Wrapped gets the
  // same lobes each time.
  RandomGenerator rng(seed);
  BlobPart parts[5];
  for (int i = 0; i < 5; ++i) {
    // Five lobes spread from -0.64 to 0.64 of the size. The last term below lifts them by 0, 0.12,
    // 0.24, 0.12 and 0 of the size, which makes a dome; the outer two are raised by just their own
    // vertical radius and so rest on the ground.
    float x = (i - 2) * size * 0.32f;
    float r = size * rng.Range(0.32f, 0.45f);
    parts[i] = {
        ground + Vec2{x, up * (r * 0.9f + (2 - std::abs(i - 2)) * size * 0.12f)}, {r, r * 0.9f}, 0};
  }
  Paint p = Toon(leaf, 2.0f, 0.6f, 4.0f);
  p.outline = Shade(leaf, 0.45f);
  c.Blob(parts, size * 0.12f, p);
  if (!snow) return;
  // A cap of snow on each lobe, painted only where the bush is.
  for (const BlobPart& part : parts) {
    // The cap reaches 1.25 radii from the lobe's centre, past its rim, and the blend mode drops
    // what hangs over empty canvas.
    c.Ellipse(part.center + Vec2{0.0f, up * part.radii.y * 0.75f},
              {part.radii.x * 0.95f, part.radii.y * 0.5f}, 0.0f,
              Paint::Solid(*snow).WithBlend(Blend::Atop).WithShade(0.3f));
  }
}

Canvas Near(const WorldLook& look) {
  const float w = 1024.0f;
  const NearLook& n = look.near;
  Canvas c(1024, 256);
  Ridge top{120.0f, {{4, 10.0f, 0.3f}, {9, 5.0f, 1.9f}}};
  RandomGenerator rng(31);
  for (int i = 0; i < 12; ++i) {
    float x = i * w / 12.0f + rng.Range(-20.0f, 20.0f);
    float size = rng.Range(60.0f, 90.0f);
    Wrapped(c, w, [&] {
      // Bushes are painted before the ground and start 18 pixels below its crest, so the ground
      // fill hides their feet.
      Bush(c, {x, top.At(x, w) + 18.0f}, size, n.bush, 100 + i, -1.0f,
           n.snowOnBushes ? &look.snow : nullptr);
    });
  }
  Paint ground = Paint::Solid(n.groundTop).WithOutline(n.groundEdge, 2.5f);
  ground.WithGradient({0, 100}, {0, 256}, n.groundTop, n.groundBottom);
  FillUnder(c, top, w, 270.0f, ground);
  // Blades along the crest and a scatter of flowers.
  for (int i = 0; i < n.blades; ++i) {
    // Blades and flowers share one generator with the bushes, so a different blade count also
    // moves the flowers. A count of zero never reaches this division, because the loop does not
    // run.
    float x = i * w / n.blades + rng.Range(0.0f, 6.0f);
    float h = rng.Range(10.0f, 22.0f);
    float lean = rng.Range(-5.0f, 5.0f);
    Wrapped(c, w, [&] {
      float y = top.At(x, w) + 4.0f;
      Vec2 blade[] = {{x - 3.0f, y}, {x + 3.0f, y}, {x + lean, y - h}};
      c.Polygon(blade, Paint::Solid(n.blade).WithOutline(n.groundEdge, 1.2f));
    });
  }
  for (int i = 0; i < n.flowerCount; ++i) {
    float x = i * w / n.flowerCount + rng.Range(0.0f, 30.0f);
    // The crest stays between 105 and 135, so flowers from 150 down are on the ground wherever
    // they fall.
    float y = rng.Range(150.0f, 230.0f);
    Color petal = n.flowers[i % 3];
    Wrapped(c, w, [&] {
      c.Circle({x, y}, 4.0f, Paint::Solid(petal).WithOutline(n.groundEdge, 1.0f));
      c.Circle({x, y}, 1.5f, Flat(Color::Hex(0xd88a20)));
    });
  }
  return c;
}

// Grass blades along the strip's top edge.
void GroundBlades(Canvas& c, const Ridge& edge, float w, const GroundLook& g,
                  RandomGenerator& rng) {
  for (int i = 0; i < g.blades; ++i) {
    float x = i * w / g.blades + rng.Range(0.0f, 5.0f);
    float h = rng.Range(7.0f, 14.0f);
    float lean = rng.Range(-3.0f, 3.0f);
    Wrapped(c, w, [&] {
      // The blade's foot is a pixel inside the turf, so no gap shows under it.
      float y = edge.At(x, w) + 1.0f;
      Vec2 blade[] = {{x - 2.5f, y}, {x + 2.5f, y}, {x + lean, y - h}};
      c.Polygon(blade, Paint::Solid(g.blade).WithOutline(g.bladeEdge, 1.0f));
    });
  }
}

// Glints of ice on a snow cover.
void IceGlints(Canvas& c, const Ridge& edge, float w, RandomGenerator& rng) {
  for (int i = 0; i < 40; ++i) {
    float x = rng.Range(0.0f, w);
    float depth = rng.Range(3.0f, 14.0f);
    Wrapped(c, w, [&] {
      c.Circle({x, edge.At(x, w) + depth}, 1.2f, Glow(Color::Hex(0xffffff), 0.8f));
    });
  }
}

Canvas Ground(const GroundLook& g, float& surfacePx) {
  const float w = 512.0f;
  Canvas c(512, 160);
  // Handed back to become the layer's pivot height, so world height 0 is the mean line of the wavy
  // surface. The space above it holds the blades, which rise at most 14 pixels from their feet.
  surfacePx = 30.0f;
  Ridge edge{surfacePx, {{4, 3.0f, 0.5f}, {16, 1.5f, 2.0f}}};
  // Without snow this line stays between 36 and 48 and the top edge between 25.5 and 34.5, so the
  // two never cross.
  Ridge grassLine{surfacePx + (g.snow ? 18.0f : 12.0f), {{8, 4.0f, 1.0f}, {24, 2.0f, 0.3f}}};
  // Turf (or snow) under the top edge, then the dirt from the wavy lower edge of it down.
  Paint turf = Paint::Solid(g.turf).WithOutline(g.turfEdge, 2.0f);
  if (g.snow) turf.WithShade(0.25f, 3.0f);
  // The turf fills the whole strip and the dirt is painted over it; what remains above the dirt
  // line is the visible band.
  FillUnder(c, edge, w, 170.0f, turf);
  Paint dirt = Paint::Solid(g.dirtTop).WithOutline(g.dirtEdge, 2.0f);
  dirt.WithGradient({0, 30}, {0, 160}, g.dirtTop, g.dirtBottom);
  FillUnder(c, grassLine, w, 170.0f, dirt);
  // Grainy dirt from periodic noise, so the texture tiles too.
  Noise noise(17);
  c.ModulateRgb([&](int x, int y) {
    // 512 pixels at 16 per cell make 32 cells, the same as the period passed last, so the grain
    // meets itself at the seam; a new width or cell size needs a new period. A noise value of 0.5
    // gives a factor of 1 and leaves the colour alone. Stones and blades come later and stay free
    // of grain.
    float n = noise.Fractal(x / 16.0f, y / 16.0f, 3, 0.5f, 32);
    return 0.86f + 0.28f * n;
  });
  RandomGenerator rng(41);
  for (int i = 0; i < 14; ++i) {
    float x = rng.Range(0.0f, w);
    float y = rng.Range(60.0f, 150.0f);
    float r = rng.Range(5.0f, 12.0f);
    float turn = rng.Range(-20.0f, 20.0f);
    Wrapped(c, w, [&] {
      c.Ellipse({x, y}, {r, r * 0.7f}, turn,
                Toon(g.stone, 1.5f, 0.6f, 2.0f).WithBlend(Blend::Atop));
    });
  }
  // The glints take draws from the shared generator, so snowy ground also gets different blades
  // from bare ground.
  if (g.snow) IceGlints(c, edge, w, rng);
  GroundBlades(c, edge, w, g, rng);
  return c;
}

// --- Foliage and props (world units, pivot on the ground) ---------------------------------

FrameCollector Standing(float halfWidth, float height) {
  // The canvas has only to be big enough, since Finish crops it; paint beyond it is lost. A half
  // width of 0.75 gives 150 + 8 pixels with the pivot at 79. The origin sits 14 pixels above the
  // bottom edge, which leaves room for shapes that dip below the ground.
  int w = static_cast<int>(std::ceil(halfWidth * 2.0f * kUnitPpu)) + 8;
  int h = static_cast<int>(std::ceil((height + 0.1f) * kUnitPpu)) + 8;
  return FrameCollector(w, h, {w * 0.5f, h - 0.1f * kUnitPpu - 4.0f});
}

void GrassTuft(Canvas& c, int variant, const PlantLook& look, Color snow) {
  RandomGenerator rng(60 + variant);
  int blades = 6 + variant * 2;
  for (int i = 0; i < blades; ++i) {
    float x = (i - blades * 0.5f) * 0.035f;
    float h = rng.Range(0.18f, 0.32f + 0.05f * variant);
    // Adding a share of x makes the outer blades lean outwards, so the tuft fans open: a blade at
    // -0.105 leans by -0.063 before the random part.
    float bend = rng.Range(-0.08f, 0.08f) + x * 0.6f;
    Vec2 blade[] = {{x - 0.02f, 0.0f},
                    {x + 0.02f, 0.0f},
                    {x + bend * 0.6f + 0.01f, h * 0.6f},
                    {x + bend, h},
                    {x + bend * 0.6f - 0.01f, h * 0.6f}};
    Color green = look.grass[i % 3];
    Paint p = Toon(green, 1.0f, 0.5f, 0.0f);
    p.outline = Shade(green, 0.45f);
    c.Polygon(blade, p);
    if (look.frostTips) {
      c.Capsule({x + bend * 0.8f, h * 0.8f}, {x + bend, h}, 0.012f, 0.008f,
                Paint::Solid(snow).WithBlend(Blend::Atop));
    }
  }
}

void Flowers(Canvas& c, int variant, const PlantLook& look) {
  Color petal = look.petal[variant % 2];
  for (int i = 0; i < 3; ++i) {
    float x = (i - 1) * 0.09f;
    // The variant only changes which stem gets which height: 0.22, 0.29, 0.36 for variant 0 and
    // 0.29, 0.36, 0.22 for variant 1. The tallest flower ends at 0.36 + 0.035 + 0.03 = 0.425, so a
    // longer stem soon needs a taller canvas than the 0.45 asked for.
    float h = 0.22f + 0.07f * ((i + variant) % 3);
    c.Bezier({x, 0.0f}, {x, h * 0.4f}, {x + 0.03f * (i - 1), h * 0.7f}, {x + 0.04f * (i - 1), h},
             0.02f, Toon(look.stem, 1.0f, 0.3f, 0.0f));
    // Repeats the end point of the stem's curve above; change both together or the flower comes
    // off its stem.
    Vec2 head{x + 0.04f * (i - 1), h};
    for (int k = 0; k < 5; ++k) {
      float a = (k * 72.0f + 18.0f) * kDeg2Rad;
      c.Ellipse(head + Vec2{std::cos(a), std::sin(a)} * 0.035f, {0.03f, 0.02f}, k * 72.0f + 18.0f,
                Toon(petal, 1.0f, 0.4f, 0.0f));
    }
    c.Circle(head, 0.022f, Toon(look.flowerHeart, 1.0f, 0.4f, 0.0f));
  }
  // Painted last so that the grass covers the feet of the stems.
  c.Ellipse({0.0f, 0.02f}, {0.14f, 0.04f}, 0.0f, Toon(look.grass[0], kThinLine));
}

void Reeds(Canvas& c, const PlantLook& look) {
  for (int i = 0; i < 5; ++i) {
    float x = (i - 2) * 0.05f;
    float h = 0.45f + 0.08f * (i % 3);
    c.Bezier({x, 0.0f}, {x, h * 0.5f}, {x + 0.02f * (i - 2), h * 0.8f}, {x + 0.03f * (i - 2), h},
             0.022f, Toon(look.reed, 1.0f, 0.3f, 0.0f));
    if (i % 2 == 0) {
      c.Capsule({x + 0.03f * (i - 2), h - 0.02f}, {x + 0.03f * (i - 2), h - 0.14f}, 0.025f, 0.025f,
                Toon(look.reedHead, kThinLine, 0.5f, 0.0f));
    }
  }
}

void Rock(Canvas& c, int variant) {
  // Scales the shape but not the line width, so the small rock's outline is as strong as the large
  // one's.
  float s = variant == 0 ? 1.0f : 0.7f;
  BlobPart parts[] = {{{0.0f, 0.16f * s}, {0.3f * s, 0.18f * s}, 0},
                      {{0.12f * s, 0.26f * s}, {0.16f * s, 0.14f * s}, 10},
                      {{-0.16f * s, 0.1f * s}, {0.16f * s, 0.11f * s}, 0}};
  c.Blob(parts, 0.06f, Toon(Color::Hex(0x9a9690), kLineWidth, 0.7f, kCel + 1.0f));
  c.Polyline(
      std::initializer_list<Vec2>{{-0.05f * s, 0.3f * s}, {0.0f, 0.2f * s}, {-0.04f * s, 0.1f * s}},
      0.015f, Flat(Color::Hex(0x6a6660)));
  c.Ellipse({0.0f, 0.03f}, {0.3f * s, 0.05f}, 0.0f, Toon(Color::Hex(0x5aaa40), kThinLine));
}

void Fence(Canvas& c) {
  Paint wood = Toon(Color::Hex(0x9a6a40), kLineWidth, 0.5f, kCel);
  for (float x : {-0.5f, 0.0f, 0.5f}) {
    Vec2 post[] = {
        {x - 0.05f, 0.0f}, {x + 0.05f, 0.0f}, {x + 0.05f, 0.5f}, {x, 0.57f}, {x - 0.05f, 0.5f}};
    c.Polygon(post, wood);
  }
  // The rails go over the posts and stick out 0.07 past the outer ones; their opposite small tilts
  // keep them from being parallel.
  c.RoundRect({0.0f, 0.38f}, {0.62f, 0.035f}, 0.01f, 2.0f, wood);
  c.RoundRect({0.0f, 0.18f}, {0.62f, 0.035f}, 0.01f, -2.0f, wood);
}

void Signpost(Canvas& c) {
  Paint wood = Toon(Color::Hex(0x9a6a40), kLineWidth, 0.5f, kCel);
  c.RoundRect({0.0f, 0.4f}, {0.04f, 0.4f}, 0.01f, 0.0f, wood);
  Vec2 board[] = {{-0.25f, 0.58f}, {0.22f, 0.58f}, {0.32f, 0.66f}, {0.22f, 0.74f}, {-0.25f, 0.74f}};
  c.Polygon(board, wood);
  c.Line({-0.18f, 0.66f}, {0.16f, 0.66f}, 0.02f, Flat(Color::Hex(0x5a3a22)));
}

void Barrel(Canvas& c) {
  // The box is given by centre and half size, so equal values of 0.22 put its foot on the ground.
  c.RoundRect({0.0f, 0.22f}, {0.17f, 0.22f}, 0.06f, 0.0f,
              Toon(Color::Hex(0x9a6438), kLineWidth, 0.6f, kCel));
  for (float x : {-0.08f, 0.0f, 0.08f}) {
    c.Line({x, 0.02f}, {x, 0.42f}, 0.01f, Flat(Color::Hex(0x6a4224)));
  }
  for (float y : {0.09f, 0.35f}) {
    c.RoundRect({0.0f, y}, {0.18f, 0.022f}, 0.01f, 0.0f, Toon(Color::Hex(0x6e747c), kThinLine));
  }
}

void Stump(Canvas& c) {
  c.RoundRect({0.0f, 0.14f}, {0.18f, 0.14f}, 0.03f, 0.0f,
              Toon(Color::Hex(0x7a5232), kLineWidth, 0.6f, kCel));
  // The cut face lies at 0.28, the top of the trunk box, and has the same half width of 0.18;
  // resize them together.
  c.Ellipse({0.0f, 0.28f}, {0.18f, 0.05f}, 0.0f, Toon(Color::Hex(0xd8b07a), kThinLine, 0.3f));
  c.Ellipse({0.0f, 0.28f}, {0.09f, 0.025f}, 0.0f,
            Paint::Solid(Color::Hex(0xb08050)).WithOutline(Color::Hex(0x9a6a40), 1.0f));
  c.Polygon(std::initializer_list<Vec2>{{-0.22f, 0.0f}, {-0.1f, 0.0f}, {-0.14f, 0.07f}},
            Toon(Color::Hex(0x7a5232), kThinLine));
  c.Polygon(std::initializer_list<Vec2>{{0.1f, 0.0f}, {0.24f, 0.0f}, {0.14f, 0.08f}},
            Toon(Color::Hex(0x7a5232), kThinLine));
}

void Bones(Canvas& c) {
  Paint bone = Toon(Color::Hex(0xeee4cc), kThinLine + 0.4f, 0.5f, 2.0f);
  for (float a : {-15.0f, 25.0f}) {
    // Saving and restoring the transform keeps the first bone's turn from adding to the second's.
    // The steeper bone dips about 0.07 below the ground, inside the room Standing leaves there.
    c.Push();
    c.Translate({0.05f, 0.04f});
    c.Rotate(a);
    c.Line({-0.16f, 0.0f}, {0.16f, 0.0f}, 0.03f, bone);
    for (float x : {-0.16f, 0.16f}) {
      c.Circle({x, 0.02f}, 0.025f, bone);
      c.Circle({x, -0.02f}, 0.025f, bone);
    }
    c.Pop();
  }
  c.Circle({-0.12f, 0.1f}, 0.09f, bone);
  c.RoundRect({-0.09f, 0.03f}, {0.05f, 0.03f}, 0.01f, 0.0f, bone);
  c.Circle({-0.09f, 0.11f}, 0.025f, Flat(kInk));
}

// A leafy tree about 3 units tall; its crown takes the upper half.
void BigTree(Canvas& c, const PlantLook& look) {
  // The trunk ends at 1.6, which is also the lowest point of the crown's middle lobe (2.2 - 0.6),
  // so raising the crown alone would open a gap.
  Vec2 trunk[] = {{-0.22f, 0.0f}, {0.22f, 0.0f}, {0.12f, 0.4f},
                  {0.1f, 1.6f},   {-0.1f, 1.6f}, {-0.12f, 0.4f}};
  c.Polygon(trunk, Toon(look.trunk, kLineWidth + 0.4f, 0.6f, kCel + 1.0f), 0.02f);
  c.Line({0.05f, 1.2f}, {0.45f, 1.7f}, 0.08f, Toon(look.trunk, kLineWidth));
  BlobPart crown[] = {{{0.0f, 2.2f}, {0.75f, 0.6f}, 0},
                      {{-0.55f, 1.85f}, {0.45f, 0.4f}, 0},
                      {{0.6f, 1.85f}, {0.5f, 0.42f}, 0},
                      {{0.2f, 2.6f}, {0.45f, 0.38f}, 0},
                      {{-0.3f, 2.5f}, {0.4f, 0.35f}, 0}};
  c.Blob(crown, 0.2f, Toon(look.crown, kLineWidth + 0.4f, 0.7f, kCel + 3.0f));
  for (Vec2 at : {Vec2{-0.3f, 2.0f}, Vec2{0.35f, 2.3f}, Vec2{0.5f, 1.8f}}) {
    c.Circle(at, 0.04f, Toon(look.fruit, kThinLine));
  }
}

// A snowed-on pine about 3 units tall.
void BigPine(Canvas& c, const PlantLook& look, const Color& snow) {
  // Here y runs up, hence the 1. A rounding of 0.015 units is the same pixel and a half at 100
  // pixels per unit, and the tip ends at 1.9 × 1.61, about 3.06 units.
  PineTree(c, {0.0f, 0.0f}, 1.9f, look.crown, look.trunk, look.snowOnBushes ? &snow : nullptr, 1.0f,
           0.015f);
}

template <class F>
ArtSequence Prop(const char* group, const char* anim, float halfWidth, float height, F&& paint) {
  FrameCollector frames = Standing(halfWidth, height);
  // The painter runs at once, before Prop returns, so lambdas may capture the caller's loop
  // variables by reference.
  paint(frames.Begin());
  frames.End();
  return frames.Finish(group, anim);
}

}  // namespace

std::vector<ArtSequence> PaintWorldBackground(const WorldLook& look) {
  const std::string group(look.backgroundGroup);
  std::vector<ArtSequence> out;
  // The first four layers have their pivot at the bottom centre, so a changed canvas size needs a
  // changed pivot here.
  out.push_back(Layer(group, "Sky", Sky(look.sky), {32.0f, 512.0f}, kBackgroundPpu));
  out.push_back(Layer(group, "Far", Far(look), {512.0f, 512.0f}, kBackgroundPpu));
  out.push_back(Layer(group, "Mid", Mid(look), {512.0f, 384.0f}, kBackgroundPpu));
  out.push_back(Layer(group, "Near", Near(look), {512.0f, 256.0f}, kBackgroundPpu));
  float surface = 0.0f;
  // Kept as a statement of its own because it fills in `surface`, which the next call reads;
  // inside one call the order of the arguments would not be guaranteed.
  Canvas ground = Ground(look.ground, surface);
  out.push_back(Layer(group, "Ground", std::move(ground), {256.0f, surface}, kUnitPpu,
                      {{"surface", {0.0f, 0.0f}}}));
  return out;
}

std::vector<ArtSequence> PaintWorldFoliage(const WorldLook& look) {
  const std::string group(look.foliageGroup);
  const PlantLook& plants = look.plants;
  std::vector<ArtSequence> out;
  for (int i = 0; i < 3; ++i) {
    std::string name = "Grass" + std::to_string(i);
    out.push_back(Prop(group.c_str(), name.c_str(), 0.3f, 0.5f,
                       [&](Canvas& c) { GrassTuft(c, i, plants, look.snow); }));
  }
  for (int i = 0; i < 2; ++i) {
    std::string name = "Bush" + std::to_string(i);
    out.push_back(Prop(group.c_str(), name.c_str(), 0.6f, 0.7f, [&](Canvas& c) {
      // The second bush is larger, 0.65 against 0.5, and has its own seed, so it differs in shape
      // as well as size.
      Bush(c, {0.0f, 0.0f}, 0.5f + 0.15f * i, plants.bush[i], 80 + i, 1.0f,
           plants.snowOnBushes ? &look.snow : nullptr);
    }));
  }
  for (int i = 0; i < 2; ++i) {
    std::string name = "Flowers" + std::to_string(i);
    out.push_back(
        Prop(group.c_str(), name.c_str(), 0.3f, 0.45f, [&](Canvas& c) { Flowers(c, i, plants); }));
  }
  out.push_back(Prop(group.c_str(), "Reeds", 0.3f, 0.7f, [&](Canvas& c) { Reeds(c, plants); }));
  return out;
}

ArtSequence PaintWorldTree(const WorldLook& look, const std::string& group,
                           const std::string& anim) {
  // The half widths follow the shapes: the pine's lowest tier reaches 1.9 × 0.45 = 0.855, the
  // leafy crown 0.6 + 0.5 = 1.1.
  if (look.plants.pineTree) {
    return Prop(group.c_str(), anim.c_str(), 1.0f, 3.2f,
                [&](Canvas& c) { BigPine(c, look.plants, look.snow); });
  }
  return Prop(group.c_str(), anim.c_str(), 1.3f, 3.2f, [&](Canvas& c) { BigTree(c, look.plants); });
}

std::vector<ArtSequence> PaintBackground() {
  return PaintWorldBackground(WorldLookFor(1));
}

std::vector<ArtSequence> PaintFoliageAndDecor() {
  const WorldLook& meadows = WorldLookFor(1);
  // The plants take their colours from the look, while the props from Rock to Bones use fixed
  // ones; only the tree at the end follows the look again.
  std::vector<ArtSequence> out = PaintWorldFoliage(meadows);
  out.push_back(Prop("Decor", "Rock0", 0.4f, 0.5f, [](Canvas& c) { Rock(c, 0); }));
  out.push_back(Prop("Decor", "Rock1", 0.4f, 0.5f, [](Canvas& c) { Rock(c, 1); }));
  out.push_back(Prop("Decor", "Fence", 0.75f, 0.7f, Fence));
  out.push_back(Prop("Decor", "Signpost", 0.4f, 0.9f, Signpost));
  out.push_back(Prop("Decor", "Barrel", 0.25f, 0.5f, Barrel));
  out.push_back(Prop("Decor", "Stump", 0.3f, 0.4f, Stump));
  out.push_back(Prop("Decor", "Bones", 0.3f, 0.3f, Bones));
  out.push_back(PaintWorldTree(meadows, "Decor", "Tree"));
  return out;
}

}  // namespace rampart::art
