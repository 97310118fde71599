#include "content/art/background_art.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/art/noise.h"
#include "content/art/palette.h"
#include "platform/base/random.h"

namespace rampart::art {

namespace {

// A skyline made of sines whose periods divide the layer's width, so it repeats exactly.
struct Ridge {
  struct Wave {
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
      if (sharpness > 0.0f) s = 1.0f - 2.0f * std::pow(std::fabs(s), 1.0f - sharpness * 0.5f);
      y -= w.amplitude * s;
    }
    return y;
  }
};

// Fills the region under a ridge down to `bottom`, in pixels, sampled a little past both edges
// so no edge of the shape falls inside the layer.
void FillUnder(Canvas& c, const Ridge& r, float width, float bottom, const Paint& paint) {
  std::vector<float> heights;
  for (float x = -8.0f; x <= width + 8.0f; x += 2.0f)
    heights.push_back(r.At(x, width));
  c.FillToCurve(heights, -8.0f, 2.0f, bottom, paint);
}

// Draws a shape three times, one layer-width apart, so anything crossing an edge comes back
// in on the other side.
template <class F>
void Wrapped(Canvas& c, float width, F&& draw) {
  for (float dx : {-width, 0.0f, width}) {
    c.Push();
    c.Translate({dx, 0.0f});
    draw();
    c.Pop();
  }
}

ArtSequence Layer(const char* anim, Canvas canvas, Vec2 pivotPx, float ppu,
                  std::vector<ArtAnchor> anchors = {}) {
  ArtSequence s;
  s.group = "Background";
  s.anim = anim;
  s.pivotPx = pivotPx;
  s.pixelsPerUnit = ppu;
  s.ownTexture = true;
  s.anchors = std::move(anchors);
  s.frames.push_back(std::move(canvas));
  return s;
}

void Cloud(Canvas& c, Vec2 at, float size) {
  BlobPart parts[] = {{at, {size, size * 0.45f}, 0},
                      {at + Vec2{-size * 0.45f, -size * 0.2f}, {size * 0.45f, size * 0.4f}, 0},
                      {at + Vec2{size * 0.2f, -size * 0.35f}, {size * 0.5f, size * 0.45f}, 0},
                      {at + Vec2{size * 0.6f, -size * 0.05f}, {size * 0.35f, size * 0.3f}, 0}};
  Paint p = Paint::Solid(Color::Hex(0xffffff)).WithShade(0.5f, 6.0f).WithOpacity(0.92f);
  p.WithOutline(Color::Hex(0x9cc0dc), 2.0f);
  c.Blob(parts, size * 0.25f, p);
}

Canvas Sky() {
  Canvas c(64, 512);
  Color stops[] = {Color::Hex(0x3f86d6), Color::Hex(0x75b4ea), Color::Hex(0xb4dcf4),
                   Color::Hex(0xe8f4ec)};
  c.VerticalRamp(stops);
  return c;
}

Canvas Far() {
  const float w = 1024.0f;
  Canvas c(1024, 512);
  RandomGenerator rng(7);
  for (int i = 0; i < 6; ++i) {
    Vec2 at{i * w / 6.0f + rng.Range(0.0f, 80.0f), rng.Range(60.0f, 170.0f)};
    float size = rng.Range(50.0f, 85.0f);
    Wrapped(c, w, [&] { Cloud(c, at, size); });
  }
  Ridge back{300.0f, {{2, 40.0f, 0.3f}, {5, 28.0f, 1.1f}, {9, 14.0f, 2.0f}}, 0.6f};
  Ridge front{365.0f, {{3, 32.0f, 2.2f}, {7, 18.0f, 0.4f}, {11, 8.0f, 1.7f}}, 0.5f};
  Paint far = Paint::Solid(Color::Hex(0xa2bcd8));
  far.WithGradient({0, 180}, {0, 420}, Color::Hex(0x9ab4d2), Color::Hex(0xc4d8e6));
  FillUnder(c, back, w, 512.0f, far);
  std::vector<float> snowLine;
  for (float x = -8.0f; x <= w + 8.0f; x += 2.0f) {
    snowLine.push_back(238.0f + 8.0f * std::sin(2.0f * kPi * 13.0f * x / w));
  }
  c.FillToCurve(snowLine, -8.0f, 2.0f, 0.0f,
                Paint::Solid(Color::Hex(0xf4f8fc)).WithBlend(Blend::Atop).WithOpacity(0.95f));
  Paint near = Paint::Solid(Color::Hex(0x7f9dc0));
  near.WithGradient({0, 260}, {0, 512}, Color::Hex(0x7896ba), Color::Hex(0xa8c0d4));
  near.WithOutline(Color::Hex(0x5a7698), 1.5f);
  FillUnder(c, front, w, 520.0f, near);
  // Haze thickens towards the horizon.
  Paint haze = Paint::Solid(Color::White()).WithBlend(Blend::Atop);
  haze.WithGradient({0, 330}, {0, 512}, Color::Hex(0xe8f0f4, 0.0f), Color::Hex(0xe8f0f4, 0.7f));
  c.FillRect({-8, 0, w + 16, 512}, haze);
  return c;
}

void RoundTree(Canvas& c, Vec2 ground, float size, Color leaf) {
  c.Line(ground, ground + Vec2{0.0f, -size * 0.9f}, size * 0.18f,
         Toon(Color::Hex(0x6a4a30), 1.5f, 0.4f, 0.0f));
  BlobPart crown[] = {{ground + Vec2{0.0f, -size * 1.15f}, {size * 0.55f, size * 0.5f}, 0},
                      {ground + Vec2{-size * 0.35f, -size * 0.9f}, {size * 0.38f, size * 0.32f}, 0},
                      {ground + Vec2{size * 0.38f, -size * 0.92f}, {size * 0.36f, size * 0.3f}, 0}};
  Paint p = Toon(leaf, 1.8f, 0.6f, 4.0f);
  p.outline = Shade(leaf, 0.55f);
  c.Blob(crown, size * 0.15f, p);
}

void PineTree(Canvas& c, Vec2 ground, float size, Color leaf) {
  c.Line(ground, ground + Vec2{0.0f, -size * 0.4f}, size * 0.14f,
         Toon(Color::Hex(0x5a3e28), 1.5f, 0.4f, 0.0f));
  Paint p = Toon(leaf, 1.8f, 0.6f, 3.0f);
  p.outline = Shade(leaf, 0.5f);
  for (int i = 0; i < 3; ++i) {
    float y = -size * (0.3f + 0.38f * i);
    float half = size * (0.45f - 0.1f * i);
    Vec2 tier[] = {ground + Vec2{-half, y}, ground + Vec2{half, y},
                   ground + Vec2{0.0f, y - size * 0.55f}};
    c.Polygon(tier, p, 1.5f);
  }
}

Canvas Mid() {
  const float w = 1024.0f;
  Canvas c(1024, 384);
  Ridge hills{175.0f, {{2, 30.0f, 0.8f}, {3, 18.0f, 2.5f}, {7, 7.0f, 0.2f}}};
  Ridge lower{255.0f, {{3, 20.0f, 1.5f}, {5, 10.0f, 0.6f}}};
  Paint hill = Paint::Solid(Color::Hex(0x86b86a)).WithOutline(Color::Hex(0x5d8a48), 2.0f);
  hill.WithGradient({0, 130}, {0, 384}, Color::Hex(0x8ec06e), Color::Hex(0x6e9e58));
  FillUnder(c, hills, w, 400.0f, hill);
  RandomGenerator rng(21);
  for (int i = 0; i < 16; ++i) {
    float x = i * w / 16.0f + rng.Range(-12.0f, 12.0f);
    float size = rng.Range(34.0f, 50.0f);
    bool pine = rng.Range(0, 3) == 0;
    Color leaf = pine ? Color::Hex(0x3f7a52) : Color::Hex(0x5c9a44);
    Wrapped(c, w, [&] {
      Vec2 ground{x, hills.At(x, w) + 10.0f};
      if (pine) {
        PineTree(c, ground, size, leaf);
      } else {
        RoundTree(c, ground, size, leaf);
      }
    });
  }
  Paint low = Paint::Solid(Color::Hex(0x6ea656)).WithOutline(Color::Hex(0x4e7c3c), 2.0f);
  low.WithGradient({0, 220}, {0, 384}, Color::Hex(0x74ac5a), Color::Hex(0x5a8e48));
  FillUnder(c, lower, w, 400.0f, low);
  for (int i = 0; i < 10; ++i) {
    float x = i * w / 10.0f + 30.0f;
    Wrapped(c, w, [&] { RoundTree(c, {x, lower.At(x, w) + 14.0f}, 26.0f, Color::Hex(0x4f8a3a)); });
  }
  return c;
}

// `up` is +1 in world space (y up) and -1 in a layer's pixel space (y down).
void Bush(Canvas& c, Vec2 ground, float size, Color leaf, uint64_t seed, float up) {
  RandomGenerator rng(seed);
  BlobPart parts[5];
  for (int i = 0; i < 5; ++i) {
    float x = (i - 2) * size * 0.32f;
    float r = size * rng.Range(0.32f, 0.45f);
    parts[i] = {
        ground + Vec2{x, up * (r * 0.9f + (2 - std::abs(i - 2)) * size * 0.12f)}, {r, r * 0.9f}, 0};
  }
  Paint p = Toon(leaf, 2.0f, 0.6f, 4.0f);
  p.outline = Shade(leaf, 0.45f);
  c.Blob(parts, size * 0.12f, p);
}

Canvas Near() {
  const float w = 1024.0f;
  Canvas c(1024, 256);
  Ridge top{120.0f, {{4, 10.0f, 0.3f}, {9, 5.0f, 1.9f}}};
  RandomGenerator rng(31);
  for (int i = 0; i < 12; ++i) {
    float x = i * w / 12.0f + rng.Range(-20.0f, 20.0f);
    float size = rng.Range(60.0f, 90.0f);
    Wrapped(c, w, [&] {
      Bush(c, {x, top.At(x, w) + 18.0f}, size, Color::Hex(0x3e8a36), 100 + i, -1.0f);
    });
  }
  Paint ground = Paint::Solid(Color::Hex(0x4f9a3c)).WithOutline(Color::Hex(0x2e6a26), 2.5f);
  ground.WithGradient({0, 100}, {0, 256}, Color::Hex(0x58a442), Color::Hex(0x3a7a30));
  FillUnder(c, top, w, 270.0f, ground);
  // Blades along the crest and a scatter of flowers.
  for (int i = 0; i < 90; ++i) {
    float x = i * w / 90.0f + rng.Range(0.0f, 6.0f);
    float h = rng.Range(10.0f, 22.0f);
    float lean = rng.Range(-5.0f, 5.0f);
    Wrapped(c, w, [&] {
      float y = top.At(x, w) + 4.0f;
      Vec2 blade[] = {{x - 3.0f, y}, {x + 3.0f, y}, {x + lean, y - h}};
      c.Polygon(blade, Paint::Solid(Color::Hex(0x5aaa44)).WithOutline(Color::Hex(0x2e6a26), 1.2f));
    });
  }
  for (int i = 0; i < 24; ++i) {
    float x = i * w / 24.0f + rng.Range(0.0f, 30.0f);
    float y = rng.Range(150.0f, 230.0f);
    Color petal =
        i % 3 == 0 ? Color::Hex(0xf4e04a) : (i % 3 == 1 ? Color::White() : Color::Hex(0xe878a8));
    Wrapped(c, w, [&] {
      c.Circle({x, y}, 4.0f, Paint::Solid(petal).WithOutline(Color::Hex(0x2e6a26), 1.0f));
      c.Circle({x, y}, 1.5f, Flat(Color::Hex(0xd88a20)));
    });
  }
  return c;
}

Canvas Ground(float& surfacePx) {
  const float w = 512.0f;
  Canvas c(512, 160);
  surfacePx = 30.0f;
  Ridge edge{surfacePx, {{4, 3.0f, 0.5f}, {16, 1.5f, 2.0f}}};
  Ridge grassLine{surfacePx + 12.0f, {{8, 4.0f, 1.0f}, {24, 2.0f, 0.3f}}};
  // Turf under the top edge, then the dirt from the wavy lower edge of the turf down.
  Paint turf = Paint::Solid(Color::Hex(0x64b244)).WithOutline(Color::Hex(0x2e6a26), 2.0f);
  FillUnder(c, edge, w, 170.0f, turf);
  Paint dirt = Paint::Solid(Color::Hex(0x8e5e3c)).WithOutline(Color::Hex(0x3e6a22), 2.0f);
  dirt.WithGradient({0, 30}, {0, 160}, Color::Hex(0x96643f), Color::Hex(0x6a4228));
  FillUnder(c, grassLine, w, 170.0f, dirt);
  // Grainy dirt from periodic noise, so the texture tiles too.
  Noise noise(17);
  c.ModulateRgb([&](int x, int y) {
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
                Toon(Color::Hex(0xa09a94), 1.5f, 0.6f, 2.0f).WithBlend(Blend::Atop));
    });
  }
  for (int i = 0; i < 64; ++i) {
    float x = i * w / 64.0f + rng.Range(0.0f, 5.0f);
    float h = rng.Range(7.0f, 14.0f);
    float lean = rng.Range(-3.0f, 3.0f);
    Wrapped(c, w, [&] {
      float y = edge.At(x, w) + 1.0f;
      Vec2 blade[] = {{x - 2.5f, y}, {x + 2.5f, y}, {x + lean, y - h}};
      c.Polygon(blade, Paint::Solid(Color::Hex(0x6cbc4a)).WithOutline(Color::Hex(0x2e6a26), 1.0f));
    });
  }
  return c;
}

// --- Foliage and props (world units, pivot on the ground) ---------------------------------

FrameCollector Standing(float halfWidth, float height) {
  int w = static_cast<int>(std::ceil(halfWidth * 2.0f * kUnitPpu)) + 8;
  int h = static_cast<int>(std::ceil((height + 0.1f) * kUnitPpu)) + 8;
  return FrameCollector(w, h, {w * 0.5f, h - 0.1f * kUnitPpu - 4.0f});
}

void GrassTuft(Canvas& c, int variant) {
  RandomGenerator rng(60 + variant);
  Color greens[3] = {Color::Hex(0x5aaa40), Color::Hex(0x6cbc4a), Color::Hex(0x4a9a3a)};
  int blades = 6 + variant * 2;
  for (int i = 0; i < blades; ++i) {
    float x = (i - blades * 0.5f) * 0.035f;
    float h = rng.Range(0.18f, 0.32f + 0.05f * variant);
    float bend = rng.Range(-0.08f, 0.08f) + x * 0.6f;
    Vec2 blade[] = {{x - 0.02f, 0.0f},
                    {x + 0.02f, 0.0f},
                    {x + bend * 0.6f + 0.01f, h * 0.6f},
                    {x + bend, h},
                    {x + bend * 0.6f - 0.01f, h * 0.6f}};
    Paint p = Toon(greens[i % 3], 1.0f, 0.5f, 0.0f);
    p.outline = Shade(greens[i % 3], 0.45f);
    c.Polygon(blade, p);
  }
}

void Flowers(Canvas& c, int variant) {
  Color petal = variant == 0 ? Color::Hex(0xf4e04a) : Color::Hex(0xe870a0);
  for (int i = 0; i < 3; ++i) {
    float x = (i - 1) * 0.09f;
    float h = 0.22f + 0.07f * ((i + variant) % 3);
    c.Bezier({x, 0.0f}, {x, h * 0.4f}, {x + 0.03f * (i - 1), h * 0.7f}, {x + 0.04f * (i - 1), h},
             0.02f, Toon(Color::Hex(0x4a9a3a), 1.0f, 0.3f, 0.0f));
    Vec2 head{x + 0.04f * (i - 1), h};
    for (int k = 0; k < 5; ++k) {
      float a = (k * 72.0f + 18.0f) * kDeg2Rad;
      c.Ellipse(head + Vec2{std::cos(a), std::sin(a)} * 0.035f, {0.03f, 0.02f}, k * 72.0f + 18.0f,
                Toon(petal, 1.0f, 0.4f, 0.0f));
    }
    c.Circle(head, 0.022f, Toon(Color::Hex(0xd88a20), 1.0f, 0.4f, 0.0f));
  }
  c.Ellipse({0.0f, 0.02f}, {0.14f, 0.04f}, 0.0f, Toon(Color::Hex(0x5aaa40), kThinLine));
}

void Reeds(Canvas& c) {
  for (int i = 0; i < 5; ++i) {
    float x = (i - 2) * 0.05f;
    float h = 0.45f + 0.08f * (i % 3);
    c.Bezier({x, 0.0f}, {x, h * 0.5f}, {x + 0.02f * (i - 2), h * 0.8f}, {x + 0.03f * (i - 2), h},
             0.022f, Toon(Color::Hex(0x6a9a3a), 1.0f, 0.3f, 0.0f));
    if (i % 2 == 0) {
      c.Capsule({x + 0.03f * (i - 2), h - 0.02f}, {x + 0.03f * (i - 2), h - 0.14f}, 0.025f, 0.025f,
                Toon(Color::Hex(0x7a4a2a), kThinLine, 0.5f, 0.0f));
    }
  }
}

void Rock(Canvas& c, int variant) {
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

void BigTree(Canvas& c) {
  Vec2 trunk[] = {{-0.22f, 0.0f}, {0.22f, 0.0f}, {0.12f, 0.4f},
                  {0.1f, 1.6f},   {-0.1f, 1.6f}, {-0.12f, 0.4f}};
  c.Polygon(trunk, Toon(Color::Hex(0x7a5232), kLineWidth + 0.4f, 0.6f, kCel + 1.0f), 0.02f);
  c.Line({0.05f, 1.2f}, {0.45f, 1.7f}, 0.08f, Toon(Color::Hex(0x7a5232), kLineWidth));
  BlobPart crown[] = {{{0.0f, 2.2f}, {0.75f, 0.6f}, 0},
                      {{-0.55f, 1.85f}, {0.45f, 0.4f}, 0},
                      {{0.6f, 1.85f}, {0.5f, 0.42f}, 0},
                      {{0.2f, 2.6f}, {0.45f, 0.38f}, 0},
                      {{-0.3f, 2.5f}, {0.4f, 0.35f}, 0}};
  c.Blob(crown, 0.2f, Toon(Color::Hex(0x4f9a3c), kLineWidth + 0.4f, 0.7f, kCel + 3.0f));
  for (Vec2 at : {Vec2{-0.3f, 2.0f}, Vec2{0.35f, 2.3f}, Vec2{0.5f, 1.8f}}) {
    c.Circle(at, 0.04f, Toon(Color::Hex(0xd83a2a), kThinLine));
  }
}

template <class F>
ArtSequence Prop(const char* group, const char* anim, float halfWidth, float height, F&& paint) {
  FrameCollector frames = Standing(halfWidth, height);
  paint(frames.Begin());
  frames.End();
  return frames.Finish(group, anim);
}

}  // namespace

std::vector<ArtSequence> PaintBackground() {
  std::vector<ArtSequence> out;
  out.push_back(Layer("Sky", Sky(), {32.0f, 512.0f}, kBackgroundPpu));
  out.push_back(Layer("Far", Far(), {512.0f, 512.0f}, kBackgroundPpu));
  out.push_back(Layer("Mid", Mid(), {512.0f, 384.0f}, kBackgroundPpu));
  out.push_back(Layer("Near", Near(), {512.0f, 256.0f}, kBackgroundPpu));
  float surface = 0.0f;
  Canvas ground = Ground(surface);
  out.push_back(
      Layer("Ground", std::move(ground), {256.0f, surface}, kUnitPpu, {{"surface", {0.0f, 0.0f}}}));
  return out;
}

std::vector<ArtSequence> PaintFoliageAndDecor() {
  std::vector<ArtSequence> out;
  for (int i = 0; i < 3; ++i) {
    std::string name = "Grass" + std::to_string(i);
    out.push_back(Prop("Foliage", name.c_str(), 0.3f, 0.5f, [i](Canvas& c) { GrassTuft(c, i); }));
  }
  for (int i = 0; i < 2; ++i) {
    std::string name = "Bush" + std::to_string(i);
    out.push_back(Prop("Foliage", name.c_str(), 0.6f, 0.7f, [i](Canvas& c) {
      Bush(c, {0.0f, 0.0f}, 0.5f + 0.15f * i, i == 0 ? Color::Hex(0x4a9a3c) : Color::Hex(0x3e8a48),
           80 + i, 1.0f);
    }));
  }
  for (int i = 0; i < 2; ++i) {
    std::string name = "Flowers" + std::to_string(i);
    out.push_back(Prop("Foliage", name.c_str(), 0.3f, 0.45f, [i](Canvas& c) { Flowers(c, i); }));
  }
  out.push_back(Prop("Foliage", "Reeds", 0.3f, 0.7f, Reeds));
  out.push_back(Prop("Decor", "Rock0", 0.4f, 0.5f, [](Canvas& c) { Rock(c, 0); }));
  out.push_back(Prop("Decor", "Rock1", 0.4f, 0.5f, [](Canvas& c) { Rock(c, 1); }));
  out.push_back(Prop("Decor", "Fence", 0.75f, 0.7f, Fence));
  out.push_back(Prop("Decor", "Signpost", 0.4f, 0.9f, Signpost));
  out.push_back(Prop("Decor", "Barrel", 0.25f, 0.5f, Barrel));
  out.push_back(Prop("Decor", "Stump", 0.3f, 0.4f, Stump));
  out.push_back(Prop("Decor", "Bones", 0.3f, 0.3f, Bones));
  out.push_back(Prop("Decor", "Tree", 1.3f, 3.2f, BigTree));
  return out;
}

}  // namespace rampart::art
